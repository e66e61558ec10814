#include "platform/ui/UiNavigation.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ControlHighlight.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiEvents.h"

namespace hs {
namespace {

Ref<Button>& Focused() {
  static Ref<Button> focused;
  return focused;
}

Vector2 Centre(const Button& b) {
  const Rect r = b.GetComponent<RectTransform>()->screenRect();
  return Vector2(r.x + r.width / 2, r.y + r.height / 2);
}

bool IsWithin(const GameObject* g, const GameObject* root) {
  for (const Transform* t = g->transform(); t; t = t->parent())
    if (t->gameObject() == root) return true;
  return false;
}

// Whether a pointer at the button's middle would land on it (or on its caption).
bool Reachable(const Button& b) {
  if (!b.IsInteractable() || b.GetComponent<ControlHighlight>() || !b.GetComponent<RectTransform>()) return false;
  const Graphic* target = b.targetGraphic();
  if (!target || !target->isDrawn()) return false;
  const Graphic* hit = UiEvents::Raycast(Centre(b));
  return hit && IsWithin(hit->gameObject(), b.gameObject());
}

// The nearest object above the button that draws a panel (an image that catches pointers),
// below its canvas; null for a button straight on the canvas.
GameObject* PanelOf(const Button& b) {
  for (const Transform* t = b.transform()->parent(); t && t->parent(); t = t->parent()) {
    const Image* image = t->gameObject()->GetComponent<Image>();
    if (image && image->raycastTarget() && image->isDrawn()) return t->gameObject();
  }
  return nullptr;
}

bool ReadingOrder(Button* a, Button* b) {
  const Vector2 pa = Centre(*a), pb = Centre(*b);
  // Buttons whose middles are within a few pixels read as one row.
  if (std::fabs(pa.y - pb.y) > 4) return pa.y > pb.y;
  return pa.x < pb.x;
}

Vector2 Unit(NavigationDirection d) {
  switch (d) {
    case NavigationDirection::Up:
      return Vector2(0, 1);
    case NavigationDirection::Down:
      return Vector2(0, -1);
    case NavigationDirection::Left:
      return Vector2(-1, 0);
    case NavigationDirection::Right:
      break;
  }
  return Vector2(1, 0);
}

// Focuses the first candidate when nothing is focused, the first on a panel if any (a menu's
// own buttons before the play screen's); true when it did.
bool FocusFirst(const std::vector<Button*>& candidates) {
  if (UiNavigation::focused() || candidates.empty()) return false;
  const auto onPanel = std::find_if(candidates.begin(), candidates.end(), [](Button* b) { return PanelOf(*b); });
  Focused() = onPanel != candidates.end() ? *onPanel : candidates.front();
  return true;
}

}  // namespace

std::vector<Button*> UiNavigation::Candidates() {
  std::vector<Button*> out;
  for (Scene* scene : SceneManager::loadedScenes())
    for (Button* b : scene->FindObjectsOfType<Button>(false))
      if (Reachable(*b)) out.push_back(b);
  std::sort(out.begin(), out.end(), ReadingOrder);
  return out;
}

bool UiNavigation::MenuUp() {
  const std::vector<Button*> candidates = Candidates();
  return std::any_of(candidates.begin(), candidates.end(), [](Button* b) { return PanelOf(*b) != nullptr; });
}

Button* UiNavigation::focused() {
  Button* b = Focused().get();
  if (b && !Reachable(*b)) {
    Focused() = nullptr;
    return nullptr;
  }
  return b;
}

void UiNavigation::Focus(Button* button) { Focused() = button; }

bool UiNavigation::Move(NavigationDirection direction) {
  const std::vector<Button*> candidates = Candidates();
  if (candidates.empty()) return false;
  if (FocusFirst(candidates)) return true;
  const Vector2 from = Centre(*focused());
  const Vector2 way = Unit(direction);
  Button* best = nullptr;
  float bestScore = std::numeric_limits<float>::max();
  for (Button* b : candidates) {
    const Vector2 d = Centre(*b) - from;
    const float along = d.x * way.x + d.y * way.y;
    if (along <= 1) continue;
    // Panels are laid out in rows, often with a label on the left: up and down go to the next
    // row wherever its button sits, left and right keep to the row.
    const float across = std::fabs(d.x * way.y - d.y * way.x);
    const float score = along + (way.y != 0 ? 0.3f : 2.5f) * across;
    if (score < bestScore) {
      bestScore = score;
      best = b;
    }
  }
  if (best) Focused() = best;
  return true;
}

bool UiNavigation::Step(int direction) {
  const std::vector<Button*> candidates = Candidates();
  if (candidates.empty()) return false;
  if (FocusFirst(candidates)) return true;
  const auto at = std::find(candidates.begin(), candidates.end(), focused());
  const int n = static_cast<int>(candidates.size());
  const int index = static_cast<int>(at - candidates.begin());
  Focused() = candidates[static_cast<size_t>(((index + (direction < 0 ? -1 : 1)) % n + n) % n)];
  return true;
}

bool UiNavigation::Submit() {
  Button* b = focused();
  if (!b) return FocusFirst(Candidates());
  b->Click();
  return true;
}

bool UiNavigation::Cancel() {
  const std::vector<Button*> candidates = Candidates();
  Button* from = focused();
  GameObject* panel = from ? PanelOf(*from) : nullptr;
  for (Button* b : candidates) {
    if (b->gameObject()->name() != "CloseButton") continue;
    if (panel && PanelOf(*b) != panel) continue;
    b->Click();
    return true;
  }
  return false;
}

void UiNavigation::Clear() { Focused() = nullptr; }

}  // namespace hs
