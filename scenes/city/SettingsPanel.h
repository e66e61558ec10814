#pragma once
#include <memory>
#include <string>

namespace hs {
class Button;
class GameObject;
class Sprite;
class TabGroup;
class Text;
class Transform;
}  // namespace hs

namespace scenes {

// The settings panel of every scene: a row of tabs over pages. The first page, GAME, holds the
// sound switch (directly on the panel, where scenarios and the sound manager find it), the music
// and effects volumes, the riding hand, the colour-blind symbols and the interface size; the
// CONTROLS page lists and rebinds the keys and pad buttons. Another page is one AddPage call.
// The panel starts inactive; its PlayerSettings behaviour sits on the canvas, so the stored
// settings apply as the scene loads.
class SettingsPanel {
 public:
  struct Result {
    hs::GameObject* panel = nullptr;
    hs::TabGroup* tabs = nullptr;
    hs::Button* soundButton = nullptr;
    hs::Button* leftHandButton = nullptr;
    hs::Button* rightHandButton = nullptr;
    hs::Button* tutorialButton = nullptr;  // only with `withTutorial`
    hs::Button* closeButton = nullptr;
    std::shared_ptr<hs::Sprite> onIcon, offIcon;
  };
  // `soundOn` / `soundOff`: the sound switch's captions.
  static Result Build(hs::Transform* canvas, bool withTutorial, const std::string& soundOn,
                      const std::string& soundOff);
  // A page behind a new tab named `caption`; its contents go under the returned element, which
  // fills the page area (880 x 380 canvas units below the tabs).
  static hs::Transform* AddPage(const Result& panel, const std::string& name, const std::string& caption);
};

}  // namespace scenes
