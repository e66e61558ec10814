/*
 * A static front for the one shared PhysicsWorld. Settings are read and written on it directly,
 * with vectors converted to and from Bullet's type. Queries go through Ready first, then build a
 * filter from the layer mask and trigger choice and pass it with the world's dynamics to
 * PhysicsQueries.
 */
#include "platform/physics/Physics.h"

#include "platform/physics/internal/BulletMath.h"
#include "platform/physics/internal/PhysicsWorld.h"

namespace hs {
namespace {

const Vector3 kDefaultGravity(0, -9.81f, 0);

// UseGlobal is resolved at the time of the query, so a changed setting applies from the next call;
// of the other two values, only Collide gives true.
bool HitsTriggers(QueryTriggerInteraction q) {
  if (q == QueryTriggerInteraction::UseGlobal) return PhysicsWorld::Get().queriesHitTriggers();
  return q == QueryTriggerInteraction::Collide;
}

// Structural changes are settled before any query.
PhysicsWorld& Ready() {
  PhysicsWorld& w = PhysicsWorld::Get();
  w.Flush();
  return w;
}

bool ValidLayer(int layer) { return layer >= 0 && layer < 32; }

}  // namespace

Vector3 Physics::gravity() { return FromBt(PhysicsWorld::Get().gravity()); }

void Physics::SetGravity(const Vector3& g) { PhysicsWorld::Get().SetGravity(ToBt(g)); }

bool Physics::queriesHitTriggers() { return PhysicsWorld::Get().queriesHitTriggers(); }

void Physics::SetQueriesHitTriggers(bool hit) { PhysicsWorld::Get().SetQueriesHitTriggers(hit); }

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
  // A layer outside 0..31 is ignored silently, so it never reaches the layer matrix.
  if (!ValidLayer(a) || !ValidLayer(b)) return;
  PhysicsWorld::Get().SetLayersCollide(a, b, !ignore);
}

bool Physics::GetIgnoreLayerCollision(int a, int b) {
  // The matrix stores which layers collide, hence the negation; an invalid layer reads as not
  // ignored.
  return ValidLayer(a) && ValidLayer(b) && !PhysicsWorld::Get().layers().Collides(a, b);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      uint32_t layerMask, QueryTriggerInteraction triggers) {
  PhysicsWorld& w = Ready();
  return PhysicsQueries::Raycast(w.dynamics(), origin, direction, maxDistance,
                                 w.MakeFilter(layerMask, HitsTriggers(triggers)), &hit);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, uint32_t layerMask,
                      QueryTriggerInteraction triggers) {
  PhysicsWorld& w = Ready();
  // The null hit asks for the yes or no answer alone; the filter is the same as in the overload
  // above.
  return PhysicsQueries::Raycast(w.dynamics(), origin, direction, maxDistance,
                                 w.MakeFilter(layerMask, HitsTriggers(triggers)), nullptr);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                            uint32_t layerMask, QueryTriggerInteraction triggers) {
  PhysicsWorld& w = Ready();
  return PhysicsQueries::RaycastAll(w.dynamics(), origin, direction, maxDistance,
                                    w.MakeFilter(layerMask, HitsTriggers(triggers)));
}

bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                         float maxDistance, uint32_t layerMask, QueryTriggerInteraction triggers) {
  PhysicsWorld& w = Ready();
  return PhysicsQueries::SphereCast(w.dynamics(), origin, radius, direction, maxDistance,
                                    w.MakeFilter(layerMask, HitsTriggers(triggers)), &hit);
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& position, float radius, uint32_t layerMask,
                                              QueryTriggerInteraction triggers) {
  PhysicsWorld& w = Ready();
  return PhysicsQueries::OverlapSphere(w.dynamics(), position, radius, w.MakeFilter(layerMask, HitsTriggers(triggers)));
}

void Physics::ResetSettings() {
  PhysicsWorld& w = PhysicsWorld::Get();
  w.SetGravity(ToBt(kDefaultGravity));
  w.SetQueriesHitTriggers(false);
  // Starting b at a visits each unordered pair once, a layer with itself included: 32 * 33 / 2 =
  // 528 calls.
  for (int a = 0; a < 32; ++a)
    for (int b = a; b < 32; ++b) w.SetLayersCollide(a, b, true);
}

}  // namespace hs
