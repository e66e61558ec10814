#pragma once
#include <vector>

#include "platform/math/Color.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Registry.h"

namespace hs {

class Button;
class GameObject;

// Pages of one panel behind a row of tabs: clicking a tab shows its page's objects and hides
// every other page's. The open page's tab wears the selected colours (face and caption), the
// others the idle ones, so the tab row also says which page is open. The first page added is
// shown first and again whenever the panel opens.
class TabGroup final : public Behaviour {
  HS_COMPONENT(TabGroup)

 public:
  static void Describe(TypeBuilder<TabGroup>& b);

  Color selectedFace{0.95f, 0.55f, 0.12f, 1};
  Color selectedCaption{0.07f, 0.06f, 0.05f, 1};
  Color idleFace{0.22f, 0.24f, 0.3f, 1};
  Color idleCaption = Color::white;

  // A page: its tab and the objects it shows. Returns the page's index.
  int AddPage(Button* tab, std::vector<GameObject*> members);
  void Select(int index);
  int selected() const { return selected_; }
  int pageCount() const { return static_cast<int>(pages_.size()); }

  void OnEnable() override;

 private:
  struct Page {
    Ref<Button> tab;
    std::vector<Ref<GameObject>> members;
  };
  std::vector<Page> pages_;
  int selected_ = 0;
};

}  // namespace hs
