#pragma once
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/runtime/Object.h"

namespace hs {

class GameObject;
class Transform;
class Collider;
struct Collision;
class RenderTexture;

// The per-frame phases a component takes part in; worked out from the overrides (see PhasesOf).
enum PhaseBits : uint8_t {
  kPhaseNone = 0,
  kPhaseUpdate = 1 << 0,
  kPhaseFixedUpdate = 1 << 1,
  kPhaseLateUpdate = 1 << 2,
};
using PhaseMask = uint8_t;

// The contact callbacks a component overrides (see ContactsOf): contacts reach only those.
enum ContactBits : uint8_t {
  kContactNone = 0,
  kTriggerEnter = 1 << 0,
  kTriggerStay = 1 << 1,
  kTriggerExit = 1 << 2,
  kCollisionEnter = 1 << 3,
  kCollisionStay = 1 << 4,
  kCollisionExit = 1 << 5,
};
using ContactMask = uint8_t;

// A part of a game object. Engine components (colliders, texts, lights) and game behaviours share
// one lifecycle: Awake, OnEnable, Start, the frame phases, OnDisable, OnDestroy.
class Component : public Object {
 public:
  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const;
  const std::string& name() const;
  const std::string& tag() const;
  bool CompareTag(const std::string& tag) const;
  std::string objectName() const override;

  // The component's own switch; callbacks run only while enabled and the object is active.
  bool isEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;

  // The name under which the registry and the scenario runner know this component's class.
  virtual const char* typeName() const = 0;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // Contact callbacks reach disabled components too, and only the ones that override them.
  bool handlesContacts(ContactMask which) const { return (contacts_ & which) != 0; }
  virtual void OnTriggerEnter(Collider*) {}
  virtual void OnTriggerStay(Collider*) {}
  virtual void OnTriggerExit(Collider*) {}
  virtual void OnCollisionEnter(const Collision&) {}
  virtual void OnCollisionStay(const Collision&) {}
  virtual void OnCollisionExit(const Collision&) {}
  // Called after this component's camera has drawn, for full-screen effects.
  virtual void OnRenderImage(RenderTexture* /*src*/, RenderTexture* /*dst*/) {}
  virtual bool hasRenderImage() const { return false; }

 private:
  friend class GameObject;
  friend class Scene;
  GameObject* gameObject_ = nullptr;
  PhaseMask phases_ = kPhaseNone;
  ContactMask contacts_ = kContactNone;
  bool enabled_ = true;
  bool awakened_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  bool enableNotified_ = false;  // OnEnable delivered and OnDisable not yet
  int phaseSlot_[3] = {-1, -1, -1};
};

// Which frame phases T overrides: a class that does not override a phase costs nothing in it.
template <class T>
constexpr PhaseMask PhasesOf() {
  PhaseMask m = kPhaseNone;
  if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) m |= kPhaseUpdate;
  if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) m |= kPhaseFixedUpdate;
  if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) m |= kPhaseLateUpdate;
  return m;
}

// Which contact callbacks T overrides.
template <class T>
constexpr ContactMask ContactsOf() {
  using TriggerFn = void (Component::*)(Collider*);
  using CollisionFn = void (Component::*)(const Collision&);
  ContactMask m = kContactNone;
  if constexpr (!std::is_same_v<decltype(&T::OnTriggerEnter), TriggerFn>) m |= kTriggerEnter;
  if constexpr (!std::is_same_v<decltype(&T::OnTriggerStay), TriggerFn>) m |= kTriggerStay;
  if constexpr (!std::is_same_v<decltype(&T::OnTriggerExit), TriggerFn>) m |= kTriggerExit;
  if constexpr (!std::is_same_v<decltype(&T::OnCollisionEnter), CollisionFn>) m |= kCollisionEnter;
  if constexpr (!std::is_same_v<decltype(&T::OnCollisionStay), CollisionFn>) m |= kCollisionStay;
  if constexpr (!std::is_same_v<decltype(&T::OnCollisionExit), CollisionFn>) m |= kCollisionExit;
  return m;
}

// Declares the registry name of a component class: put HS_COMPONENT(ClassName) in its body.
#define HS_COMPONENT(Class)                                   \
 public:                                                      \
  static constexpr const char* kTypeName = #Class;            \
  const char* typeName() const override { return kTypeName; } \
                                                              \
 private:

}  // namespace hs
