/*
 * Each physics step compares the object's height with fallHeight and, once it is lower, moves the
 * object to the nearest point of the scene's road segments. The search works on the ground plane
 * alone, so the depth of the fall has no effect on which road wins. ReturnToRoad can also be
 * called on its own, without the height test.
 */
#include "rides/FallRecovery.h"

#include <algorithm>
#include <limits>

#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/Rigidbody.h"

namespace hs::game {

namespace {

// The point of the segment a..b nearest to p, on the ground plane.
Vector3 NearestOnSegment(const Vector3& p, const Vector3& a, const Vector3& b) {
  const Vector3 ab(b.x - a.x, 0, b.z - a.z);
  const float lengthSq = ab.sqrMagnitude();
  // A road whose ends share x and z has no direction; returning its start avoids a division by
  // zero.
  if (lengthSq == 0) return a;
  // Clamping keeps the point between the ends: for a road from x 0 to 10, an object at x 14 gives
  // t 1.4, cut to 1.
  const float t = Mathf::Clamp01(((p.x - a.x) * ab.x + (p.z - a.z) * ab.z) / lengthSq);
  return Vector3(a.x + ab.x * t, a.y, a.z + ab.z * t);
}

float GroundDistanceSq(const Vector3& a, const Vector3& b) {
  const float dx = a.x - b.x;
  const float dz = a.z - b.z;
  return dx * dx + dz * dz;
}

}  // namespace

void FallRecovery::FixedUpdate() {
  if (transform()->position().y >= fallHeight) return;
  ReturnToRoad();
}

bool FallRecovery::ReturnToRoad() {
  // Unpaired entries at the end of the longer list are ignored.
  const size_t roads = std::min(roadStarts.size(), roadEnds.size());
  if (roads == 0) return false;
  const Vector3 at = transform()->position();
  Vector3 best;
  Vector3 along = Vector3::forward;
  float bestSq = std::numeric_limits<float>::infinity();
  for (size_t i = 0; i < roads; ++i) {
    const Vector3 p = NearestOnSegment(at, roadStarts[i], roadEnds[i]);
    const float d = GroundDistanceSq(at, p);
    // On a tie the earlier road is kept.
    if (d >= bestSq) continue;
    bestSq = d;
    best = p;
    along = roadEnds[i] - roadStarts[i];
  }
  along.y = 0;
  const Quaternion heading = along.sqrMagnitude() > 0 ? Quaternion::LookRotation(along) : Quaternion::identity;
  // Writing the transform takes a body on the object along; it then starts again at rest.
  transform()->SetPositionAndRotation(best + Vector3(0, lift, 0), heading);
  if (auto* body = GetComponent<Rigidbody>()) {
    body->SetVelocity(Vector3::zero);
    body->SetAngularVelocity(Vector3::zero);
  }
  ++recoveries;
  return true;
}

void FallRecovery::Describe(TypeBuilder<FallRecovery>& b) {
  using F = FallRecovery;
  b.Field("fallHeight", &F::fallHeight);
  b.Field("lift", &F::lift);
  b.Field("roadStarts", &F::roadStarts);
  b.Field("roadEnds", &F::roadEnds);
  b.Field("recoveries", &F::recoveries);
  b.Op("ReturnToRoad", &F::ReturnToRoad);
}

HS_REGISTER(FallRecovery);

}  // namespace hs::game
