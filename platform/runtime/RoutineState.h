#pragma once
#include <coroutine>
#include <cstdint>
#include <functional>

#include "platform/runtime/Routine.h"

namespace hs {

// What a suspended routine waits on; the value travels in Routine::promise_type::WaitAwaiter.
enum WaitKind : int {
  kWaitNextFrame,
  kWaitSeconds,
  kWaitRealSeconds,
  kWaitFixedStep,
  kWaitEndOfFrame,
  kWaitUntil,
};

// The scheduler's record of one started routine. A routine and the child routines it awaits
// share one state: `leaf` is the innermost coroutine, the one to resume.
struct RoutineState {
  std::coroutine_handle<Routine::promise_type> root;
  std::coroutine_handle<> leaf;
  Behaviour* owner = nullptr;
  uint64_t id = 0;
  uint64_t waitFrame = 0;         // the frame in which the current wait began
  double due = 0;                 // on the scheduler's scaled or unscaled clock
  bool dueBeforeAdvance = false;  // began at the start of a frame, before its clocks advanced
  std::function<bool()> condition;
  bool running = false;        // its body is executing right now
  bool stopRequested = false;  // stopped from inside its own body: freed once it suspends or ends
  bool dead = false;           // stopped while waiting: the queue holding it drops it
};

}  // namespace hs
