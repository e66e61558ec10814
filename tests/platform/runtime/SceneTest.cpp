// Scenes: loading by name, index and asynchronously, objects kept across loads, queries (docs/engine.md: Lifecycle,
// Further choices), handles that read as null, and event subscriptions across a reload.
#include "platform/runtime/Event.h"
#include "platform/runtime/RoutineScheduler.h"
#include "tests/platform/runtime/RuntimeTestSupport.h"

namespace hs::test {
namespace {

// Shared by the whole test program and older than any scene, so subscriptions outlive a test
// unless TearDown clears them.
Event<void(int)> g_score;

// Subscribes in Awake, as game behaviours do, and counts what it hears.
class Listener : public Behaviour {
  HS_COMPONENT(Listener)

 public:
  // Static because the listeners die with their scenes while the count has to run on across
  // reloads; SetUp sets it back to 0.
  static inline int heard = 0;
  // Passing `this` ties the subscription to the behaviour. There is no matching Unsubscribe here:
  // the reload tests rely on the event dropping handlers whose behaviour is gone.
  void Awake() override { g_score.Subscribe(this, &Listener::OnScore); }
  void OnScore(int points) { heard += points; }
};

class SceneTest : public RuntimeTest {
 protected:
  // The order of registration gives the build indices the tests use: Menu 0, City 1, Ride 2.
  // Adding a name in front would shift them.
  void SetUp() override {
    RuntimeTest::SetUp();
    Listener::heard = 0;
    // Each scene holds one traced object named after it.
    for (const char* name : {"Menu", "City", "Ride"})
      SceneManager::Register(name, [name](Scene&) { Traced(std::string(name) + "Obj"); });
  }
  void TearDown() override {
    g_score.Clear();
    RuntimeTest::TearDown();
  }
  // Dereferences the active scene unchecked, so a scene must be loaded; where none may be, as
  // after a shutdown, look at loadedScenes() first.
  static std::string Active() { return SceneManager::GetActiveScene()->name(); }
};

// Outside a frame LoadScene has finished by the time it returns, so no Frames call is needed. The
// trace shows the old scene torn down before the new one wakes, and no Start, because that waits
// for a frame.
TEST_F(SceneTest, LoadsByNameAndBuildIndexOutsideAFrameAtOnce) {
  SceneManager::LoadScene("City");
  EXPECT_EQ(Active(), "City");
  EXPECT_EQ(SceneManager::GetActiveScene()->buildIndex(), 1);
  SceneManager::LoadScene(2);
  EXPECT_EQ(Active(), "Ride");
  EXPECT_EQ(SceneManager::NameOfBuildIndex(0), "Menu");
  EXPECT_EQ(TraceText(),
            "CityObj.Awake CityObj.OnEnable CityObj.OnDisable CityObj.OnDestroy RideObj.Awake RideObj.OnEnable");
}

// Holds nest. When the inner one ends the outer still blocks the load, so Menu stays active; the
// end of the outer one runs the waiting load at once, without a frame.
TEST_F(SceneTest, ALoadAskedForUnderAHoldWaitsUntilTheLastHoldEnds) {
  SceneManager::LoadScene("Menu");
  {
    SceneManager::LoadHold outer;
    {
      SceneManager::LoadHold inner;
      SceneManager::LoadScene("City");
    }
    EXPECT_EQ(Active(), "Menu");
  }
  EXPECT_EQ(Active(), "City");
}

// Loads asked for from OnDestroy while a scene is torn down: each row scripts the teardown and
// gives the trace and the scene left active ("" when none is loaded).
struct ReentryCase {
  const char* name;
  std::function<void()> script;
  std::string expected;
  std::string active;
};
// Found by googletest through argument-dependent lookup, so it must stay in the namespace of
// ReentryCase. Without it a failing row would be printed as raw bytes.
void PrintTo(const ReentryCase& c, std::ostream* os) { *os << c.name; }

// A scene whose only object asks for the menu from its OnDestroy.
void RegisterLeaving() {
  // The hook can be set after Traced returns because OnDestroy runs much later, when the scene is
  // left. The request for the menu therefore arrives in the middle of another load or of a
  // shutdown.
  SceneManager::Register(
      "Leaving", [](Scene&) { Traced("L")->on["OnDestroy"] = [](Tracer&) { SceneManager::LoadScene("Menu"); }; });
}

const ReentryCase kReentryCases[] = {
    {"ShutdownDropsTheLoad",
     [] {
       // The trace is cleared once the scene is up, so the expected text starts with the teardown.
       SceneManager::LoadScene("Leaving");
       Trace().clear();
       Engine::Shutdown();
     },
     "L.OnDisable L.OnDestroy", ""},
    {"LoadOutsideAFrameChainsIt",
     [] {
       SceneManager::LoadScene("Leaving");
       Trace().clear();
       // City's load tears down "Leaving", whose OnDestroy asks for Menu. That request neither
       // interrupts nor replaces the running load: City wakes first, then is torn down in turn for
       // Menu, all before this call returns.
       SceneManager::LoadScene("City");
     },
     "L.OnDisable L.OnDestroy CityObj.Awake CityObj.OnEnable CityObj.OnDisable CityObj.OnDestroy "
     "MenuObj.Awake MenuObj.OnEnable",
     "Menu"},
};

class SceneReentry : public SceneTest, public ::testing::WithParamInterface<ReentryCase> {};

TEST_P(SceneReentry, TearsDownOnceAndEndsInTheExpectedScene) {
  RegisterLeaving();
  GetParam().script();
  EXPECT_EQ(TraceText(), GetParam().expected);
  const auto loaded = SceneManager::loadedScenes();
  // After the shutdown row no scene is left, and Active() would dereference a missing one, hence
  // the check for an empty list.
  EXPECT_EQ(loaded.empty() ? "" : Active(), GetParam().active);
}

INSTANTIATE_TEST_SUITE_P(Cases, SceneReentry, ::testing::ValuesIn(kReentryCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Alternates between two kinds of wait. The 100 seconds far outlast the two frames of 0.02 s a
// scene gets in the reload test, so the routine is still waiting when its scene goes.
Routine WaitsOnEverything() {
  for (;;) {
    co_await NextFixedStep{};
    co_await WaitSeconds{100};
  }
}

// Subscribes and starts routines of every kind on each load, as busy game scenes do.
class Busy : public Behaviour {
  HS_COMPONENT(Busy)

 public:
  void Awake() override { g_score.Subscribe(this, &Busy::OnScore); }
  // Start runs in a frame, not during the load, so a test has to run frames after loading before
  // these routines exist.
  void Start() override {
    StartRoutine(WaitsOnEverything());
    StartRoutine(Forever());
    // The delay is far longer than the scene lives, so the reload destroys the object while this
    // timed destruction is still outstanding.
    Object::Destroy(gameObject(), 1000);
  }
  void OnScore(int) {}

 private:
  // The condition stays false, so the routine cannot end by itself; only the removal of its owner
  // gets rid of it.
  static Routine Forever() {
    for (;;) co_await WaitUntil{[] { return false; }};
  }
};

// Reloading many times, running or paused, leaves only the last scene's subscriptions and
// routines behind.
TEST_F(SceneTest, ManyReloadsHoldOnlyTheLastScenesRoutinesAndSubscriptions) {
  SceneManager::Register("Busy", [](Scene&) { GameObject::Create("B")->AddComponent<Busy>(); });
  // The second pass reloads with time stopped, where waits on scaled time make no progress and
  // cannot clear themselves away.
  for (float scale : {1.f, 0.f}) {
    Time::SetTimeScale(scale);
    for (int i = 0; i < 50; ++i) {
      SceneManager::LoadScene("Busy");
      Frames(2);
    }
    EXPECT_EQ(g_score.subscriberCount(), 1);
    // Two is one Busy object's pair of routines. If each of the 50 loads in a pass left its pair
    // behind, the count would reach 100.
    EXPECT_EQ(RoutineScheduler::Main().waitingCount(), 2u);
    // Held routines get a looser bound than waiting ones: up to 4 may be held while 2 wait, but
    // the number must not grow with the reloads.
    EXPECT_LE(RoutineScheduler::Main().heldCount(), 4u) << "time scale " << scale;
  }
}

// Index 7 lies outside the three registered scenes, 0 to 2. The three refused loads give one log
// line each, which makes the 3 at the end. The asynchronous one still returns an operation, but
// its isDone stays false, so code that waits for it would wait on.
TEST_F(SceneTest, UnknownSceneLogsAnErrorAndChangesNothing) {
  SceneManager::LoadScene("Menu");
  SceneManager::LoadScene("Nowhere");
  SceneManager::LoadScene(7);
  auto op = SceneManager::LoadSceneAsync("Nowhere");
  Frames(2);
  EXPECT_EQ(Active(), "Menu");
  EXPECT_FALSE(op->isDone);
  EXPECT_EQ(Log::Lines().size(), 3u);
}

TEST_F(SceneTest, LoadInsideAFrameSwitchesAfterLateUpdate) {
  // Muted by the fixture, and needed here to show that the old scene still gets its LateUpdate
  // before it is torn down.
  Muted().erase("LateUpdate");
  MarkFrames();
  SceneManager::LoadScene("Menu");
  auto* menu = static_cast<Tracer*>(GameObject::Find("MenuObj")->GetComponent<Tracer>());
  menu->on["Update"] = [](Tracer&) { SceneManager::LoadScene("City"); };
  Frames(1);
  EXPECT_EQ(Active(), "City");
  // The new scene wakes at the end of frame 1 but has no Start in the trace, since that belongs to
  // the next frame.
  EXPECT_EQ(TraceText(),
            "MenuObj.Awake MenuObj.OnEnable #1 MenuObj.Start MenuObj.Update MenuObj.LateUpdate MenuObj.OnDisable "
            "MenuObj.OnDestroy CityObj.Awake CityObj.OnEnable");
}

TEST_F(SceneTest, AsyncLoadCompletesAtTheStartOfTheNextFrame) {
  MarkFrames();
  SceneManager::LoadScene("Menu");
  std::shared_ptr<AsyncOperation> op;
  auto* menu = GameObject::Find("MenuObj")->GetComponent<Tracer>();
  // The hook takes itself out after one call. It may do so because Tracer runs a copy, which keeps
  // the captured reference to `op` usable. `op` is declared outside so that it can be checked
  // after the frame.
  menu->on["Update"] = [&op](Tracer& self) {
    if (!op) op = SceneManager::LoadSceneAsync("Ride");
    self.on.erase("Update");
  };
  Frames(1);
  EXPECT_EQ(Active(), "Menu");
  EXPECT_FALSE(op->isDone);
  Frames(1);
  EXPECT_TRUE(op->isDone);
  // The switch comes after the "#2" marker but before the updates of that frame. So Menu gets no
  // second Update, while Ride has its Start and Update within frame 2.
  EXPECT_EQ(TraceText(),
            "MenuObj.Awake MenuObj.OnEnable #1 MenuObj.Start MenuObj.Update #2 MenuObj.OnDisable MenuObj.OnDestroy "
            "RideObj.Awake RideObj.OnEnable RideObj.Start RideObj.Update");
}

TEST_F(SceneTest, HeldAsyncLoadWaitsForActivationToBeAllowed) {
  SceneManager::LoadScene("Menu");
  auto op = SceneManager::LoadSceneAsync("City");
  // Set before any frame runs, as the load would otherwise complete at the start of the next one.
  // Two frames then pass without a switch, and the first frame after permission is given brings
  // City.
  op->allowSceneActivation = false;
  Frames(2);
  EXPECT_EQ(Active(), "Menu");
  op->allowSceneActivation = true;
  Frames(1);
  EXPECT_EQ(Active(), "City");
}

TEST_F(SceneTest, AnObjectKeptFromItsAwakeStillStartsAndItsNeighboursWake) {
  MarkFrames();
  SceneManager::Register("Boot", [](Scene&) {
    Tracer* sound = Traced("Sound");
    // This hook is set after the object is made and still runs, because objects built by a scene
    // function wake only after that function returns. Moving Sound out of the scene from its own
    // Awake changes the set of objects being woken, and Next must still get its turn.
    sound->on["Awake"] = [](Tracer& self) { SceneManager::DontDestroyOnLoad(self.gameObject()); };
    Traced("Next");
  });
  SceneManager::LoadScene("Boot");
  Frames(1);
  SceneManager::LoadScene("Menu");
  Frames(1);
  // Sound was created first but starts and updates after Next, since the active scene's objects
  // run before the kept ones. The load of Menu takes Next away and leaves Sound running, without a
  // second Start.
  EXPECT_EQ(
      TraceText(),
      "Sound.Awake Sound.OnEnable Next.Awake Next.OnEnable #1 Next.Start Sound.Start Next.Update Sound.Update "
      "Next.OnDisable Next.OnDestroy MenuObj.Awake MenuObj.OnEnable #2 MenuObj.Start MenuObj.Update Sound.Update");
}

TEST_F(SceneTest, KeptObjectsSurviveLoadsAndStayFindable) {
  SceneManager::LoadScene("Menu");
  Tracer* keeper = Traced("Sound");
  int ticks = 0;
  // The counter is passed as a parameter, not captured: a coroutine keeps its parameters, but a
  // lambda's captures live in the closure, which is a temporary here and gone when the statement
  // ends.
  keeper->StartRoutine([](int& n) -> Routine {
    for (;;) {
      co_await NextFrame{};
      ++n;
    }
  }(ticks));
  SceneManager::DontDestroyOnLoad(keeper->gameObject());
  Tracer* child = Traced("Child", GameObject::Find("MenuObj")->transform());
  SceneManager::DontDestroyOnLoad(child->gameObject());  // not a root: only a warning
  Ref<Tracer> keptRef = keeper;
  SceneManager::LoadScene("City");
  Frames(2);
  EXPECT_TRUE(keptRef);
  EXPECT_EQ(GameObject::Find("Sound"), keeper->gameObject());
  EXPECT_EQ(keeper->gameObject()->scene(), SceneManager::persistentScene());
  // The routine was started before the load and resumes once a frame, so two frames give 2. A
  // routine stopped by the load would leave 0.
  EXPECT_EQ(ticks, 2);
  EXPECT_EQ(Trace().end(), std::find(Trace().begin(), Trace().end(), "Sound.OnDestroy"));
  EXPECT_NE(Log::Joined().find("not a root"), std::string::npos);
}

TEST_F(SceneTest, QueriesLookInTheActiveSceneBeforeTheKeptObjects) {
  SceneManager::LoadScene("Menu");
  GameObject* kept = GameObject::Create("Kept");
  kept->SetTag("Player");
  SceneManager::DontDestroyOnLoad(kept);
  // City is not loaded yet, and the active Menu has no object with this tag, so the search goes on
  // to the kept objects.
  EXPECT_EQ(GameObject::FindWithTag("Player"), kept) << "found among the kept objects";
  SceneManager::LoadScene("City");
  GameObject* local = GameObject::Create("Local");
  local->SetTag("Player");
  EXPECT_EQ(GameObject::FindWithTag("Player"), local);
  std::vector<GameObject*> tagged = GameObject::FindGameObjectsWithTag("Player");
  // `kept` is the older of the two yet comes second: the order goes by scene first, with the
  // active scene in front.
  EXPECT_EQ(tagged, (std::vector<GameObject*>{local, kept}));
  const auto loaded = SceneManager::loadedScenes();
  // The persistent scene counts as loaded too, after the active one.
  ASSERT_EQ(loaded.size(), 2u);
  EXPECT_EQ(*loaded.begin(), SceneManager::GetActiveScene());
}

TEST_F(SceneTest, SystemsHearUnloadingBeforeDestructionAndLoadedAfterActivation) {
  struct Watcher : EngineSystem {
    void SceneUnloading(Scene& s) override { Note("unloading " + s.name()); }
    void SceneLoaded(Scene& s) override { Note("loaded " + s.name()); }
  } watcher;
  // The watcher lives on the stack, so it has to be removed from the engine before the test
  // returns.
  Engine::AddSystem(&watcher);
  SceneManager::LoadScene("Menu");
  Trace().clear();
  SceneManager::LoadScene("City");
  Engine::RemoveSystem(&watcher);
  EXPECT_EQ(TraceText(),
            "unloading Menu MenuObj.OnDisable MenuObj.OnDestroy CityObj.Awake CityObj.OnEnable loaded City");
}

// Five frames of 0.1 s bring the clock to 0.5, and the load sets it back to exactly 0. The frame
// count is not reset and stays at 5, so the two cannot be derived from each other.
TEST_F(SceneTest, LoadingRestartsTheSceneClock) {
  SceneManager::LoadScene("Menu");
  Frames(5, 0.1f);
  EXPECT_NEAR(Time::time(), 0.5, 1e-6);
  SceneManager::LoadScene("City");
  EXPECT_EQ(Time::time(), 0.0);
  EXPECT_EQ(Time::frameCount(), 5u);
}

TEST_F(SceneTest, HandlersOfDestroyedBehavioursAreNeverCalledAfterAReload) {
  SceneManager::Register("Scored", [](Scene&) { GameObject::Create("L")->AddComponent<Listener>(); });
  SceneManager::LoadScene("Scored");
  g_score.Raise(1);
  SceneManager::LoadScene("Scored");
  g_score.Raise(10);
  SceneManager::LoadScene("Menu");
  g_score.Raise(100);
  // 1 reaches the first listener and 10 the second, which makes 11; a first listener still
  // subscribed after the reload would make it 21. The 100 is raised with nobody listening, yet
  // still counts as a raise.
  EXPECT_EQ(Listener::heard, 11);
  EXPECT_EQ(g_score.subscriberCount(), 0);
  EXPECT_EQ(g_score.raiseCount(), 3u);
}

TEST_F(RuntimeTest, EventCallsInSubscriptionOrderAndSkipsHandlersRemovedDuringTheRaise) {
  Event<void()> e;
  SubscriptionId second;
  // `second` is captured by reference because its id is assigned only below, after this handler is
  // made. The handler both removes a later handler and adds a new one while the event is being
  // raised; neither of the two runs in this raise.
  e.Subscribe(nullptr, [&] {
    Note("first");
    e.Unsubscribe(second);
    e.Subscribe(nullptr, [] { Note("added during raise"); });
  });
  second = e.Subscribe(nullptr, [] { Note("second"); });
  e.Subscribe(nullptr, [] { Note("third"); });
  e.Raise();
  EXPECT_EQ(TraceText(), "first third");
  Trace().clear();
  Event<void()> empty;
  empty.Raise();
  EXPECT_EQ(empty.raiseCount(), 1u);
}

// --- Queries and handles ----------------------------------------------------------------------

class Marker : public Behaviour {
  // Has no callbacks: the queries need just a type to look for.
  HS_COMPONENT(Marker)
};

class QueryTest : public RuntimeTest {
 protected:
  // Root(Pickup) > Route(Pickup) > Point ; Hidden(Pickup, inactive) > Inner ; Route(second root)
  void SetUp() override {
    RuntimeTest::SetUp();
    GameObject* root = GameObject::Create("Root");
    GameObject* route = GameObject::Create("Route", root->transform());
    GameObject::Create("Point", route->transform());
    GameObject* hidden = GameObject::Create("Hidden");
    GameObject::Create("Inner", hidden->transform());
    GameObject::Create("Route");
    for (GameObject* g : {root, route, hidden}) {
      g->SetTag("Pickup");
      g->AddComponent<Marker>();
    }
    // Done last, when tag and component are in place, so Hidden matches the queries in all but its
    // active state. Inner becomes unfindable along with it.
    hidden->SetActive(false);
  }
  // Turns a missing object into text, so a failed lookup shows up as a mismatch and not as a null
  // dereference.
  static std::string NameOf(const GameObject* g) { return g ? g->name() : "null"; }
};

TEST_F(QueryTest, FindByNameAndPath) {
  // A path may begin at any depth, so "Route/Point" matches below Root. A leading slash ties the
  // first name to a root object: "/Route/Point" fails because the root called Route has no
  // children.
  const std::pair<const char*, const char*> cases[] = {
      {"Root", "Root"},
      {"Point", "Point"},
      {"Hidden", "null"},
      {"Inner", "null"},
      {"Root/Route/Point", "Point"},
      {"Route/Point", "Point"},
      {"/Route/Point", "null"},
      {"/Root/Route", "Route"},
      {"Hidden/Inner", "null"},
      {"Root/Nope", "null"},
      {"Nope", "null"},
  };
  for (auto [query, expected] : cases) EXPECT_EQ(NameOf(GameObject::Find(query)), expected) << query;
  GameObject* root = GameObject::Find("Root");
  EXPECT_EQ(NameOf(root->transform()->Find("Point")->gameObject()), "Point") << "a descendant by name";
  // The names of a path must run from parent to child; here they are reversed.
  EXPECT_EQ(root->transform()->Find("Point/Route"), nullptr);
}

TEST_F(QueryTest, TagAndTypeQueriesKeepCreationOrderAndSkipInactive) {
  std::vector<std::string> tagged;
  for (GameObject* g : GameObject::FindGameObjectsWithTag("Pickup")) tagged.push_back(g->name());
  EXPECT_EQ(tagged, (std::vector<std::string>{"Root", "Route"}));
  EXPECT_EQ(NameOf(GameObject::FindWithTag("Pickup")), "Root");
  EXPECT_TRUE(GameObject::FindGameObjectsWithTag("Undeclared").empty());
  EXPECT_EQ(FindObjectsOfType<Marker>().size(), 2u);
  // Passing true includes inactive objects and so adds the marker on Hidden.
  EXPECT_EQ(FindObjectsOfType<Marker>(true).size(), 3u);
  EXPECT_EQ(NameOf(FindObjectOfType<Marker>()->gameObject()), "Root");
}

TEST_F(QueryTest, DestroyedObjectIsFoundUntilTheEndOfTheFrameThenItsRefsReadNull) {
  // Two objects have this name. The lookup gives the older one, below Root, which has the marker
  // and the child Point that the test relies on.
  GameObject* route = GameObject::Find("Route");
  Ref<GameObject> routeRef = route;
  Ref<Marker> markerRef = route->GetComponent<Marker>();
  Ref<GameObject> pointRef = GameObject::Find("Point");
  // Destruction is only marked here and carried out by the frame below. After that frame the raw
  // pointer `route` must not be used, only the refs.
  Object::Destroy(route);
  EXPECT_EQ(GameObject::Find("Route/Point"), pointRef.get());
  EXPECT_TRUE(route->isDestroyPending());
  Frames(1);
  EXPECT_FALSE(routeRef);
  EXPECT_FALSE(markerRef);
  EXPECT_FALSE(pointRef) << "children go with their parent";
  EXPECT_EQ(GameObject::Find("Point"), nullptr);
  EXPECT_EQ(NameOf(GameObject::Find("Route")), "Route") << "the other object of that name";
  EXPECT_EQ(GameObject::Find("Root")->transform()->childCount(), 0);
}

TEST_F(QueryTest, ComponentVisitsSkipDestroyedOnesAndNotThoseAddedOnTheWay) {
  GameObject* root = GameObject::Find("Root");
  Marker* second = root->AddComponent<Marker>();
  Marker* third = root->AddComponent<Marker>();
  Object::Destroy(second);
  std::vector<Marker*> visited;
  // The callback adds a marker on each visit, so a walk that took in new components would not end.
  // No frame runs, so `second` is only marked as destroyed, and it is left out all the same. The
  // final 4 are the first, `third` and the two added.
  root->ForEachComponent<Marker>([&](Marker* m) {
    visited.push_back(m);
    root->AddComponent<Marker>();
  });
  EXPECT_EQ(visited, (std::vector<Marker*>{root->GetComponent<Marker>(), third}));
  EXPECT_EQ(root->GetComponents<Marker>().size(), 4u) << "the two added on the way are there";
}

TEST_F(QueryTest, UsingANullRefStopsWithAMessage) {
  Ref<Marker> none;
  // The death test runs the statement in a child process, so the stop does not end the test
  // program. The text is a regular expression, hence the escaped brackets around the namespace.
  EXPECT_DEATH(none->name(), "null reference: a Ref<hs::test::\\(anonymous namespace\\)::Marker>");
}

}  // namespace
}  // namespace hs::test
