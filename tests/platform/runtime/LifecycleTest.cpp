// Callback order (docs/engine.md: Lifecycle, Routines): each case scripts a scene and compares the recorded trace.
#include "platform/runtime/Event.h"
#include "tests/platform/runtime/RuntimeTestSupport.h"

namespace hs::test {
namespace {

// Runs small scripted scenes and compares the order of callbacks, routine steps and notes with one
// expected line of text. Each table entry supplies a script and its trace; the parameterized test
// turns on frame marks, runs the script and compares the joined text, where "#n" opens frame n.
// Scripts plant hooks in a Tracer's `on` map, keyed by callback name, to act in the middle of a
// callback. The tests after the table check single rules directly, through the trace, object
// handles or the log.
struct LifecycleCase {
  const char* name;
  std::function<void()> script;
  std::string expected;
};
// GoogleTest finds this overload by argument lookup and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const LifecycleCase& c, std::ostream* os) { *os << c.name; }

// The event outlives each case, so the fixture has to clear its subscribers on teardown.
Event<void()> g_bell;

Routine Steps(Tracer& self) {
  Note("R1");
  co_await NextFrame{};
  Note("R2");
  // The call notes A.OnDisable at once and then returns here, because a running coroutine body
  // cannot be cut off midway. R3 is therefore still noted, and the stop shows at the next wait.
  self.gameObject()->SetActive(false);  // stops this very routine while its body runs
  Note("R3");
  co_await NextFrame{};
  Note("R4 (never)");
}

Routine Ticks() {
  for (;;) {
    // The wait comes first, so starting this routine notes nothing until a later frame phase
    // resumes it.
    co_await NextFrame{};
    Note("tick");
  }
}

// Ends its owner's routines from inside an awaited child that then returns without waiting.
Routine StopsTheChain(Behaviour& self) {
  Note("C1");
  co_await NextFrame{};
  // The stop has to reach the parent that awaits this child. When the child returns it would
  // normally hand control straight back, and "P2 (never)" would appear.
  self.StopAllRoutines();
  Note("C2");
}

Routine AwaitsTheStopper(Behaviour& self) {
  Note("P1");
  co_await StopsTheChain(self);
  Note("P2 (never)");
  co_await NextFrame{};
}

// Starts a ticking routine, then stops every routine of its owner, itself included.
Routine StartsOneThenStopsAll(Behaviour& self) {
  Note("S1");
  // Ticks is already suspended at its first wait when the stop below arrives, so it leaves no tick
  // in the trace.
  self.StartRoutine(Ticks());
  self.StopAllRoutines();
  Note("S2");
  co_await NextFrame{};
  Note("S3 (never)");
}

void LoadBuiltScene(std::function<void()> build) {
  // The callback holds its own copy of build, since the registration can outlast this function's
  // parameter.
  SceneManager::Register("Built", [build](Scene&) { build(); });
  SceneManager::LoadScene("Built");
}

// LateUpdate and FixedUpdate are recorded in a case that erases them from Muted(); the other
// traces leave them out. Text noted outside a frame stands between the frame marks, which shows
// whether a callback ran at once or waited for a frame.
const LifecycleCase kCases[] = {
    {"LoadRunsEveryAwakeAndOnEnableBeforeAnyStart",
     [] {
       LoadBuiltScene([] {
         GameObject::Create("A")->AddComponent<Tracer>();
         GameObject::Create("B")->AddComponent<Tracer>();
         // Awake and OnEnable wait until the build function returns. If they ran on AddComponent,
         // C would show an OnEnable and D an Awake before "loaded".
         GameObject::Create("C")->AddComponent<Tracer>()->SetEnabled(false);
         GameObject* hidden = GameObject::Create("D");
         hidden->AddComponent<Tracer>();
         hidden->SetActive(false);
       });
       Note("loaded");
       Engine::Frame(0.02f);
       // Index 3 is D, the fourth object created. Its first activation runs Awake and OnEnable at
       // once, but Start waits for frame 2.
       SceneManager::GetActiveScene()->objects()[3]->SetActive(true);
       Engine::Frame(0.02f);
     },
     "A.Awake A.OnEnable B.Awake B.OnEnable C.Awake loaded #1 A.Start B.Start A.Update B.Update "
     "D.Awake D.OnEnable #2 D.Start A.Update B.Update D.Update"},
    {"CreatedDuringUpdateStartsAtTheNextPhaseOfTheSameFrame",
     [] {
       Muted().erase("LateUpdate");
       Tracer* a = Traced("A");
       a->on["Update"] = [](Tracer& self) {
         // X is created after the Start phase of frame 1, yet gets its Start before LateUpdate of
         // that frame. It has no Update until frame 2.
         if (Time::frameCount() == 1) Traced("X");
         self.on.erase("Update");
       };
       Frames(2);
     },
     "A.Awake A.OnEnable #1 A.Start A.Update X.Awake X.OnEnable X.Start A.LateUpdate X.LateUpdate "
     "#2 A.Update X.Update A.LateUpdate X.LateUpdate"},
    {"DeactivatingInsideItsOwnRoutineStopsItForGood",
     [] {
       Tracer* a = Traced("A");
       a->on["Start"] = [](Tracer& self) { self.StartRoutine(Steps(self)); };
       Frames(3);
       // Reactivating brings another OnEnable, but neither a second Start nor the rest of the
       // stopped routine.
       a->gameObject()->SetActive(true);
       Frames(2);
     },
     "A.Awake A.OnEnable #1 A.Start R1 A.Update #2 A.Update R2 A.OnDisable R3 #3 A.OnEnable #4 A.Update #5 A.Update"},
    {"DisablingKeepsRoutinesDeactivatingStopsThem",
     [] {
       Tracer* a = Traced("A");
       a->StartRoutine(Ticks());
       Frames(1);
       // Disabling the component stops Update but not its routine, so frame 2 still has a tick.
       // Deactivating the object further down ends the routine, and the later reactivation does
       // not bring it back.
       a->SetEnabled(false);
       Frames(1);
       a->SetEnabled(true);
       a->gameObject()->SetActive(false);
       Frames(1);
       a->gameObject()->SetActive(true);
       Frames(1);
     },
     "A.Awake A.OnEnable #1 A.Start A.Update tick A.OnDisable #2 tick A.OnEnable A.OnDisable #3 A.OnEnable #4 "
     "A.Update"},
    {"SwitchingOthersDuringUpdateIsSafeAndReenabledOnesWaitForTheNextFrame",
     [] {
       Tracer* a = Traced("A");
       Tracer* b = Traced("B");
       Tracer* c = Traced("C");
       a->on["Update"] = [b](Tracer& self) {
         // B is disabled before its turn and so misses Update in frame 1. C enables it again in
         // the same frame, and B still has to wait; in frame 2 it runs after C, at the end of the
         // order.
         b->SetEnabled(false);
         self.on.erase("Update");
       };
       c->on["Update"] = [b](Tracer& self) {
         b->SetEnabled(true);
         self.on.erase("Update");
       };
       Frames(2);
     },
     "A.Awake A.OnEnable B.Awake B.OnEnable C.Awake C.OnEnable #1 A.Start B.Start C.Start A.Update B.OnDisable "
     "C.Update B.OnEnable #2 A.Update C.Update B.Update"},
    {"DestroyDuringUpdateTakesEffectAtTheEndOfTheFrameChildrenFirst",
     [] {
       Tracer* a = Traced("A");
       Tracer* b = Traced("B");
       Traced("C", b->transform());
       a->on["Update"] = [b](Tracer& self) {
         // Destroy marks the object and leaves it in place until the frame ends, so Find still
         // sees B, and both B and its child C get this frame's Update.
         Object::Destroy(b->gameObject());
         Note(GameObject::Find("B") ? "B still found" : "B gone");
         self.on.erase("Update");
       };
       Frames(2);
     },
     "A.Awake A.OnEnable B.Awake B.OnEnable C.Awake C.OnEnable #1 A.Start B.Start C.Start A.Update B still found "
     "B.Update C.Update C.OnDisable C.OnDestroy B.OnDisable B.OnDestroy #2 A.Update"},
    {"StopAllRoutinesInsideAnAwaitedChildNeverResumesTheParent",
     [] {
       Tracer* a = Traced("A");
       a->on["Start"] = [](Tracer& self) { self.StartRoutine(AwaitsTheStopper(self)); };
       Frames(3);
     },
     "A.Awake A.OnEnable #1 A.Start P1 C1 A.Update #2 A.Update C2 #3 A.Update"},
    {"RoutineStartingAnotherThenStoppingAllEndsBoth",
     [] {
       Tracer* a = Traced("A");
       a->on["Start"] = [](Tracer& self) { self.StartRoutine(StartsOneThenStopsAll(self)); };
       Frames(3);
       // A count of 0 shows that the owner keeps no record of either routine, which the missing
       // notes alone would not prove.
       Note(std::to_string(a->runningRoutineCount()));
     },
     "A.Awake A.OnEnable #1 A.Start S1 S2 A.Update #2 A.Update #3 A.Update 0"},
    {"ReactivatedFromOnDisableKeepsTheRoutinesItsOnEnableStarted",
     [] {
       Tracer* a = Traced("A");
       Frames(1);
       // The hooks are set after the first OnEnable has passed, so Ticks starts in the nested
       // reactivation alone. The outer SetActive(false) is still in progress then and must not
       // stop that new routine when it resumes.
       a->on["OnEnable"] = [](Tracer& self) { self.StartRoutine(Ticks()); };
       a->on["OnDisable"] = [](Tracer& self) {
         self.on.erase("OnDisable");
         self.gameObject()->SetActive(true);
       };
       a->gameObject()->SetActive(false);
       Frames(2);
     },
     "A.Awake A.OnEnable #1 A.Start A.Update A.OnDisable A.OnEnable #2 A.Update tick #3 A.Update tick"},
    {"ToggledObjectAndComponentInOneFramePairOnEnableWithOnDisable",
     [] {
       Tracer* a = Traced("A");
       a->on["Update"] = [](Tracer& self) {
         self.on.erase("Update");
         // A callback fires when "enabled and active" changes as a whole. Of these eight calls
         // four do that: disabling gives OnDisable, the first SetActive(true) gives OnEnable, the
         // next SetActive(false) gives OnDisable, and the last SetEnabled(true) gives OnEnable.
         // The other four leave the combined state off.
         self.SetEnabled(false);
         self.gameObject()->SetActive(false);
         self.SetEnabled(true);
         self.gameObject()->SetActive(true);
         self.gameObject()->SetActive(false);
         self.SetEnabled(false);
         self.gameObject()->SetActive(true);
         self.SetEnabled(true);
       };
       Frames(2);
     },
     "A.Awake A.OnEnable #1 A.Start A.Update A.OnDisable A.OnEnable A.OnDisable A.OnEnable #2 A.Update"},
    {"DeactivatedInAwakeGetsNoOnEnableUntilReactivated",
     [] {
       GameObject* g = GameObject::Create("A");
       // The object starts inactive so that the Awake hook can be set before Awake runs.
       g->SetActive(false);
       Tracer* a = g->AddComponent<Tracer>();
       a->on["Awake"] = [](Tracer& self) { self.gameObject()->SetActive(false); };
       g->SetActive(true);
       Frames(1);
       a->on.erase("Awake");
       // Awake has already run, so this activation goes straight to OnEnable, and the first Start
       // follows in frame 2.
       g->SetActive(true);
       Frames(1);
     },
     "A.Awake #1 A.OnEnable #2 A.Start A.Update"},
    {"DestroyInsideOnDestroyRunsInTheSameEndOfFrame",
     [] {
       Tracer* a = Traced("A");
       Tracer* b = Traced("B");
       a->on["OnDestroy"] = [b](Tracer& self) {
         // B is destroyed while the end-of-frame pass is already running and must go in that same
         // pass, before "#2". Destroying A again from its own OnDestroy must not repeat its
         // callbacks.
         Object::Destroy(b->gameObject());
         Object::Destroy(self.gameObject());
       };
       Object::Destroy(a->gameObject());
       Frames(2);
     },
     "A.Awake A.OnEnable B.Awake B.OnEnable #1 A.Start B.Start A.Update B.Update A.OnDisable A.OnDestroy "
     "B.OnDisable B.OnDestroy #2"},
    {"CreatedDuringFixedUpdateStartsBeforeTheNextFixedUpdate",
     [] {
       Muted().erase("FixedUpdate");
       Tracer* a = Traced("A");
       a->on["FixedUpdate"] = [](Tracer& self) {
         self.on.erase("FixedUpdate");
         Traced("X");
       };
       // 0.04 seconds hold two fixed steps of 0.02. X appears in the first and gets its Start
       // before the second, so its first FixedUpdate already follows Start.
       Engine::Frame(0.04f);
     },
     "A.Awake A.OnEnable #1 A.Start A.FixedUpdate X.Awake X.OnEnable X.Start A.FixedUpdate X.FixedUpdate "
     "A.Update X.Update"},
    {"ChildDeactivatingItsParentInOnEnableStopsTheActivation",
     [] {
       Tracer* p = Traced("P");
       Tracer* c = Traced("C", p->transform());
       Traced("D", p->transform());
       p->gameObject()->SetActive(false);
       c->on["OnEnable"] = [](Tracer& self) {
         self.on.erase("OnEnable");
         // P is switched off while its activation is still walking down the tree. P and C, already
         // enabled, get their OnDisable; D was not reached and gets neither callback.
         self.transform()->parent()->gameObject()->SetActive(false);
       };
       p->gameObject()->SetActive(true);
       Frames(1);
     },
     "P.Awake P.OnEnable C.Awake C.OnEnable D.Awake D.OnEnable P.OnDisable C.OnDisable D.OnDisable "
     "P.OnEnable C.OnEnable P.OnDisable C.OnDisable #1"},
    {"DestroyingTheRaiserWhileItRaisesFinishesTheRaise",
     [] {
       // Muting affects what is recorded, not what runs: the raiser's Update hook below still
       // fires.
       Muted().insert("Update");
       Tracer* raiser = Traced("R");
       Tracer* listener = Traced("L");
       // The listener runs once more after the raiser is gone. A handle then reads null, where a
       // captured raw pointer would dangle.
       Ref<GameObject> raiserObject = raiser->gameObject();
       g_bell.Subscribe(listener, [raiserObject] {
         Note("L heard");
         Object::Destroy(raiserObject.get());
       });
       g_bell.Subscribe(raiser, [] { Note("R heard"); });
       raiser->on["Update"] = [](Tracer&) { g_bell.Raise(); };
       Frames(2);
       // R was destroyed at the end of frame 1 and its subscription went with it, so L alone hears
       // this raise.
       g_bell.Raise();
     },
     "R.Awake R.OnEnable L.Awake L.OnEnable #1 R.Start L.Start L heard R heard R.OnDisable R.OnDestroy #2 L heard"},
};

class LifecycleTrace : public RuntimeTest, public ::testing::WithParamInterface<LifecycleCase> {
 protected:
  void TearDown() override {
    // Clearing comes first, so that no handler is left to run while the base class tears the scene
    // down.
    g_bell.Clear();
    RuntimeTest::TearDown();
  }
};

TEST_P(LifecycleTrace, MatchesExpectedTrace) {
  MarkFrames();
  GetParam().script();
  EXPECT_EQ(TraceText(), GetParam().expected);
}

// The case name becomes part of the test name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Cases, LifecycleTrace, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RuntimeTest, AddComponentOnInactiveObjectWaitsForFirstActivation) {
  GameObject* g = GameObject::Create("A");
  g->SetActive(false);
  g->AddComponent<Tracer>();
  EXPECT_EQ(TraceText(), "");
  // No frame is run here: the first activation calls Awake and OnEnable inside SetActive itself.
  g->SetActive(true);
  EXPECT_EQ(TraceText(), "A.Awake A.OnEnable");
}

TEST_F(RuntimeTest, ChildOfInactiveParentStaysInactiveAndWakesWithIt) {
  Tracer* parent = Traced("P");
  parent->gameObject()->SetActive(false);
  Tracer* child = Traced("C", parent->transform());
  // The child has not been switched off itself; it counts as inactive because of its parent, so
  // its Awake is held back until the parent is activated.
  EXPECT_FALSE(child->gameObject()->activeInHierarchy());
  EXPECT_EQ(TraceText(), "P.Awake P.OnEnable P.OnDisable");
  Trace().clear();
  parent->gameObject()->SetActive(true);
  EXPECT_EQ(TraceText(), "P.OnEnable C.Awake C.OnEnable");
}

TEST_F(RuntimeTest, DestroyingOneComponentLeavesItsObject) {
  Tracer* a = Traced("A");
  Tracer* extra = a->gameObject()->AddComponent<Tracer>();
  // The handle turns null when the component is destroyed, which a raw pointer could not show.
  Ref<Tracer> gone = extra;
  Object::Destroy(extra);
  // A transform cannot be taken from its object. The request is refused with a log line, and the
  // object keeps the component.
  Object::Destroy(a->transform());
  Frames(1);
  EXPECT_EQ(gone, nullptr);
  EXPECT_TRUE(a->isAlive());
  EXPECT_EQ(a->gameObject()->components().size(), 2u);  // the transform and `a`
  EXPECT_NE(Log::Joined().find("cannot be removed"), std::string::npos);
}

TEST_F(RuntimeTest, DelayedDestroyWaitsScaledSeconds) {
  Ref<GameObject> g = GameObject::Create("A");
  Object::Destroy(g.get(), 0.1f);
  // Four frames add up to 0.08 seconds, short of 0.1. The five frames at scale 0 add nothing, and
  // one more at normal speed reaches 0.10.
  Frames(4, 0.02f);
  EXPECT_TRUE(g);
  Time::SetTimeScale(0);
  Frames(5, 0.02f);
  EXPECT_TRUE(g) << "scaled time is frozen";
  Time::SetTimeScale(1);
  Frames(1, 0.02f);
  EXPECT_FALSE(g);
}

}  // namespace
}  // namespace hs::test
