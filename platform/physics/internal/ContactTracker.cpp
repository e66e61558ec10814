/*
 * Keeps the touching pairs between steps and turns changes into events. Touch marks pairs during a
 * step; CollectEvents then reports them, clears the marks and drops pairs left unmarked.
 * MarkEntered must be called as an Enter goes out, or the pair enters again next step and ends
 * without an exit. pairsPerCollider_ mirrors pairs_, so each insertion or removal has to adjust
 * both.
 */
#include "platform/physics/internal/ContactTracker.h"

#include <utility>

namespace hs {

ContactTracker::ContactTracker() {
  pairs_.reserve(1024);
  collisions_.reserve(256);
}

uint64_t ContactTracker::KeyOf(uint32_t idA, uint32_t idB, ContactKind kind) {
  // Sorting makes the key independent of argument order: ids 5 and 3 both ways put 3 in the upper
  // half and 5 in the lower.
  if (idA > idB) std::swap(idA, idB);
  const uint64_t kindBit = kind == ContactKind::Collision ? (1ull << 63) : 0;
  return kindBit | (static_cast<uint64_t>(idA) << 32) | idB;
}

void ContactTracker::Touch(Collider* a, uint32_t idA, Collider* b, uint32_t idB, ContactKind kind, const Vector3& velA,
                           const Vector3& velB, const ContactSample* sample) {
  const bool swapped = idA > idB;
  const uint64_t key = KeyOf(idA, idB, kind);
  auto [it, inserted] = pairs_.try_emplace(key);
  Pair& pair = it->second;
  if (inserted) {
    AddPairCount(idA, 1);
    AddPairCount(idB, 1);
  }
  ContactEvent& d = pair.data;
  // The first touch of a step replaces the old data; later ones just add samples.
  if (!pair.touched) {
    pair.touched = true;
    d.key = key;
    d.kind = kind;
    d.a = swapped ? b : a;
    d.b = swapped ? a : b;
    d.velocityA = swapped ? velB : velA;
    d.velocityB = swapped ? velA : velB;
    d.sampleCount = 0;
  }
  // The pair is already recorded here, so a missing sample or a fifth one costs only the detail.
  if (!sample || d.sampleCount >= ContactEvent::kMaxSamples) return;
  ContactSample& s = d.samples[d.sampleCount++];
  s = *sample;
  // Swapping a and b reverses what "from b towards a" means.
  if (swapped) s.normal = -s.normal;
}

void ContactTracker::Emit(const Pair& pair, ContactPhase phase, std::vector<ContactEvent>& out) {
  auto& list = pair.data.kind == ContactKind::Trigger ? out : collisions_;
  ContactEvent& e = list.emplace_back(pair.data);
  e.phase = phase;
  // An untouched pair still holds samples from an earlier step, which no longer describe a
  // contact.
  if (phase == ContactPhase::Exit) e.sampleCount = 0;
}

void ContactTracker::CollectEvents(std::vector<ContactEvent>& out) {
  collisions_.clear();
  for (auto it = pairs_.begin(); it != pairs_.end();) {
    Pair& pair = it->second;
    if (pair.touched) {
      Emit(pair, pair.entered ? ContactPhase::Stay : ContactPhase::Enter, out);
      pair.touched = false;
      ++it;
      continue;
    }
    if (pair.entered) Emit(pair, ContactPhase::Exit, out);
    // The mask strips the kind bit from the upper id.
    AddPairCount(static_cast<uint32_t>(it->first >> 32) & 0x7FFFFFFFu, -1);
    AddPairCount(static_cast<uint32_t>(it->first), -1);
    it = pairs_.erase(it);
  }
  out.insert(out.end(), collisions_.begin(), collisions_.end());
}

void ContactTracker::MarkEntered(uint64_t key) {
  auto it = pairs_.find(key);
  if (it != pairs_.end()) it->second.entered = true;
}

void ContactTracker::RemoveCollider(uint32_t id, std::vector<ContactEvent>& exits) {
  auto count = pairsPerCollider_.find(id);
  // No count means no pairs, which spares the scan over the whole map.
  if (count == pairsPerCollider_.end()) return;
  for (auto it = pairs_.begin(); it != pairs_.end();) {
    const uint32_t first = static_cast<uint32_t>(it->first >> 32) & 0x7FFFFFFFu;
    const uint32_t second = static_cast<uint32_t>(it->first);
    if (first != id && second != id) {
      ++it;
      continue;
    }
    if (it->second.entered) {
      ContactEvent& e = exits.emplace_back(it->second.data);
      e.phase = ContactPhase::Exit;
      e.sampleCount = 0;
    }
    // Only the partner's count is lowered here; the leaving collider's entry is erased whole after
    // the loop.
    AddPairCount(first == id ? second : first, -1);
    it = pairs_.erase(it);
  }
  pairsPerCollider_.erase(id);
}

void ContactTracker::AddPairCount(uint32_t id, int delta) {
  int& n = pairsPerCollider_[id];
  n += delta;
  if (n <= 0) pairsPerCollider_.erase(id);
}

}  // namespace hs
