#pragma once
#include <memory>

#include "base/GameNamespace.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/EventArgs.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Registry.h"

namespace hs {
class Button;
class Sprite;
}  // namespace hs

namespace hs::game {

// The paint shop's three category panels (standard, pro, legendary) and their tabs. Each
// panel's first child holds a horizontally scrolling list; a shown panel starts scrolled to its
// beginning. The open shop always starts on the standard tab.
class PaintShopUIManager : public Behaviour {
  HS_COMPONENT(PaintShopUIManager)

 public:
  // Raised when the standard category is shown, with the manager as sender.
  static inline Event<void(Object*, const EventArgs&)> OnItemCatagoryChange;

  Ref<GameObject> standardItemPanel;
  Ref<GameObject> proItemPanel;
  Ref<GameObject> legendaryItemPanel;
  Ref<Button> standardCatButton;
  Ref<Button> proCatButton;
  Ref<Button> legendaryCatButton;
  std::shared_ptr<Sprite> buttonSelectSprite;
  std::shared_ptr<Sprite> buttonNonselectSprite;

  void Start() override;

  static void Describe(TypeBuilder<PaintShopUIManager>& b);

 private:
  void ButtonInitialization();
  void PanelSelector(int slNum);
  void OnPaintShopEnabled(Object* source, const EventArgs& e);
};

}  // namespace hs::game
