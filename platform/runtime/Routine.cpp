/*
 * Passes control between nested routines and the scheduler at each co_await. A whole chain of
 * routines shares one RoutineState, whose leaf is the innermost coroutine, the one the scheduler
 * resumes. Timed waits queue that state, while awaiting a child switches straight into it.
 */
#include "platform/runtime/Routine.h"

#include "platform/runtime/RoutineScheduler.h"

namespace hs {

using Promise = Routine::promise_type;

std::coroutine_handle<> Promise::FinalAwaiter::await_suspend(std::coroutine_handle<Promise> h) noexcept {
  // A finished child hands control straight back to the routine awaiting it, in the same frame,
  // unless the chain was stopped meanwhile: a stopped routine never runs again.
  Promise& p = h.promise();
  // A root routine has no continuation; the no-op handle returns control to the scheduler's
  // Resume, which then frees the frames.
  if (!p.continuation || p.state->stopRequested) return std::noop_coroutine();
  p.state->leaf = p.continuation;
  return p.continuation;
}

void Promise::WaitAwaiter::await_suspend(std::coroutine_handle<> h) noexcept {
  state->leaf = h;
  RoutineScheduler::Main().Schedule(state, kind, seconds, std::move(condition));
}

std::coroutine_handle<> Promise::ChildAwaiter::await_suspend(std::coroutine_handle<Promise> parent) noexcept {
  Promise& p = child.promise();
  p.state = parentState;
  p.continuation = parent;
  parentState->leaf = child;
  return child;
}

Promise::WaitAwaiter Promise::await_transform(NextFrame) { return {state, kWaitNextFrame, 0, {}}; }
Promise::WaitAwaiter Promise::await_transform(WaitSeconds w) { return {state, kWaitSeconds, w.seconds, {}}; }
Promise::WaitAwaiter Promise::await_transform(WaitRealSeconds w) { return {state, kWaitRealSeconds, w.seconds, {}}; }
Promise::WaitAwaiter Promise::await_transform(NextFixedStep) { return {state, kWaitFixedStep, 0, {}}; }
Promise::WaitAwaiter Promise::await_transform(EndOfFrame) { return {state, kWaitEndOfFrame, 0, {}}; }
Promise::WaitAwaiter Promise::await_transform(WaitUntil w) { return {state, kWaitUntil, 0, std::move(w.condition)}; }
// The awaiter only borrows the handle: the Routine object still owns the child frame, so
// destroying the parent's frame frees it too.
Promise::ChildAwaiter Promise::await_transform(Routine&& child) { return {child.handle_, state}; }
Promise::ChildAwaiter Promise::await_transform(Routine& child) { return {child.handle_, state}; }

Routine& Routine::operator=(Routine&& o) noexcept {
  // Without this check, self-assignment would destroy the frame and lose the handle.
  if (this == &o) return *this;
  if (handle_) handle_.destroy();
  handle_ = o.handle_;
  o.handle_ = {};
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

}  // namespace hs
