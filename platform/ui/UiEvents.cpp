/*
 * Keeps a record for each pointer id and turns reported positions into handler calls. A down or a
 * move first finds the graphic under the point and updates the hover chain. A down then fixes the
 * press, click and drag objects by walking up the parents, and these stay the targets until the
 * release, even when the pointer has left them. A release sends pointer-up, then click, then
 * end-drag, and clears the press.
 */
#include "platform/ui/UiEvents.h"

#include <algorithm>
#include <map>
#include <vector>

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerHandler.h"

namespace hs {
namespace {

// The press, click and drag objects can differ, since each is the nearest ancestor that handles
// its own event.
struct Pointer {
  Vector2 position;
  Vector2 pressPosition;
  bool pressed = false;
  bool dragging = false;
  bool eligibleForClick = false;
  Ref<GameObject> hovered;
  Ref<GameObject> press;
  Ref<GameObject> click;
  Ref<GameObject> drag;
};

// A map keeps references to one pointer valid while handlers add others.
std::map<int, Pointer>& Pointers() {
  static std::map<int, Pointer> pointers;
  return pointers;
}

struct Receiver {
  Component* component;
  PointerHandler* handler;
};

GameObject* Parent(const GameObject* g) {
  Transform* p = g->transform()->parent();
  return p ? p->gameObject() : nullptr;
}

// Collected before any call, since a handler may add components to the object.
std::vector<Receiver> ReceiversOn(const GameObject* g, uint8_t bit) {
  std::vector<Receiver> out;
  for (const auto& c : g->components()) {
    auto* h = dynamic_cast<PointerHandler*>(c.get());
    if (h && c->isActiveAndEnabled() && !c->isDestroyPending() && (h->pointerEvents() & bit))
      out.push_back({c.get(), h});
  }
  return out;
}

// The search begins with `start` itself, so a hit on a label inside a button resolves to the
// button. Gives null when nothing up to the root takes the event.
GameObject* HandlerObject(GameObject* start, uint8_t bit) {
  for (GameObject* g = start; g; g = Parent(g))
    if (!ReceiversOn(g, bit).empty()) return g;
  return nullptr;
}

using Callback = void (PointerHandler::*)(const PointerEventData&);

// Re-checks each receiver before its call: an earlier handler may have disabled it.
void Send(GameObject* g, uint8_t bit, Callback fn, const PointerEventData& data) {
  if (!g) return;
  for (const Receiver& r : ReceiversOn(g, bit))
    if (r.component->isActiveAndEnabled()) (r.handler->*fn)(data);
}

// A single drag receiver that declines the threshold lifts it for the whole object.
bool UsesThreshold(const GameObject* g) {
  for (const Receiver& r : ReceiversOn(g, kDrag))
    if (!r.handler->usesDragThreshold()) return false;
  return true;
}

GameObject* HitObject(Vector2 position) {
  Graphic* hit = UiEvents::Raycast(position);
  return hit ? hit->gameObject() : nullptr;
}

std::vector<GameObject*> Chain(GameObject* g) {
  std::vector<GameObject*> out;
  for (; g; g = Parent(g)) out.push_back(g);
  return out;
}

bool Contains(const std::vector<GameObject*>& v, const GameObject* g) {
  return std::find(v.begin(), v.end(), g) != v.end();
}

// Copies the pointer's fields as they are now, so the data must be built again after the press or
// hover fields change.
PointerEventData Data(int id, const Pointer& p, Vector2 position, Vector2 delta) {
  PointerEventData d;
  d.pointerId = id;
  d.position = position;
  d.delta = delta;
  d.pressPosition = p.pressPosition;
  d.dragging = p.dragging;
  d.pointerPress = p.press.get();
  d.pointerEnter = p.hovered.get();
  return d;
}

// Exits go leaf first to the objects the pointer left, enters root first to the new ones.
void UpdateHover(Pointer& p, GameObject* target, PointerEventData& data) {
  // Chains run from the object up to its root. Moving from button A to button B in the same panel
  // sends an exit to A and an enter to B, and nothing to the panel, which is in both chains.
  const std::vector<GameObject*> before = Chain(p.hovered.get());
  const std::vector<GameObject*> after = Chain(target);
  p.hovered = target;
  data.pointerEnter = target;
  for (GameObject* g : before)
    if (!Contains(after, g)) Send(g, kPointerExit, &PointerHandler::OnPointerExit, data);
  for (auto it = after.rbegin(); it != after.rend(); ++it)
    if (!Contains(before, *it)) Send(*it, kPointerEnter, &PointerHandler::OnPointerEnter, data);
}

void EndPress(Pointer& p) {
  p.pressed = false;
  p.dragging = false;
  p.eligibleForClick = false;
  p.press = nullptr;
  p.click = nullptr;
  p.drag = nullptr;
}

}  // namespace

Graphic* UiEvents::Raycast(Vector2 screenPoint) {
  const std::vector<Canvas*> canvases = Canvas::rootCanvases();
  // Both lists are walked from the back, so the last canvas and its last graphic are tried first.
  for (auto c = canvases.rbegin(); c != canvases.rend(); ++c) {
    const std::vector<Graphic*> graphics = (*c)->graphics();
    for (auto g = graphics.rbegin(); g != graphics.rend(); ++g)
      if ((*g)->RaycastHit(screenPoint)) return *g;
  }
  return nullptr;
}

void UiEvents::PointerDown(int pointerId, Vector2 position) {
  if (Pointers()[pointerId].pressed) PointerCancel(pointerId);  // a second down without an up
  // Looked up only now, because cancelling a touch erases its record and would leave an earlier
  // reference dangling.
  Pointer& p = Pointers()[pointerId];
  PointerEventData d = Data(pointerId, p, position, position - p.position);
  p.position = position;
  GameObject* target = HitObject(position);
  UpdateHover(p, target, d);
  GameObject* press = HandlerObject(target, kPointerDown);
  GameObject* click = HandlerObject(target, kPointerClick);
  p.pressed = true;
  p.dragging = false;
  p.eligibleForClick = true;
  p.pressPosition = position;
  // Without a pointer-down handler the click object stands in, so it is reported as pointerPress
  // and is sent the pointer-up. The down itself still goes to `press` alone.
  p.press = press ? press : click;
  p.click = click;
  p.drag = HandlerObject(target, kDrag);
  // Built again to pick up the new press fields; the delta is carried over because p.position has
  // already been overwritten.
  d = Data(pointerId, p, position, d.delta);
  Send(press, kPointerDown, &PointerHandler::OnPointerDown, d);
}

void UiEvents::PointerMove(int pointerId, Vector2 position) {
  Pointer& p = Pointers()[pointerId];
  PointerEventData d = Data(pointerId, p, position, position - p.position);
  p.position = position;
  UpdateHover(p, HitObject(position), d);
  GameObject* drag = p.drag.get();
  if (!p.pressed || !drag) return;
  if (!p.dragging) {
    // Measured from the press point, so slow small moves add up. A press at (100, 100) moved to
    // (106, 108) is 10 pixels away and starts the drag, as only shorter distances return here.
    if (UsesThreshold(drag) && (position - p.pressPosition).magnitude() < kDragThreshold) return;
    p.dragging = true;
    // Once a drag has started, coming back to the pressed object no longer gives a click.
    p.eligibleForClick = false;
    d.dragging = true;
    Send(drag, kBeginDrag, &PointerHandler::OnBeginDrag, d);
  }
  // The move that starts a drag also delivers its first OnDrag, right after OnBeginDrag.
  Send(drag, kDrag, &PointerHandler::OnDrag, d);
}

void UiEvents::PointerUp(int pointerId, Vector2 position) {
  auto it = Pointers().find(pointerId);
  if (it == Pointers().end()) return;
  // Plays the last step as a move first, so hover and a possible drag start are settled before the
  // release is judged.
  if (position != it->second.position) PointerMove(pointerId, position);
  Pointer& p = it->second;
  if (p.pressed) {
    const PointerEventData d = Data(pointerId, p, position, Vector2::zero);
    GameObject* releaseClick = HandlerObject(HitObject(position), kPointerClick);
    // Decided before OnPointerUp runs, since that handler may change what lies under the pointer.
    // Pressing a button's label and releasing on its icon still clicks, because both resolve to
    // the same click object.
    const bool clicks = p.eligibleForClick && p.click && releaseClick == p.click.get();
    Send(p.press.get(), kPointerUp, &PointerHandler::OnPointerUp, d);
    if (clicks) Send(p.click.get(), kPointerClick, &PointerHandler::OnPointerClick, d);
    if (p.dragging) Send(p.drag.get(), kEndDrag, &PointerHandler::OnEndDrag, d);
    EndPress(p);
  }
  // The mouse keeps its record and its hover after a release.
  if (pointerId == PointerEventData::kMousePointerId) return;
  // A lifted finger is no longer over anything.
  PointerEventData d = Data(pointerId, p, position, Vector2::zero);
  UpdateHover(p, nullptr, d);
  Pointers().erase(pointerId);
}

void UiEvents::PointerCancel(int pointerId) {
  auto it = Pointers().find(pointerId);
  if (it == Pointers().end()) return;
  // Only the click is dropped: handlers still get pointer-up and, if dragging, end-drag. Passing
  // the stored position keeps PointerUp from adding a move.
  it->second.eligibleForClick = false;
  PointerUp(pointerId, it->second.position);
}

bool UiEvents::IsPointerOverUi(int pointerId) {
  auto it = Pointers().find(pointerId);
  return it != Pointers().end() && it->second.hovered.get() != nullptr;
}

// Handlers get no pointer-up, exit or end-drag from this.
void UiEvents::Reset() { Pointers().clear(); }

}  // namespace hs
