#include "platform/runtime/RoutineScheduler.h"

#include <algorithm>

#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Time.h"

namespace hs {
namespace {

// Same slack as the frame clock: a wait of 0.3 s after three frames of 0.1 s is complete.
constexpr double kClockSlack = 1e-6;

}  // namespace

RoutineScheduler& RoutineScheduler::Main() {
  // Never destroyed: behaviours still alive at exit stop their routines through it.
  static RoutineScheduler* scheduler = new RoutineScheduler;
  return *scheduler;
}

RoutineScheduler::~RoutineScheduler() { Clear(); }

RoutineHandle RoutineScheduler::Start(Behaviour* owner, Routine routine) {
  auto root = routine.Release();
  if (!root) return {};
  if (!owner->gameObject() || !owner->gameObject()->activeInHierarchy()) {
    Log::Error("StartRoutine on " + owner->objectName() + " (" + owner->typeName() +
               "): the object is inactive, so the routine does not run");
    root.destroy();
    return {};
  }
  RoutineState* s = Acquire();
  s->root = root;
  s->leaf = root;
  s->owner = owner;
  s->id = ++nextId_;
  root.promise().state = s;
  owner->routines_.push_back(s);
  const RoutineHandle handle{s->id};
  Resume(s);
  return handle;
}

void RoutineScheduler::Stop(RoutineState* s) {
  if (!s || s->dead) return;
  Detach(s);
  if (s->running) {
    s->stopRequested = true;
    return;
  }
  DestroyFrames(s);
  s->dead = true;
}

void RoutineScheduler::Schedule(RoutineState* s, int kind, float seconds, std::function<bool()> condition) {
  // A routine stopped inside its own body is not queued: its resumer frees it on return.
  if (s->stopRequested) return;
  s->waitFrame = Time::frameCount();
  // A wait of seconds counts from the time of its frame, which is not yet on the clocks when it
  // begins at the frame's start (outside callbacks, a scene loaded there). Compared by order, so
  // that a frame counter reset on its own never shifts waits begun outside a frame.
  s->dueBeforeAdvance = s->waitFrame > advancedFrame_;
  switch (kind) {
    case kWaitNextFrame:
      nextFrame_.push_back(s);
      break;
    case kWaitSeconds:
      s->due = scaledNow_ + seconds;
      seconds_.push_back(s);
      break;
    case kWaitRealSeconds:
      s->due = unscaledNow_ + seconds;
      realSeconds_.push_back(s);
      break;
    case kWaitFixedStep:
      fixedStep_.push_back(s);
      break;
    case kWaitEndOfFrame:
      endOfFrame_.push_back(s);
      break;
    default:
      s->condition = std::move(condition);
      until_.push_back(s);
      break;
  }
}

void RoutineScheduler::AdvanceClocks(double scaledDelta, double unscaledDelta) {
  scaledNow_ += scaledDelta;
  unscaledNow_ += unscaledDelta;
  advancedFrame_ = Time::frameCount();
  MoveDuesBegunThisFrame(seconds_, scaledDelta);
  MoveDuesBegunThisFrame(realSeconds_, unscaledDelta);
}

void RoutineScheduler::MoveDuesBegunThisFrame(std::vector<RoutineState*>& queue, double delta) {
  for (RoutineState* s : queue) {
    if (!s->dueBeforeAdvance) continue;
    s->due += delta;
    s->dueBeforeAdvance = false;
  }
}

template <class Due>
void RoutineScheduler::Drain(std::vector<RoutineState*>& queue, Due due) {
  draining_.swap(queue);
  for (RoutineState* s : draining_) {
    if (s->dead) {
      Release(s);
    } else if (due(s)) {
      Resume(s);
    } else {
      queue.push_back(s);
    }
  }
  draining_.clear();
}

void RoutineScheduler::ResumeFixedStep() {
  Drain(fixedStep_, [](RoutineState*) { return true; });
}

void RoutineScheduler::ResumeFrame() {
  // Every wait began in an earlier frame: even a wait of 0 s never resumes in its own frame.
  const uint64_t frame = Time::frameCount();
  const double scaled = scaledNow_ + kClockSlack;
  const double unscaled = unscaledNow_ + kClockSlack;
  Drain(nextFrame_, [frame](RoutineState* s) { return s->waitFrame < frame; });
  Drain(seconds_, [frame, scaled](RoutineState* s) { return s->waitFrame < frame && scaled >= s->due; });
  Drain(realSeconds_, [frame, unscaled](RoutineState* s) { return s->waitFrame < frame && unscaled >= s->due; });
  Drain(until_, [frame](RoutineState* s) { return s->waitFrame < frame && (!s->condition || s->condition()); });
  // No fixed steps run while time is frozen: give back the stopped routines that wait on one, so
  // that reloading a paused game does not pile them up.
  Drain(fixedStep_, [](RoutineState*) { return false; });
}

void RoutineScheduler::ResumeEndOfFrame() {
  Drain(endOfFrame_, [](RoutineState*) { return true; });
}

void RoutineScheduler::Resume(RoutineState* s) {
  s->running = true;
  s->leaf.resume();
  s->running = false;
  if (s->stopRequested || s->root.done()) Finish(s);
}

void RoutineScheduler::Finish(RoutineState* s) {
  DestroyFrames(s);
  Detach(s);
  Release(s);
}

void RoutineScheduler::Detach(RoutineState* s) {
  if (!s->owner) return;
  std::erase(s->owner->routines_, s);
  s->owner = nullptr;
}

void RoutineScheduler::DestroyFrames(RoutineState* s) {
  // The root frame owns the child routines it awaits, so this frees the whole chain.
  auto root = s->root;
  s->root = {};
  s->leaf = {};
  if (root) root.destroy();
}

RoutineState* RoutineScheduler::Acquire() {
  if (free_.empty()) {
    states_.push_back(std::make_unique<RoutineState>());
    return states_.back().get();
  }
  RoutineState* s = free_.back();
  free_.pop_back();
  return s;
}

void RoutineScheduler::Release(RoutineState* s) {
  *s = RoutineState{};
  free_.push_back(s);
}

void RoutineScheduler::Clear() {
  for (auto& s : states_) {
    Detach(s.get());
    DestroyFrames(s.get());
  }
  for (auto* q : {&nextFrame_, &seconds_, &realSeconds_, &fixedStep_, &endOfFrame_, &until_, &draining_}) q->clear();
  free_.clear();
  states_.clear();
  scaledNow_ = 0;
  unscaledNow_ = 0;
  advancedFrame_ = 0;
}

size_t RoutineScheduler::waitingCount() const {
  size_t n = 0;
  for (auto* q : {&nextFrame_, &seconds_, &realSeconds_, &fixedStep_, &endOfFrame_, &until_})
    n += std::count_if(q->begin(), q->end(), [](const RoutineState* s) { return !s->dead; });
  return n;
}

}  // namespace hs
