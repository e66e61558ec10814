#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Color.h"

namespace hs {
class Button;
class GameObject;
class Image;
class RenderTexture;
class Sprite;
class Text;
}  // namespace hs

namespace scenes {

// The paint shop's page: the preview model's picture, the previewed item (swatch, state badge,
// name, cost, unlock and equip buttons, status line), the three category tabs and their panels,
// each with a horizontally scrolling list, and a close button. The standard list holds the
// catalogue's item buttons (tagged "StandardItem"); the pro and legendary lists are show only.
class PaintShopPage {
 public:
  // One paint of the catalogue; its index is its place in the list.
  struct Paint {
    std::string name;
    hs::Color color;
  };
  struct Sprites {
    std::shared_ptr<hs::Sprite> lock, unlocked, selected, equip, equiped, unlock, unlockedFace, tabSelected, tabIdle;
  };
  struct Result {
    hs::GameObject* root = nullptr;
    hs::GameObject* previewPanel = nullptr;
    hs::Image* previewSwatch = nullptr;
    hs::Image* previewStatus = nullptr;
    hs::Text* itemName = nullptr;
    hs::Text* costTitle = nullptr;
    hs::Text* costValue = nullptr;
    hs::Text* status = nullptr;
    hs::Button* unlockButton = nullptr;
    hs::Button* equipButton = nullptr;
    hs::Button* closeButton = nullptr;
    hs::GameObject* standardPanel = nullptr;
    hs::GameObject* proPanel = nullptr;
    hs::GameObject* legendaryPanel = nullptr;
    hs::Button* standardTab = nullptr;
    hs::Button* proTab = nullptr;
    hs::Button* legendaryTab = nullptr;
    Sprites sprites;
  };
  // `prices` are the standard items' price texts, by item index.
  static Result Build(hs::GameObject* layer, const std::shared_ptr<hs::RenderTexture>& modelView,
                      const std::vector<Paint>& standard, const std::vector<std::string>& prices);
};

}  // namespace scenes
