/*
 * Keeps one page of a panel open by reapplying colours and visibility to every page on each
 * selection. AddPage, a tab click and OnEnable all go through Select, so selected_ and what is
 * shown stay in step.
 */
#include "platform/ui/TabGroup.h"

#include "platform/runtime/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace hs {
namespace {

void Wear(Button& tab, Color face, Color caption) {
  if (Graphic* g = tab.targetGraphic()) g->SetColor(face);
  for (Text* text : tab.gameObject()->GetComponentsInChildren<Text>(true)) text->SetColor(caption);
}

}  // namespace

void TabGroup::Describe(TypeBuilder<TabGroup>& b) {
  b.Op("Select", &TabGroup::Select);
  b.Property("selected", [](TabGroup& t) { return t.selected(); });
  b.Property("pageCount", [](TabGroup& t) { return t.pageCount(); });
}

int TabGroup::AddPage(Button* tab, std::vector<GameObject*> members) {
  Page page;
  page.tab = tab;
  for (GameObject* m : members) page.members.emplace_back(m);
  pages_.push_back(std::move(page));
  const int index = pageCount() - 1;
  // The captured index stays right because pages are only ever appended.
  tab->AddListener([this, index] { Select(index); }, this);
  // Hides the new page unless it is the open one: with selected_ at 0, page 0 shows and page 1 is
  // hidden.
  Select(selected_);
  return index;
}

void TabGroup::Select(int index) {
  if (index < 0 || index >= pageCount()) return;
  selected_ = index;
  for (int i = 0; i < pageCount(); ++i) {
    Page& page = pages_[static_cast<size_t>(i)];
    if (page.tab) Wear(*page.tab, i == index ? selectedFace : idleFace, i == index ? selectedCaption : idleCaption);
    for (Ref<GameObject>& m : page.members)
      if (m) m->SetActive(i == index);
  }
}

void TabGroup::OnEnable() { Select(0); }

HS_REGISTER(TabGroup);

}  // namespace hs
