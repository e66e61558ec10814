#pragma once
#include <memory>
#include <string>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"

namespace hs {
class Button;
class GameObject;
class Image;
class Scene;
class Sprite;
class Text;
class Transform;
}  // namespace hs

namespace scenes {

// Makes the interface elements of the scenes: panels, labels, buttons, virtual buttons and the
// stick, laid out on the 1280 x 720 reference canvas. Every element is a named object with a
// RectTransform under its parent.
class UiFactory {
 public:
  // Where an element sits: an anchor point of the parent (fractions, 0..1 from the bottom left),
  // its offset from there in canvas units and its size; the element's pivot is the same
  // fraction of itself, so an element anchored at a corner stays inside that corner.
  struct Layout {
    hs::Vector2 anchor{0.5f, 0.5f};
    hs::Vector2 offset;
    hs::Vector2 size{100, 100};
    bool stretch = false;  // fill the parent instead
  };
  static Layout At(float ax, float ay, float x, float y, float width, float height) {
    return {{ax, ay}, {x, y}, {width, height}, false};
  }
  static Layout Fill() { return {{0.5f, 0.5f}, {}, {}, true}; }

  static hs::GameObject* Canvas(hs::Scene& scene, const std::string& name, int sortingOrder);
  // An empty element, for grouping.
  static hs::GameObject* Element(hs::Transform* parent, const std::string& name, const Layout& layout);
  static hs::Image* Panel(hs::Transform* parent, const std::string& name, const Layout& layout, hs::Color color);
  static hs::Text* Label(hs::Transform* parent, const std::string& name, const Layout& layout, const std::string& text,
                         int fontSize);
  // A button with its caption in a child named "Text".
  static hs::Button* Button(hs::Transform* parent, const std::string& name, const Layout& layout,
                            const std::string& caption, hs::Color color = kButtonColor);
  // An on-screen button that the game reads as the named virtual button.
  static hs::GameObject* VirtualButton(hs::Transform* parent, const std::string& name, const Layout& layout,
                                       const std::string& buttonName, const std::string& caption);
  // The on-screen stick, with its handle; it drives the "Horizontal" and "Vertical" virtual axes.
  static hs::GameObject* Stick(hs::Transform* parent, const std::string& name, const Layout& layout);

  // The on and off faces of the switches (sound, hand): the game swaps them on a switch's image.
  static std::shared_ptr<hs::Sprite> OnIcon();
  static std::shared_ptr<hs::Sprite> OffIcon();
  // Shows a button as a switch: its face takes the icons' own colours, starting with `icon`.
  static void MakeSwitch(hs::Button* button, const std::shared_ptr<hs::Sprite>& icon);
  // The switch's caption follows its face: `on` while it shows the on icon, `off` otherwise.
  static void CaptionSwitch(hs::Button* button, const std::string& on, const std::string& off);
  // A caption colour that reads on a face of colour `face` (dark on light faces, white on dark).
  static hs::Color CaptionColorOn(hs::Color face);

  static constexpr hs::Color kPanelColor{0.08f, 0.09f, 0.12f, 0.85f};
  static constexpr hs::Color kButtonColor{0.95f, 0.55f, 0.12f, 1};
  static constexpr hs::Color kTextColor{1, 1, 1, 1};
  static constexpr hs::Color kDarkTextColor{0.07f, 0.06f, 0.05f, 1};
  // Secondary texts (captions of figures, page numbers) on the dark panels.
  static constexpr hs::Color kDimTextColor{0.78f, 0.8f, 0.85f, 1};
};

}  // namespace scenes
