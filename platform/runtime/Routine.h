#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>

namespace hs {

class Behaviour;
struct RoutineState;

// What a routine can wait on (docs/engine.md: Routines). Every wait, even of 0 seconds, resumes on a later frame.
struct NextFrame {};  // the next frame, after all Updates
struct WaitSeconds {
  float seconds;
};  // scaled game time, counted from this frame's time
struct WaitRealSeconds {
  float seconds;
};                        // unscaled time
struct NextFixedStep {};  // after the next physics step
struct EndOfFrame {};     // after rendering
struct WaitUntil {
  std::function<bool()> condition;
};  // checked once a frame, after Updates

// The coroutine type of a timed routine: `Routine Fade() { co_await WaitSeconds{1}; }`.
// A Routine does nothing until it is started with Behaviour::StartRoutine or awaited by another
// routine; awaiting runs it at once and resumes the caller when it has finished.
class Routine {
 public:
  struct promise_type {
    RoutineState* state = nullptr;         // set when started
    std::coroutine_handle<> continuation;  // the routine awaiting this one, if any
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }

    struct WaitAwaiter {
      RoutineState* state;
      int kind;
      float seconds;
      std::function<bool()> condition;
      bool await_ready() const noexcept { return false; }
      void await_suspend(std::coroutine_handle<>) noexcept;
      void await_resume() const noexcept {}
    };
    WaitAwaiter await_transform(NextFrame);
    WaitAwaiter await_transform(WaitSeconds w);
    WaitAwaiter await_transform(WaitRealSeconds w);
    WaitAwaiter await_transform(NextFixedStep);
    WaitAwaiter await_transform(EndOfFrame);
    WaitAwaiter await_transform(WaitUntil w);

    struct ChildAwaiter {
      std::coroutine_handle<promise_type> child;
      RoutineState* parentState;
      bool await_ready() const noexcept { return !child || child.done(); }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> parent) noexcept;
      void await_resume() const noexcept {}
    };
    ChildAwaiter await_transform(Routine&& child);
    ChildAwaiter await_transform(Routine& child);
  };

  Routine() = default;
  Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  ~Routine();

  // Hands the coroutine over to the scheduler (used by StartRoutine).
  std::coroutine_handle<promise_type> Release() {
    auto h = handle_;
    handle_ = {};
    return h;
  }

 private:
  explicit Routine(std::coroutine_handle<promise_type> h) : handle_(h) {}
  std::coroutine_handle<promise_type> handle_;
};

// Identifies a started routine, for StopRoutine. A default handle names none.
struct RoutineHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const RoutineHandle&) const = default;
};

}  // namespace hs
