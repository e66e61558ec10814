/*
 * Starts and stops a behaviour's timed routines through the main scheduler, with routines_ as the
 * list of those still attached to it.
 */
#include "platform/runtime/Behaviour.h"

#include <algorithm>

#include "platform/runtime/RoutineScheduler.h"

namespace hs {
namespace {

// Taken by value so that the coroutine frame owns the callback during the wait; a reference could
// dangle by then.
Routine InvokeAfter(std::function<void()> fn, float delay) {
  co_await WaitSeconds{delay};
  fn();
}

}  // namespace

// Stopped here so that no routine keeps a pointer to a destroyed behaviour.
Behaviour::~Behaviour() { StopAllRoutines(); }

RoutineHandle Behaviour::StartRoutine(Routine routine) {
  return RoutineScheduler::Main().Start(this, std::move(routine));
}

void Behaviour::StopRoutine(RoutineHandle handle) {
  // An id not in this behaviour's list is ignored.
  auto it = std::find_if(routines_.begin(), routines_.end(), [&](RoutineState* s) { return s->id == handle.id; });
  if (it != routines_.end()) RoutineScheduler::Main().Stop(*it);
}

void Behaviour::StopAllRoutines() {
  // Stop detaches each routine from this behaviour, so the list shrinks as we go.
  while (!routines_.empty()) RoutineScheduler::Main().Stop(routines_.back());
}

RoutineHandle Behaviour::Invoke(std::function<void()> fn, float delay) {
  return StartRoutine(InvokeAfter(std::move(fn), delay));
}

int Behaviour::runningRoutineCount() const { return static_cast<int>(routines_.size()); }

}  // namespace hs
