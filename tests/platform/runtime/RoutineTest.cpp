// Routines (docs/engine.md: Routines) and time (docs/engine.md: Time, Further choices): when waits resume against frame
// deltas and time scale.
#include <optional>

#include "platform/runtime/RoutineScheduler.h"
#include "tests/platform/runtime/RuntimeTestSupport.h"

namespace hs::test {
namespace {

// Checks in which frame a suspended routine resumes and how many fixed steps a frame runs, by
// feeding chosen deltas to Engine::Frame. Two tables cover the timing: Waiter records the frame in
// which its single wait ended, and StepCounter counts its FixedUpdate calls per frame. The
// remaining tests start routines on an empty Host and read the trace to check nesting, stopping,
// ownership and the place of each wait within a frame.
enum class Wait { Frame, Seconds, RealSeconds };

struct WaitCase {
  const char* name;
  std::vector<float> dts;  // the last one repeats until frame 12
  float timeScale;
  Wait wait;
  float seconds;
  int startFrame;             // 0: before the first frame; n: during Update of frame n
  int resumeFrame;            // 0: never within 12 frames
  bool atFrameStart = false;  // started at the start of frame n instead, as outside callbacks are
};
void PrintTo(const WaitCase& c, std::ostream* os) { *os << c.name; }

// Seconds are counted in scaled time from the frame in which the wait began. At scale 0.5 a delta
// of 0.1 adds 0.05, so 0.3 seconds take six frames. Deltas of 0.5 are cut to a third, so one
// second takes three frames, not two. A wait of 0.2 begun at the start of frame 2 counts from that
// frame's time, 0.2, and ends at 0.4 in frame 4.
const WaitCase kWaitCases[] = {
    {"ThreeTenthsAfterThreeFramesOfATenth", {0.1f}, 1, Wait::Seconds, 0.3f, 0, 3},
    {"ZeroSecondsStillWaitsAFrame", {0.1f}, 1, Wait::Seconds, 0.f, 0, 1},
    {"ZeroSecondsFromUpdateResumesNextFrame", {0.1f}, 1, Wait::Seconds, 0.f, 2, 3},
    {"CountsFromTheTimeOfTheFrameItBegan", {0.1f}, 1, Wait::Seconds, 0.1f, 2, 3},
    {"UnevenDeltas", {0.1f, 0.2f, 0.05f}, 1, Wait::Seconds, 0.3f, 0, 2},
    {"HalfSpeedTakesTwiceTheFrames", {0.1f}, 0.5f, Wait::Seconds, 0.3f, 0, 6},
    {"LongFramesAreClampedToAThird", {0.5f}, 1, Wait::Seconds, 1.f, 0, 3},
    {"FrozenTimeNeverCompletesSeconds", {0.1f}, 0, Wait::Seconds, 0.1f, 0, 0},
    {"FrozenTimeStillResumesNextFrame", {0.1f}, 0, Wait::Frame, 0, 0, 1},
    {"FrameWaitFromUpdateIsTheNextFrame", {0.1f}, 1, Wait::Frame, 0, 4, 5},
    {"RealSecondsIgnoreTimeScale", {0.1f}, 0, Wait::RealSeconds, 0.2f, 0, 2},
    {"FrameWaitFromAnOutsideCallbackIsTheNextFrame", {0.1f}, 1, Wait::Frame, 0, 2, 3, true},
    {"SecondsFromAnOutsideCallbackCountFromThatFramesTime", {0.1f}, 1, Wait::Seconds, 0.2f, 2, 4, true},
};

class Waiter : public Behaviour {
  HS_COMPONENT(Waiter)

