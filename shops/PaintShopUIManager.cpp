/*
 * Switches the paint shop between its three category panels and marks the tab of the one shown.
 * Tab clicks and the shop's enable event both end in PanelSelector, where 1 is standard, 2 pro and
 * 3 legendary. It shows one panel with its list rewound, hides the other two and then repaints all
 * three tab faces. Start connects the tabs and the event, so neither has an effect here before it
 * has run.
 */
#include "shops/PaintShopUIManager.h"

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "shops/PaintShopEnabler.h"

namespace hs::game {

namespace {

void SetActive(const Ref<GameObject>& object, bool active) { object->SetActive(active); }

void SetFace(const Ref<Button>& button, const std::shared_ptr<Sprite>& face) { button->image()->SetSprite(face); }

// The panel's list, its first child, back to its start.
void ScrollToStart(const Ref<GameObject>& panel) {
  Transform* list = panel->transform()->GetChild(0);
  list->gameObject()->GetComponent<ScrollRect>()->SetHorizontalNormalizedPosition(0);
}

}  // namespace

void PaintShopUIManager::Start() {
  // Sets the first look directly instead of through PanelSelector, so OnItemCatagoryChange is not
  // raised here and the standard panel keeps the active state it already has.
  SetFace(standardCatButton, buttonSelectSprite);
  SetActive(proItemPanel, false);
  SetActive(legendaryItemPanel, false);
  ButtonInitialization();
  PaintShopEnabler::OnPaintShopEnable.Subscribe(this, &PaintShopUIManager::OnPaintShopEnabled);
}

void PaintShopUIManager::ButtonInitialization() {
  standardCatButton->AddListener([this] { PanelSelector(1); }, this);
  proCatButton->AddListener([this] { PanelSelector(2); }, this);
  legendaryCatButton->AddListener([this] { PanelSelector(3); }, this);
}

void PaintShopUIManager::OnPaintShopEnabled(Object*, const EventArgs&) { PanelSelector(1); }

void PaintShopUIManager::PanelSelector(int slNum) {
  switch (slNum) {
    case 2:
      SetActive(standardItemPanel, false);
      SetActive(proItemPanel, true);
      ScrollToStart(proItemPanel);
      SetActive(legendaryItemPanel, false);
      break;
    case 3:
      SetActive(standardItemPanel, false);
      SetActive(proItemPanel, false);
      SetActive(legendaryItemPanel, true);
      ScrollToStart(legendaryItemPanel);
      break;
    // Takes 1 and any number without a case of its own, so an unknown category shows the standard
    // panel.
    default:
      SetActive(standardItemPanel, true);
      ScrollToStart(standardItemPanel);
      // Raised in the middle of the switch: the other two panels are hidden and the tabs repainted
      // after this call.
      OnItemCatagoryChange.Raise(this, EventArgs::Empty);
      SetActive(proItemPanel, false);
      SetActive(legendaryItemPanel, false);
      break;
  }
  // Applies the same fallback as the switch: 7 becomes 1, so tab and panel agree.
  const int selected = slNum == 2 || slNum == 3 ? slNum : 1;
  SetFace(standardCatButton, selected == 1 ? buttonSelectSprite : buttonNonselectSprite);
  SetFace(proCatButton, selected == 2 ? buttonSelectSprite : buttonNonselectSprite);
  SetFace(legendaryCatButton, selected == 3 ? buttonSelectSprite : buttonNonselectSprite);
}

void PaintShopUIManager::Describe(TypeBuilder<PaintShopUIManager>& b) {
  using T = PaintShopUIManager;
  b.EventField("OnItemCatagoryChange", OnItemCatagoryChange);
  b.Field("standardItemPanel", &T::standardItemPanel);
  b.Field("proItemPanel", &T::proItemPanel);
  b.Field("legendaryItemPanel", &T::legendaryItemPanel);
  b.Field("standardCatButton", &T::standardCatButton);
  b.Field("proCatButton", &T::proCatButton);
  b.Field("legendaryCatButton", &T::legendaryCatButton);
  b.Field("buttonSelectSprite", &T::buttonSelectSprite);
  b.Field("buttonNonselectSprite", &T::buttonNonselectSprite);
  b.Op("PanelSelector", &T::PanelSelector);
}

HS_REGISTER(PaintShopUIManager);

}  // namespace hs::game
