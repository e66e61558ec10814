#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace hs {

// Shared with every Ref to an object; cleared when the object is really destroyed.
struct Lifeline {
  bool alive = true;
};

// Base of everything that lives in a scene (game objects and components).
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  uint64_t instanceId() const { return instanceId_; }
  const std::shared_ptr<Lifeline>& lifeline() const { return lifeline_; }
  bool isAlive() const { return lifeline_->alive; }
  // True once Destroy was called, even while the destruction is still pending (docs/engine.md: Lifecycle).
  bool isDestroyPending() const { return destroyPending_; }

  // Deferred destruction: takes effect at the end of the frame (or after `delay` scaled seconds).
  static void Destroy(Object* obj, float delay = 0.f);

  virtual std::string objectName() const = 0;

 protected:
  friend class Scene;
  void MarkDead() { lifeline_->alive = false; }
  bool destroyPending_ = false;

 private:
  uint64_t instanceId_;
  std::shared_ptr<Lifeline> lifeline_;
};

}  // namespace hs
