#pragma once
#include <array>
#include <memory>

namespace hs {
class Button;
class GameObject;
class RenderTexture;
class Sprite;
class Text;
}  // namespace hs

namespace scenes {

// The bike shop's page, laid into the interface's bike-shop panel: the display bike's picture
// beside it, the nitro tab (the accelerator and brake tabs exist hidden: nothing of theirs is
// sold) with the nitro sale's price, the charges held and a buy button, the status line and a
// close button.
class BikeShopPage {
 public:
  struct Result {
    std::array<hs::Button*, 3> tabs{};
    std::shared_ptr<hs::Sprite> tabSelected, tabIdle;
    hs::GameObject* nitroPanel = nullptr;
    hs::GameObject* acceleratorPanel = nullptr;
    hs::GameObject* brakePanel = nullptr;
    hs::Text* nitroPrice = nullptr;
    hs::Text* nitroHeld = nullptr;
    hs::Text* status = nullptr;
    hs::Button* buyButton = nullptr;
    hs::Button* closeButton = nullptr;
  };
  static Result Build(hs::GameObject* panel, const std::shared_ptr<hs::RenderTexture>& modelView);
};

}  // namespace scenes
