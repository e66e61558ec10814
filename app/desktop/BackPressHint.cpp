#include "app/desktop/BackPressHint.h"

#include <cstring>

#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Registry.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/Time.h"

namespace hs {
namespace {

struct Handler {
  const char* type;
  const char* hint;
  // The hint is for a running game only: once paused, the first press's wait stands still
  // behind the pause menu, and the hint would outlast the pause it announced.
  bool whileRunning;
};

// The pause handler of the city scenes and the scene switch of the start screen.
constexpr Handler kHandlers[] = {
    {"GamePlayController", "Press Esc again to pause", true},
    {"SceneController", "Press Esc again to quit", false},
};

// Set when the game was paused while a first press waited: the wait then outlasts the pause it
// announced, and its hint stays away until the wait is over.
bool pausedDuringWait = false;

bool FirstPressWaits(Component& component, const Handler& handler) {
  const TypeInfo* type = Registry::Find(handler.type);
  const FieldInfo* field = type ? type->FindField("clickedBefore") : nullptr;
  void* self = field && type->cast ? type->cast(&component) : nullptr;
  return self && field->get(self).asBool();
}

bool Waiting(Component& component, const Handler& handler) {
  if (std::strcmp(component.typeName(), handler.type) != 0 || !component.isActiveAndEnabled()) return false;
  const bool waits = FirstPressWaits(component, handler);
  if (!handler.whileRunning) return waits;
  if (!waits) pausedDuringWait = false;
  if (waits && Time::timeScale() == 0) pausedDuringWait = true;
  return waits && !pausedDuringWait;
}

}  // namespace

std::string BackPressHint::Current() {
  Scene* scene = SceneManager::GetActiveScene();
  if (!scene) return "";
  for (const auto& object : scene->objects())
    for (const auto& component : object->components())
      for (const Handler& h : kHandlers)
        if (Waiting(*component, h)) return h.hint;
  return "";
}

}  // namespace hs
