#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/runtime/Object.h"

namespace hs {

// Identifies one subscription, for Unsubscribe.
struct SubscriptionId {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

template <class Signature>
class Event;

// A multicast event held in a static field of the class that raises it. A subscription made with
// an owner lives until the owner is destroyed: no handler of a destroyed object is ever called.
// Raising calls the handlers in subscription order, skips those removed during the raise, and
// does nothing when there are none; every raise is counted (for scenarios).
template <class... Args>
class Event<void(Args...)> {
 public:
  using Handler = std::function<void(Args...)>;

  SubscriptionId Subscribe(const Object* owner, Handler handler) {
    Purge();
    Entry e;
    e.id = ++nextId_;
    if (owner) e.owner = owner->lifeline();
    e.hasOwner = owner != nullptr;
    e.ownerPtr = owner;
    e.handler = std::make_unique<Handler>(std::move(handler));
    entries_.push_back(std::move(e));
    return SubscriptionId{entries_.back().id};
  }
  template <class C>
  SubscriptionId Subscribe(C* owner, void (C::*method)(Args...)) {
    return Subscribe(owner, [owner, method](Args... args) { (owner->*method)(args...); });
  }
  void Unsubscribe(SubscriptionId id) {
    for (auto& e : entries_)
      if (e.id == id.id) e.removed = true;
  }
  // Removes every subscription of this owner.
  void Unsubscribe(const Object* owner) {
    for (auto& e : entries_)
      if (e.hasOwner && e.ownerPtr == owner) e.removed = true;
  }

  void Raise(Args... args) {
    ++raiseCount_;
    if (entries_.empty()) return;
    ++raising_;
    // Snapshot by count: handlers added during the raise wait for the next one.
    const size_t n = entries_.size();
    for (size_t i = 0; i < n; ++i) {
      if (!Live(entries_[i])) continue;
      // Entries are never erased during a raise and each handler lives in its own allocation,
      // so the pointer stays valid even if the handler subscribes others (which may grow the list).
      Handler* h = entries_[i].handler.get();
      (*h)(args...);
    }
    --raising_;
    Purge();
  }

  int subscriberCount() const {
    int n = 0;
    for (auto& e : entries_) n += Live(e) ? 1 : 0;
    return n;
  }
  uint64_t raiseCount() const { return raiseCount_; }
  void Clear() {
    for (auto& e : entries_) e.removed = true;
    Purge();
  }
  // Back to the state at program start: no subscriptions, no raises counted.
  void Reset() {
    Clear();
    raiseCount_ = 0;
  }

 private:
  struct Entry {
    uint64_t id = 0;
    bool hasOwner = false;
    bool removed = false;
    const Object* ownerPtr = nullptr;
    // Held strongly: a lifeline is a flag, so keeping it costs nothing and reading it needs no lock.
    std::shared_ptr<Lifeline> owner;
    std::unique_ptr<Handler> handler;
  };
  static bool Live(const Entry& e) {
    if (e.removed) return false;
    return !e.hasOwner || e.owner->alive;
  }
  void Purge() {
    if (raising_) return;
    std::erase_if(entries_, [](const Entry& e) { return !Live(e); });
  }

  std::vector<Entry> entries_;
  uint64_t nextId_ = 0;
  uint64_t raiseCount_ = 0;
  int raising_ = 0;
};

}  // namespace hs
