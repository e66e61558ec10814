/*
 * Tracks the enabled canvases, works out how canvas units map to screen pixels, and gathers the
 * graphics to draw. OnEnable and OnDisable maintain one shared list, which rootCanvases() filters
 * and sorts into a fresh vector on each call. Scale and size are computed from the current screen
 * on demand, so nothing needs refreshing after a resize.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/input/Input.h"
#include "platform/math/Mathf.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Transform.h"
#include "platform/ui/Graphic.h"

namespace hs {
namespace {

// Never destroyed: canvases may be destroyed during static destruction, after a plain static.
std::vector<Canvas*>& Enabled() {
  static auto* list = new std::vector<Canvas*>();
  return *list;
}

void CollectGraphics(const Transform* t, std::vector<Graphic*>& out) {
  GameObject* g = t->gameObject();
  // An inactive object drops its whole subtree, while a disabled graphic below drops only itself.
  if (!g->activeInHierarchy()) return;
  for (Graphic* graphic : g->GetComponents<Graphic>())
    if (graphic->isEnabled()) out.push_back(graphic);
  for (const Transform* child : t->children()) CollectGraphics(child, out);
}

}  // namespace

void Canvas::Describe(TypeBuilder<Canvas>& b) {
  b.Property(
      "enabled", [](Canvas& c) { return c.isEnabled(); }, [](Canvas& c, bool v) { c.SetEnabled(v); });
  b.Property(
      "sortingOrder", [](Canvas& c) { return c.sortingOrder(); }, [](Canvas& c, int v) { c.SetSortingOrder(v); });
}

// Erasing a canvas that OnDisable already removed does nothing; otherwise this keeps a dangling
// pointer out of the list.
Canvas::~Canvas() { std::erase(Enabled(), this); }

std::vector<Canvas*> Canvas::rootCanvases() {
  std::vector<Canvas*> roots;
  for (Canvas* c : Enabled())
    if (c->isRootCanvas()) roots.push_back(c);
  std::stable_sort(roots.begin(), roots.end(),
                   [](Canvas* a, Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
  return roots;
}

namespace {
float interfaceScale_ = 1;
}  // namespace

float Canvas::interfaceScale() { return interfaceScale_; }

void Canvas::SetInterfaceScale(float scale) {
  // NaN would pass through clamp unchanged, so a non-finite scale is ignored and the previous one
  // stays.
  if (std::isfinite(scale)) interfaceScale_ = std::clamp(scale, kMinInterfaceScale, kMaxInterfaceScale);
}

void Canvas::SetMatchWidthOrHeight(float match) { match_ = Mathf::Clamp01(match); }

float Canvas::scaleFactor() const {
  const Vector2 screen = Input::screenSize();
  // Keeps zero sizes out of the logarithms and gives rect() a nonzero divisor.
  if (screen.x <= 0 || screen.y <= 0 || referenceResolution_.x <= 0 || referenceResolution_.y <= 0) return 1;
  const float byWidth = std::log2(screen.x / referenceResolution_.x);
  const float byHeight = std::log2(screen.y / referenceResolution_.y);
  // Blending logarithms makes opposite ratios cancel: at match 0.5, width ratio 2 and height ratio
  // 0.5 give 1, where a plain average gives 1.25. The minimums come after the interface scale so
  // that enlarging the interface cannot break them: 640 pixels with a minimum width of 1000 caps
  // the scale at 0.64.
  const float blended = std::exp2(byWidth + (byHeight - byWidth) * match_) * interfaceScale();
  // On a narrow screen the canvas is kept at least minimumWidth units wide, so that elements
  // anchored to its left, middle and right stay clear of each other.
  const float byMinimumWidth = minimumWidth_ > 0 ? std::min(blended, screen.x / minimumWidth_) : blended;
  return minimumHeight_ > 0 ? std::min(byMinimumWidth, screen.y / minimumHeight_) : byMinimumWidth;
}

Rect Canvas::rect() const {
  const Vector2 screen = Input::screenSize();
  const float scale = scaleFactor();
  return Rect(0, 0, screen.x / scale, screen.y / scale);
}

bool Canvas::isRootCanvas() const {
  for (const Transform* p = transform()->parent(); p; p = p->parent())
    if (p->gameObject()->GetComponent<Canvas>()) return false;
  return true;
}

std::vector<Graphic*> Canvas::graphics() const {
  std::vector<Graphic*> out;
  CollectGraphics(transform(), out);
  return out;
}

void Canvas::OnEnable() { Enabled().push_back(this); }
void Canvas::OnDisable() { std::erase(Enabled(), this); }

HS_REGISTER(Canvas);

}  // namespace hs
