#pragma once
// Private to hs_physics.
#include <cstdint>
#include <memory_resource>
#include <unordered_map>
#include <vector>

#include "platform/math/Vector3.h"

namespace hs {

class Collider;

enum class ContactKind : uint8_t { Trigger, Collision };
enum class ContactPhase : uint8_t { Enter, Stay, Exit };

struct ContactSample {
  Vector3 point;
  Vector3 normal;  // from b towards a
  float separation = 0;
};

// One callback round for a pair: what both sides are told. a is the collider with the lower id.
struct ContactEvent {
  static constexpr int kMaxSamples = 4;
  uint64_t key = 0;
  ContactKind kind = ContactKind::Trigger;
  ContactPhase phase = ContactPhase::Enter;
  Collider* a = nullptr;
  Collider* b = nullptr;
  Vector3 velocityA;
  Vector3 velocityB;
  int sampleCount = 0;
  ContactSample samples[kMaxSamples];
};

// The touching pairs of colliders, keyed by their stable ids. Each step the world touches the
// pairs it finds; CollectEvents diffs them against the previous step: new pairs enter, kept
// pairs stay, pairs no longer touched exit and are dropped. A pair counts as entered once its
// Enter has begun to be delivered, so a collider that leaves the world before that gets no exit.
class ContactTracker {
 public:
  ContactTracker();

  // Records that a and b touch in this step (either order). Samples are kept up to the maximum.
  void Touch(Collider* a, uint32_t idA, Collider* b, uint32_t idB, ContactKind kind, const Vector3& velA,
             const Vector3& velB, const ContactSample* sample);
  // Appends this step's Enter/Stay/Exit events, triggers first, and starts the next step.
  void CollectEvents(std::vector<ContactEvent>& out);
  // Whether the pair is still tracked (a leaving collider drops its pairs at once).
  bool IsTracked(uint64_t key) const { return pairs_.count(key) != 0; }
  void MarkEntered(uint64_t key);
  // Drops every pair of the collider, appending exits for those already entered.
  void RemoveCollider(uint32_t id, std::vector<ContactEvent>& exits);

  // Ids are below 2^31; the kind takes the top bit, so a pair whose trigger flag flips exits as
  // one kind and enters as the other.
  static uint64_t KeyOf(uint32_t idA, uint32_t idB, ContactKind kind);

 private:
  struct Pair {
    ContactEvent data;  // the latest contact; phase unused
    bool touched = false;
    bool entered = false;
  };
  void Emit(const Pair& pair, ContactPhase phase, std::vector<ContactEvent>& out);
  void AddPairCount(uint32_t id, int delta);

  // Pairs come and go all the time; their nodes are recycled through a pool instead of the heap.
  std::pmr::unsynchronized_pool_resource pool_;
  std::pmr::unordered_map<uint64_t, Pair> pairs_{&pool_};
  std::pmr::unordered_map<uint32_t, int> pairsPerCollider_{&pool_};
  std::vector<ContactEvent> collisions_;  // reused: collisions go after the triggers
};

}  // namespace hs
