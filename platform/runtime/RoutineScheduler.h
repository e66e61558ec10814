#pragma once
#include <memory>
#include <vector>

#include "platform/runtime/Routine.h"
#include "platform/runtime/RoutineState.h"

namespace hs {

// Runs the routines of every behaviour (docs/engine.md: Routines). Each kind of wait has its own queue; the engine
// drains them at fixed points of the frame. A queue is swapped out before it is drained, so a
// routine that waits again while being resumed lands in the fresh queue and cannot run twice in
// one pass. Queues and states are recycled: resuming allocates nothing.
class RoutineScheduler {
 public:
  // The engine's scheduler.
  static RoutineScheduler& Main();

  RoutineScheduler() = default;
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // Runs the first segment now; an inactive owner logs an error and gets an empty handle.
  RoutineHandle Start(Behaviour* owner, Routine routine);
  void Stop(RoutineState* state);
  // Called by a routine's await: queue it on what it waits for.
  void Schedule(RoutineState* state, int kind, float seconds, std::function<bool()> condition);

  // Once a frame, after time advanced: the clocks that waits of seconds count on. They never
  // restart, so routines kept across a scene load keep their deadlines.
  void AdvanceClocks(double scaledDelta, double unscaledDelta);
  double scaledNow() const { return scaledNow_; }
  void ResumeFixedStep();   // after each physics step
  void ResumeFrame();       // after Update: one frame, seconds, real seconds, conditions
  void ResumeEndOfFrame();  // after rendering
  // Destroys every routine (shutdown and tests).
  void Clear();
  size_t waitingCount() const;
  // States taken from the pool and not yet given back: waiting, running or stopped but still
  // held by a queue.
  size_t heldCount() const { return states_.size() - free_.size(); }

 private:
  RoutineState* Acquire();
  void Release(RoutineState* s);
  void Resume(RoutineState* s);
  void Finish(RoutineState* s);
  void Detach(RoutineState* s);
  static void DestroyFrames(RoutineState* s);
  template <class Due>
  void Drain(std::vector<RoutineState*>& queue, Due due);
  static void MoveDuesBegunThisFrame(std::vector<RoutineState*>& queue, double delta);

  std::vector<std::unique_ptr<RoutineState>> states_;
  std::vector<RoutineState*> free_;
  std::vector<RoutineState*> nextFrame_, seconds_, realSeconds_, fixedStep_, endOfFrame_, until_;
  std::vector<RoutineState*> draining_;
  double scaledNow_ = 0;
  double unscaledNow_ = 0;
  uint64_t advancedFrame_ = 0;  // the frame whose delta the clocks last took
  uint64_t nextId_ = 0;
};

}  // namespace hs