 public:
  WaitCase c{};
  // Empty means that the wait has not ended, which the test turns into the table's 0.
  std::optional<int> resumedAt;
  void Update() override {
    // Cases marked atFrameStart are left to the engine system in the test; starting them here too
    // would run the routine twice.
    if (!c.atFrameStart && static_cast<int>(Time::frameCount()) == c.startFrame) StartRoutine(Run());
  }
  Routine Run() {
    // One of the three conditions holds for a case, so the routine waits once. It reads c from the
    // component, which must be filled in before the start.
    if (c.wait == Wait::Frame) co_await NextFrame{};
    if (c.wait == Wait::Seconds) co_await WaitSeconds{c.seconds};
    if (c.wait == Wait::RealSeconds) co_await WaitRealSeconds{c.seconds};
    resumedAt = static_cast<int>(Time::frameCount());
  }
};

class WaitTiming : public RuntimeTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(WaitTiming, ResumesInTheExpectedFrame) {
  const WaitCase& c = GetParam();
  Time::SetTimeScale(c.timeScale);
  auto* w = GameObject::Create("W")->AddComponent<Waiter>();
  w->c = c;
  // Start frame 0 means before any frame has run, when the clock is still at zero.
  if (c.startFrame == 0) w->StartRoutine(w->Run());
  // Delivers the start at the beginning of its frame, where outside callbacks arrive.
  struct FrameStartCaller : EngineSystem {
    Waiter* w = nullptr;
    int frame = 0;
    void BeginFrame() override {
      // The increment has to be the first operand, so that it counts each frame even when the rest
      // of the condition is false.
      if (++frame == w->c.startFrame && w->c.atFrameStart) w->StartRoutine(w->Run());
    }
  } caller;
  caller.w = w;
  Engine::AddSystem(&caller);
  // Frames past the end of the list reuse its last delta. Stopping at the first resume saves
  // frames, and twelve without one count as never.
  for (int frame = 1; frame <= 12 && !w->resumedAt; ++frame)
    Engine::Frame(c.dts[std::min<size_t>(frame - 1, c.dts.size() - 1)]);
  // The engine holds a pointer to a local object, so it has to be removed before the function
  // returns.
  Engine::RemoveSystem(&caller);
  EXPECT_EQ(w->resumedAt.value_or(0), c.resumeFrame);
}

INSTANTIATE_TEST_SUITE_P(Cases, WaitTiming, ::testing::ValuesIn(kWaitCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct StepCase {
  const char* name;
  std::vector<float> dts;
  float timeScale;
  std::vector<int> steps;  // fixed steps run in each frame
};
void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

// With steps of 0.02, a frame of 0.05 runs two and keeps 0.01; the next has 0.06 to spend and runs
// three. A frame of 0.2 is due ten but runs eight, and the other two are dropped: the following
// 0.02 frame runs one step, not three.
const StepCase kStepCases[] = {
    {"OneStepPerMatchingFrame", {0.02f, 0.02f, 0.02f}, 1, {1, 1, 1}},
    {"ShortFramesAlternate", {0.01f, 0.01f, 0.01f, 0.01f}, 1, {0, 1, 0, 1}},
    {"LongFramesCatchUp", {0.05f, 0.05f}, 1, {2, 3}},
    {"AtMostEightAndTheBacklogIsDropped", {0.2f, 0.02f}, 1, {8, 1}},
    {"ClampedFrameThenCapped", {0.5f, 0.02f}, 1, {8, 1}},
    {"FrozenTimeRunsNoSteps", {0.02f, 0.02f}, 0, {0, 0}},
    {"HalfSpeedHalvesTheSteps", {0.02f, 0.02f, 0.02f, 0.02f}, 0.5f, {0, 1, 0, 1}},
};

class StepCounter : public Behaviour {
  HS_COMPONENT(StepCounter)

 public:
  int steps = 0;
  std::vector<float> deltas;
  void FixedUpdate() override {
    ++steps;
    // Inside a fixed step deltaTime must read as the step length, whatever the frame delta or the
    // time scale.
    deltas.push_back(Time::deltaTime());
  }
};

class FixedSteps : public RuntimeTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(FixedSteps, RunsTheExpectedStepsPerFrame) {
  const StepCase& c = GetParam();
  Time::SetTimeScale(c.timeScale);
  auto* counter = GameObject::Create("S")->AddComponent<StepCounter>();
  std::vector<int> steps;
  for (float dt : c.dts) {
    // The count is cleared for each frame, while the deltas are collected over the whole case.
    counter->steps = 0;
    Engine::Frame(dt);
    steps.push_back(counter->steps);
  }
  EXPECT_EQ(steps, c.steps);
  for (float d : counter->deltas) EXPECT_EQ(d, Time::fixedDeltaTime());
}

INSTANTIATE_TEST_SUITE_P(Cases, FixedSteps, ::testing::ValuesIn(kStepCases),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Routine mechanics -------------------------------------------------------------------------

class Host : public Behaviour {
  HS_COMPONENT(Host)
};

Host* NewHost() { return GameObject::Create("H")->AddComponent<Host>(); }

Routine Child() {
  Note("C1");
  co_await NextFrame{};
  Note("C2");
}

Routine Parent() {
  Note("P1");
  co_await Child();
  Note("P2");
  // The first child is awaited as a temporary and this one as a named variable; both forms must
  // behave alike.
  Routine again = Child();
  co_await again;
  Note("P3");
}

TEST_F(RuntimeTest, AwaitedChildRunsAtOnceAndHandsBackInTheSameFrame) {
  MarkFrames();
  Host* h = NewHost();
  h->StartRoutine(Parent());
  // No frame has run yet: StartRoutine runs the body, and the child it awaits, up to the first
  // wait.
  EXPECT_EQ(TraceText(), "P1 C1");
  Frames(3);
  // In frame 1 the first child ends, the parent goes on and the second child starts, all without
  // losing a frame at the handover.
  EXPECT_EQ(TraceText(), "P1 C1 #1 C2 P2 C1 #2 C2 P3 #3");
  EXPECT_EQ(h->runningRoutineCount(), 0);
}

Routine Forever(const char* tag) {
  for (;;) {
    co_await NextFrame{};
    Note(tag);
  }
}

TEST_F(RuntimeTest, StopRoutineAndStopAllRoutines) {
  Host* h = NewHost();
  RoutineHandle a = h->StartRoutine(Forever("a"));
  h->StartRoutine(Forever("b"));
  Frames(1);
  h->StopRoutine(a);
  h->StopRoutine(a);  // a second stop of the same handle is harmless
  Frames(1);
  h->StopAllRoutines();
  Frames(1);
  // Both run in frame 1, b alone in frame 2 and neither in frame 3. The waiting count then shows
  // that the scheduler holds no leftover entry.
  EXPECT_EQ(TraceText(), "a b b");
  EXPECT_EQ(RoutineScheduler::Main().waitingCount(), 0u);
}

Routine StopsItself(Behaviour& self, RoutineHandle* me) {
  Note("before");
  // The handle must not be read before this wait. The first part of the body runs inside
  // StartRoutine, before the caller has assigned the returned handle to *me.
  co_await NextFrame{};
  self.StopRoutine(*me);
  Note("after stop");  // the body runs on to its next wait, which never resumes
  co_await NextFrame{};
  Note("never");
}

TEST_F(RuntimeTest, RoutineStoppingItselfEndsAtItsNextWait) {
  Host* h = NewHost();
  RoutineHandle me;
  me = h->StartRoutine(StopsItself(*h, &me));
  Frames(3);
  EXPECT_EQ(TraceText(), "before after stop");
  EXPECT_EQ(h->runningRoutineCount(), 0);
}

TEST_F(RuntimeTest, DestroyingTheOwnerStopsItsRoutines) {
  Host* h = NewHost();
  h->StartRoutine(Forever("tick"));
  Object::Destroy(h->gameObject());
  Frames(2);
  EXPECT_EQ(TraceText(), "tick") << "runs up to the end of the frame of the Destroy";
  EXPECT_EQ(RoutineScheduler::Main().waitingCount(), 0u);
}

TEST_F(RuntimeTest, StartRoutineOnInactiveObjectLogsAndReturnsEmptyHandle) {
  Host* h = NewHost();
  h->gameObject()->SetActive(false);
  // An empty handle tests as false, so a caller can tell that nothing was started.
  EXPECT_FALSE(h->StartRoutine(Forever("x")));
  EXPECT_NE(Log::Joined().find("inactive"), std::string::npos);
  EXPECT_EQ(h->runningRoutineCount(), 0);
}

// Marks the physics and render phases in the trace, so that the routine's notes can be placed
// against them.
class Stepper : public EngineSystem {
 public:
  void FixedStep(float) override { Note("physics"); }
  void Render() override { Note("render"); }
};

Routine OtherWaits(bool* flag) {
  co_await NextFixedStep{};
  Note("after physics");
  co_await EndOfFrame{};
  Note("end of frame");
  // The flag is still false in frame 2, so nothing is noted there. Once it is true, the routine
  // resumes in frame 3 between physics and render, without waiting for the end of the frame.
  co_await WaitUntil{[flag] { return *flag; }};
  Note("condition met");
}

TEST_F(RuntimeTest, FixedStepEndOfFrameAndConditionWaits) {
  Stepper stepper;
  Engine::AddSystem(&stepper);
  MarkFrames();
  bool flag = false;
  NewHost()->StartRoutine(OtherWaits(&flag));
  Frames(2);
  flag = true;
  Frames(1);
  // stepper is a local object, so the engine must let go of it before the test ends.
  Engine::RemoveSystem(&stepper);
  EXPECT_EQ(TraceText(),
            "#1 physics after physics render end of frame #2 physics render #3 physics condition met render");
}

TEST_F(RuntimeTest, InvokeCallsAfterScaledDelay) {
  int calls = 0;
  // Two frames reach 0.04 seconds, short of 0.05; the third reaches 0.06 and makes the call.
  NewHost()->Invoke([&] { ++calls; }, 0.05f);
  Frames(2, 0.02f);
  EXPECT_EQ(calls, 0);
  Frames(1, 0.02f);
  EXPECT_EQ(calls, 1);
}

TEST_F(RuntimeTest, TimeScaleChangeTakesEffectFromTheNextFrame) {
  std::vector<float> deltas;
  Tracer* t = Traced("T");
  t->on["Update"] = [&](Tracer&) {
    deltas.push_back(Time::deltaTime());
    // The running frame keeps its delta of 0.1. The next one is 0.1 * 0.5 = 0.05.
    Time::SetTimeScale(0.5f);
  };
  Frames(2, 0.1f);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);
  EXPECT_EQ(deltas, (std::vector<float>{0.1f, 0.05f}));
}

TEST_F(RuntimeTest, RejectsInvalidTimeSettings) {
  Time::SetTimeScale(-1);
  // A step of zero could never use up the elapsed time. Both bad values are refused, the earlier
  // settings stay, and each call writes one log line.
  Time::SetFixedDeltaTime(0);
  EXPECT_EQ(Time::timeScale(), 1.f);
  EXPECT_EQ(Time::fixedDeltaTime(), 0.02f);
  EXPECT_EQ(Log::Lines().size(), 2u);
}

}  // namespace
}  // namespace hs::test
