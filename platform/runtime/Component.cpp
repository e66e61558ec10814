/*
 * Answers identity queries through the owning game object and reports flips of the component's own
 * switch to the scene lifecycle.
 */
#include "platform/runtime/Component.h"

#include "platform/runtime/GameObject.h"
#include "platform/runtime/SceneLifecycle.h"

namespace hs {

// This and the next three need an attached component, as gameObject_ is null until then.
Transform* Component::transform() const { return gameObject_->transform(); }
const std::string& Component::name() const { return gameObject_->name(); }
const std::string& Component::tag() const { return gameObject_->tag(); }
bool Component::CompareTag(const std::string& tag) const { return gameObject_->CompareTag(tag); }
std::string Component::objectName() const { return gameObject_ ? gameObject_->name() : std::string(typeName()); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  // Set before the notification so that callbacks already see the new state.
  enabled_ = enabled;
  if (gameObject_) Scene::Lifecycle::EnabledChanged(this);
}

bool Component::isActiveAndEnabled() const { return enabled_ && gameObject_ && gameObject_->activeInHierarchy(); }

}  // namespace hs
