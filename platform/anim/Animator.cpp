/*
 * Holds named, typed values for game code and runs the per-frame IK pass. Every parameter write
 * goes through Writable, which creates the entry or refuses a type mismatch, and every read goes
 * through Readable, which creates nothing. Numbers share one field and flags another, so the
 * stored type alone tells a float from an integer or a bool from a trigger. LateUpdate works apart
 * from these: it refreshes a cached handler list, then calls the handlers, which can set goals
 * through the IK setters.
 */
#include "platform/anim/Animator.h"

#include "platform/anim/AnimatorIKHandler.h"
#include "platform/math/Mathf.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"

namespace hs {
namespace {

const char* TypeName(AnimatorParameterType type) {
  switch (type) {
    case AnimatorParameterType::Float:
      return "float";
    case AnimatorParameterType::Int:
      return "integer";
    case AnimatorParameterType::Bool:
      return "bool";
    case AnimatorParameterType::Trigger:
      return "trigger";
  }
  // Reached only by a value outside the enum. Without a default case, a compiler can warn when a
  // new enumerator is not handled above.
  return "?";
}

}  // namespace

void Animator::Describe(TypeBuilder<Animator>& b) {
  b.Property(
      "enabled", [](Animator& a) { return a.isEnabled(); }, [](Animator& a, bool v) { a.SetEnabled(v); });
  b.Property(
      "speed", [](Animator& a) { return a.speed(); }, [](Animator& a, float v) { a.SetSpeed(v); });
  b.Property("currentState", [](Animator& a) { return a.currentState(); });
  b.Op("GetBool", &Animator::GetBool);
  b.Op("GetFloat", &Animator::GetFloat);
  b.Op("GetInteger", &Animator::GetInteger);
  b.Op("GetTrigger", &Animator::GetTrigger);
  b.Op("SetBool", &Animator::SetBool);
  b.Op("SetFloat", &Animator::SetFloat);
  b.Op("SetInteger", &Animator::SetInteger);
  b.Op("SetTrigger", &Animator::SetTrigger);
  b.Op("ResetTrigger", &Animator::ResetTrigger);
  b.Op("Play", &Animator::Play);
}

// A parameter that already exists with this type keeps its value; with another type it keeps its
// type and the warning is logged.
void Animator::AddParameter(const std::string& name, AnimatorParameterType type) { Writable(name, type); }

Animator::Parameter* Animator::Writable(const std::string& name, AnimatorParameterType type) {
  // try_emplace leaves an existing entry untouched, and map nodes do not move, so the returned
  // pointer survives later insertions.
  auto [it, added] = parameters_.try_emplace(name, Parameter{type});
  if (added || it->second.type == type) return &it->second;
  // Warns once per name, so a mismatched write repeated each frame does not flood the log. If
  // "Run" is a bool, SetFloat("Run", 1) warns, and a later SetInteger("Run", 2) is dropped
  // silently.
  if (warned_.insert(name).second)
    Log::Warning("Animator on " + this->name() + ": parameter \"" + name + "\" is a " + TypeName(it->second.type) +
                 ", not a " + TypeName(type) + "; the write is ignored");
  return nullptr;
}

// A type mismatch counts as missing, without a warning.
const Animator::Parameter* Animator::Readable(const std::string& name, AnimatorParameterType type) const {
  auto it = parameters_.find(name);
  return it != parameters_.end() && it->second.type == type ? &it->second : nullptr;
}

void Animator::SetBool(const std::string& name, bool value) {
  if (Parameter* p = Writable(name, AnimatorParameterType::Bool)) p->flag = value;
}
bool Animator::GetBool(const std::string& name) const {
  const Parameter* p = Readable(name, AnimatorParameterType::Bool);
  return p && p->flag;
}
void Animator::SetFloat(const std::string& name, float value) {
  if (Parameter* p = Writable(name, AnimatorParameterType::Float)) p->number = value;
}
float Animator::GetFloat(const std::string& name) const {
  const Parameter* p = Readable(name, AnimatorParameterType::Float);
  return p ? p->number : 0.f;
}
void Animator::SetInteger(const std::string& name, int value) {
  // Kept in the shared float field, which holds whole numbers exactly up to 16,777,216 in
  // magnitude.
  if (Parameter* p = Writable(name, AnimatorParameterType::Int)) p->number = static_cast<float>(value);
}
int Animator::GetInteger(const std::string& name) const {
  const Parameter* p = Readable(name, AnimatorParameterType::Int);
  return p ? static_cast<int>(p->number) : 0;
}
void Animator::SetTrigger(const std::string& name) {
  if (Parameter* p = Writable(name, AnimatorParameterType::Trigger)) p->flag = true;
}
// Resetting an unknown name creates it as a cleared trigger, which fixes its type.
void Animator::ResetTrigger(const std::string& name) {
  if (Parameter* p = Writable(name, AnimatorParameterType::Trigger)) p->flag = false;
}
bool Animator::GetTrigger(const std::string& name) const {
  const Parameter* p = Readable(name, AnimatorParameterType::Trigger);
  return p && p->flag;
}

void Animator::SetIKPositionWeight(AvatarIKGoal goal, float weight) {
  Goal(goal).positionWeight = Mathf::Clamp01(weight);
}
void Animator::SetIKRotationWeight(AvatarIKGoal goal, float weight) {
  Goal(goal).rotationWeight = Mathf::Clamp01(weight);
}

void Animator::ResolveIKHandlers() {
  const uint32_t version = gameObject()->componentsVersion();
  // The flag forces the first lookup: a component version of 0 would otherwise match the initial
  // ikHandlersVersion_.
  if (ikHandlersKnown_ && ikHandlersVersion_ == version) return;
  ikHandlers_.clear();
  // Both pointers are kept because the handler interface is not a Component: one answers whether
  // it is enabled, the other takes the call. Neither is owned.
  for (const auto& c : gameObject()->components())
    if (auto* h = dynamic_cast<AnimatorIKHandler*>(c.get())) ikHandlers_.emplace_back(c.get(), h);
  ikHandlersVersion_ = version;
  ikHandlersKnown_ = true;
}

void Animator::LateUpdate() {
  ResolveIKHandlers();
  // Indexed over the handlers taken before the first call: one that adds a component joins
  // from the next pass.
  for (size_t i = 0, count = ikHandlers_.size(); i < count; ++i) {
    auto [component, handler] = ikHandlers_[i];
    // Checked just before each call, so a handler disabled by an earlier one in this pass is
    // skipped.
    if (component->isActiveAndEnabled()) handler->OnAnimatorIK(0);
  }
}

HS_REGISTER(Animator);

}  // namespace hs
