/*
 * Lays out the bike shop's widgets under a panel supplied by the caller and hands back pointers to
 * the parts that change or get clicked. Build passes one Result by reference through the tab and
 * nitro helpers, which fill in their own fields, then sets the rest itself. It attaches no click
 * handlers and writes no price, so the page stays inert until the holder of the Result wires it
 * up.
 */
#include "scenes/city/BikeShopPage.h"

#include "platform/render/RenderTexture.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "scenes/city/UiFactory.h"

namespace scenes {
namespace {

using UI = UiFactory;

constexpr hs::Color kTabSelected{0.95f, 0.55f, 0.12f, 1};
constexpr hs::Color kTabIdle{0.35f, 0.36f, 0.4f, 1};
constexpr hs::Color kStatusColor{1, 0.9f, 0.3f, 1};
constexpr hs::Color kInsetColor{0.14f, 0.15f, 0.19f, 1};

// The shop sells nitro only: the accelerator and brake categories keep their tab and panel for
// the shop's selector, hidden, so the page shows one tab and nothing that cannot be bought.
hs::GameObject* HiddenCategoryPanel(hs::Transform* parent, const std::string& name) {
  // Same rectangle as the nitro panel, so showing one category means hiding the others or they
  // overlap.
  hs::GameObject* panel = UI::Panel(parent, name, UI::At(0.5f, 0, 0, 50, 440, 150), kInsetColor)->gameObject();
  panel->SetActive(false);
  return panel;
}

void BuildNitroPanel(hs::Transform* parent, BikeShopPage::Result& r) {
  hs::Image* panel = UI::Panel(parent, "NitroPanel", UI::At(0.5f, 0, 0, 50, 440, 150), kInsetColor);
  r.nitroPanel = panel->gameObject();
  hs::Transform* t = panel->transform();
  UI::Label(t, "Title", UI::At(0.5f, 1, 0, -6, 420, 30), "NITRO: one boost a charge, up to 5 held", 20);
  UI::Label(t, "PriceLabel", UI::At(0, 0.5f, 10, 0, 120, 36), "PRICE  $", 22);
  // Starts blank, while the held count below starts at "0"; both are returned so that their text
  // can be set later.
  r.nitroPrice = UI::Label(t, "NitroPrice", UI::At(0, 0.5f, 130, 0, 60, 36), "", 26);
  UI::Label(t, "HeldLabel", UI::At(0, 0, 10, 12, 120, 36), "YOU HAVE", 22);
  r.nitroHeld = UI::Label(t, "CurrentNitroValue", UI::At(0, 0, 130, 12, 60, 36), "0", 26);
  r.buyButton = UI::Button(t, "BuyNitroButton", UI::At(1, 0.5f, -14, -10, 150, 70), "BUY");
}

void BuildTabs(hs::Transform* parent, BikeShopPage::Result& r) {
  // Both sprites go back in the Result, so a change of tab can swap them without creating new
  // ones.
  r.tabSelected = hs::Sprite::Create("TabSelected", kTabSelected, {140, 40}, hs::SpriteShape::RoundedRectangle);
  r.tabIdle = hs::Sprite::Create("TabIdle", kTabIdle, {140, 40}, hs::SpriteShape::RoundedRectangle);
  const char* const captions[3] = {"NITRO", "ACCELERATOR", "BRAKE"};
  const char* const names[3] = {"NitroTab", "AcceleratorTab", "BrakeTab"};
  // Index 0 is nitro, 1 accelerator, 2 brake. All three share one position, so activating a second
  // tab also requires moving it.
  for (int i = 0; i < 3; ++i) {
    r.tabs[i] = UI::Button(parent, names[i], UI::At(0.5f, 1, 0, -78, 140, 40), captions[i], hs::Color::white);
    r.tabs[i]->image()->SetSprite(i == 0 ? r.tabSelected : r.tabIdle);
    r.tabs[i]->gameObject()->SetActive(i == 0);
  }
}

// The display bike's picture, to the left of the panel.
void BuildModelView(hs::Transform* parent, const std::shared_ptr<hs::RenderTexture>& modelView) {
  hs::GameObject* view = UI::Element(parent, "BikeShopModelView", UI::At(0, 0.5f, -10, 0, 380, 285));
  // With the pivot on its right edge, the 380-wide picture spans from 390 to 10 units left of the
  // panel's left edge.
  view->GetComponent<hs::RectTransform>()->SetPivot({1, 0.5f});
  auto* picture = view->AddComponent<hs::RawImage>();
  picture->SetTexture(modelView);
  // Pointer events pass through the picture instead of stopping at it.
  picture->SetRaycastTarget(false);
}

}  // namespace

BikeShopPage::Result BikeShopPage::Build(hs::GameObject* panel, const std::shared_ptr<hs::RenderTexture>& modelView) {
  Result r;
  hs::Transform* t = panel->transform();
  BuildModelView(t, modelView);
  r.closeButton = UI::Button(t, "CloseButton", UI::At(1, 1, -8, -8, 48, 48), "X");
  BuildTabs(t, r);
  BuildNitroPanel(t, r);
  r.acceleratorPanel = HiddenCategoryPanel(t, "AcceleratorPanel");
  r.brakePanel = HiddenCategoryPanel(t, "BreakPanel");
  r.status = UI::Label(t, "ShopingStatusText", UI::At(0.5f, 0, 0, 8, 460, 36), "", 20);
  r.status->SetColor(kStatusColor);
  // Hidden while there is no message: showing one takes activating this object as well as setting
  // its text.
  r.status->gameObject()->SetActive(false);
  return r;
}

}  // namespace scenes
