/*
 * Walks a kinematic body from player input, one physics step at a time. FixedUpdate reads the
 * input, turns it into a world direction relative to the camera, shortens or bends the step at
 * walls, then turns and moves the body. As the body is kinematic, the sphere sweep in ClearPath is
 * what keeps it out of walls. Movement is horizontal: nothing here applies gravity or changes
 * height.
 */
#include "platform/services/character/WalkingCharacter.h"

#include <algorithm>

#include "platform/input/Input.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/Transform.h"

namespace hs {
namespace {

// The sweep runs at waist height with a slightly thinner sphere, so that the ground and kerbs
// under the feet never count as walls.
constexpr float kSweepHeight = 0.9f;
constexpr float kSweepShrink = 0.9f;
// Extra reach of the sweep, so that a wall is noticed slightly before the step would touch it.
constexpr float kSkin = 0.05f;

Vector3 Flat(Vector3 v) {
  v.y = 0;
  return v.normalized();
}

}  // namespace

HS_REGISTER(WalkingCharacter);

void WalkingCharacter::Awake() {
  gameObject()->SetTag("Player");
  // Off the raycast layers, so that its own sweeps (and other rays) pass through the capsule.
  gameObject()->SetLayer(Physics::kIgnoreRaycastLayer);
  // A capsule already on the object is kept with its own size, though the sweep still uses the
  // class's radius.
  if (!GetComponent<CapsuleCollider>()) {
    auto* capsule = gameObject()->AddComponent<CapsuleCollider>();
    capsule->SetRadius(kCapsuleRadius);
    capsule->SetHeight(kCapsuleHeight);
    capsule->SetCenter({0, kCapsuleHeight / 2, 0});
  }
  body_ = GetComponent<Rigidbody>();
  if (!body_) body_ = gameObject()->AddComponent<Rigidbody>();
  body_->SetIsKinematic(true);
  body_->SetUseGravity(false);
}

Vector3 WalkingCharacter::ReadInput() const {
  // The stick and the keys or gamepad add up, as two hands on one control would.
  Vector3 input(Input::GetVirtualAxis(horizontalAxis) + Input::GetAxis(horizontalAxis), 0,
                Input::GetVirtualAxis(verticalAxis) + Input::GetAxis(verticalAxis));
  input.x = std::clamp(input.x, -1.f, 1.f);
  input.z = std::clamp(input.z, -1.f, 1.f);
  // Clamping each axis still allows a diagonal of length 1.41; this brings (1, 1) down to about
  // (0.71, 0.71), so diagonals are no faster.
  return Vector3::ClampMagnitude(input, 1.f);
}

void WalkingCharacter::FixedUpdate() {
  const float dt = Time::deltaTime();
  const Vector3 input = ReadInput();
  const float amount = input.magnitude();
  // The time check also protects the division by dt below.
  if (amount < deadZone || dt <= 0) {
    velocity_ = Vector3::zero;
    running_ = false;
    return;
  }
  running_ = amount >= runThreshold;
  const Vector3 direction = WorldDirection(input);
  const Vector3 from = body_ ? body_->position() : transform()->position();
  const Vector3 step = ClearPath(from, direction * ((running_ ? runSpeed : walkSpeed) * dt));
  // Taken from the cleared step, so a character blocked by a wall reports zero velocity even
  // though running_ may be true.
  velocity_ = step / dt;
  Face(direction, dt);
  if (body_)
    body_->MovePosition(from + step);
  else
    transform()->SetPosition(from + step);
}

Vector3 WalkingCharacter::WorldDirection(const Vector3& input) const {
  Transform* view = cameraTransform.get();
  if (!view) {
    Camera* main = Camera::main();
    view = main ? main->transform() : nullptr;
  }
  const Vector3 forward = view ? Flat(view->forward()) : Vector3::forward;
  const Vector3 right = view ? Flat(view->right()) : Vector3::right;
  // A camera looking straight down has no horizontal forward, so the input is then read along the
  // world axes.
  if (forward.sqrMagnitude() == 0 || right.sqrMagnitude() == 0) return Flat(input);
  return Flat(forward * input.z + right * input.x);
}

Vector3 WalkingCharacter::ClearPath(const Vector3& from, const Vector3& step) const {
  const float radius = kCapsuleRadius * kSweepShrink;
  const Vector3 origin = from + Vector3(0, kSweepHeight, 0);
  Vector3 move = step;
  // Two passes: stop at the first wall, then slide along it without entering the next one.
  for (int pass = 0; pass < 2; ++pass) {
    const float length = move.magnitude();
    // A step straight into a wall has nothing left after the slide, and normalising it would
    // divide by zero.
    if (length <= 0) return Vector3::zero;
    RaycastHit hit;
    if (!Physics::SphereCast(origin, radius, move / length, hit, length + kSkin, Physics::kDefaultRaycastLayers,
                             QueryTriggerInteraction::Ignore))
      return move;
    // The slide is blocked as well, as in a corner, so the character stays put.
    if (pass == 1) return Vector3::zero;
    const Vector3 normal = Flat(hit.normal);
    // Removes the part heading into the wall: a step of (0.1, 0, 0.1) against the normal (-1, 0,
    // 0) becomes (0, 0, 0.1).
    move = move - normal * Vector3::Dot(move, normal);
  }
  return move;
}

void WalkingCharacter::Face(const Vector3& direction, float deltaTime) {
  const Quaternion wanted = Quaternion::LookRotation(direction);
  const Quaternion current = body_ ? body_->rotation() : transform()->rotation();
  // Turning is limited by turnSpeed while the step follows the input at once, so the body may
  // briefly move sideways to its facing.
  const Quaternion next = Quaternion::RotateTowards(current, wanted, turnSpeed * deltaTime);
  if (body_)
    body_->MoveRotation(next);
  else
    transform()->SetRotation(next);
}

void WalkingCharacter::Describe(TypeBuilder<WalkingCharacter>& b) {
  b.Field("walkSpeed", &WalkingCharacter::walkSpeed);
  b.Field("runSpeed", &WalkingCharacter::runSpeed);
  b.Field("runThreshold", &WalkingCharacter::runThreshold);
  b.Field("deadZone", &WalkingCharacter::deadZone);
  b.Field("turnSpeed", &WalkingCharacter::turnSpeed);
  b.Field("horizontalAxis", &WalkingCharacter::horizontalAxis);
  b.Field("verticalAxis", &WalkingCharacter::verticalAxis);
  b.Field("cameraTransform", &WalkingCharacter::cameraTransform);
  // These two have no setter because FixedUpdate overwrites them.
  b.Property("velocity", [](WalkingCharacter& w) { return w.velocity(); });
  b.Property("isRunning", [](WalkingCharacter& w) { return w.isRunning(); });
}

}  // namespace hs
