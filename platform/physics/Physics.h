#pragma once
#include <cstdint>
#include <vector>

#include "platform/math/Mathf.h"
#include "platform/math/Vector3.h"
#include "platform/physics/RaycastHit.h"

namespace hs {

class Collider;

// Whether a query reports triggers: UseGlobal follows Physics::queriesHitTriggers (off by default).
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

// The world's settings and queries. Layers are 0..31; a layer mask is a 32-bit set of layers.
// Queries see the bodies where the last physics step left them.
class Physics {
 public:
  static constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
  static constexpr int kIgnoreRaycastLayer = 2;
  static constexpr uint32_t kDefaultRaycastLayers = ~(1u << kIgnoreRaycastLayer);
  static constexpr uint32_t LayerBit(int layer) { return 1u << layer; }

  static Vector3 gravity();
  static void SetGravity(const Vector3& gravity);
  static bool queriesHitTriggers();
  static void SetQueriesHitTriggers(bool hit);
  // Colliders on the two layers pass through each other and report no contacts.
  static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layerA, int layerB);

  // The closest hit along the ray within maxDistance.
  static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                      float maxDistance = Mathf::Infinity, uint32_t layerMask = kDefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = Mathf::Infinity,
                      uint32_t layerMask = kDefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // Every hit along the ray, nearest first.
  static std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction,
                                            float maxDistance = Mathf::Infinity,
                                            uint32_t layerMask = kDefaultRaycastLayers,
                                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // Sweeps a sphere along the ray; colliders it already overlaps at the start are not reported.
  static bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                         float maxDistance = Mathf::Infinity, uint32_t layerMask = kDefaultRaycastLayers,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // The colliders that touch or lie inside the sphere, in no particular order.
  static std::vector<Collider*> OverlapSphere(const Vector3& position, float radius, uint32_t layerMask = kAllLayers,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

  // Gravity, the layer matrix and the trigger setting back to their defaults (tests).
  static void ResetSettings();
};

}  // namespace hs
