#pragma once
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/physics/ContactPoint.h"

namespace hs {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// A collision as one side sees it: everything is about the other side. Valid during the callback
// only. relativeVelocity is the other body's velocity minus this one's, taken before the step
// that resolved the contact; exits carry no contact points.
struct Collision {
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;
  GameObject* gameObject = nullptr;
  // The other body's transform when it has one, otherwise its collider's.
  Transform* transform = nullptr;
  Vector3 relativeVelocity;
  std::vector<ContactPoint> contacts;

  int contactCount() const { return static_cast<int>(contacts.size()); }
  const ContactPoint& GetContact(int index) const { return contacts.at(static_cast<size_t>(index)); }
};

}  // namespace hs
