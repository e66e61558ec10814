/*
 * Loads the game's scenes by name and checks what stands in them: names, tags, layers, drawing
 * order and the references between behaviours. Some tests then play, by clicking, holding a
 * control or mounting the bike, and run frames so that the behaviours can react. The fixture's
 * set-up registers the scenes and adds the systems before a test loads anything. Input and
 * preferences live outside the scenes and are reset separately.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/AudioManager.h"
#include "bike/BikeCamera.h"
#include "bike/BikeControl.h"
#include "controller/ComponentsController.h"
#include "controller/CrashAndReward.h"
#include "controller/GamePlayController.h"
#include "controller/LoadingController.h"
#include "controller/SceneController.h"
#include "controller/TutorialPanelController.h"
#include "missions/SceneControllerUI.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Registry.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/Time.h"
#include "platform/services/character/CameraRig.h"
#include "platform/services/character/ProgressBar.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Text.h"
#include "rides/FadeInAnimatinoScript.h"
#include "rides/FreeLookCam.h"
#include "scenes/SceneCatalog.h"
#include "tests/support/SceneFixture.h"

namespace scenes {
namespace {

using hs::GameObject;

// The game's scenes, loaded as the program loads them, with input and physics running.
class SceneBuildTest : public hs::test::SceneFixture {
 protected:
  // The frame step in seconds: the 100 frames that Mount waits come to 2 s.
  SceneBuildTest() : SceneFixture(0.02f) {}
  // The scenes have to be registered before a test body runs, since Load finds them by name.
  void SetUp() override {
    SceneFixture::SetUp();
    AddSystem(&input_);
    AddSystem(&physics_);
    RegisterGameScenes();
  }
  // Both outlive a scene: a virtual button left down, or the isFirstTime value that Mount stores,
  // would otherwise carry over into the next test.
  void ResetOutside() override {
    hs::Input::Reset();
    hs::Prefs::DeleteAll();
  }
  // Gives 0 when no object has the tag, which is the expected result for routes in the free-ride
  // city.
  static int CountTagged(const std::string& tag) {
    int n = 0;
    for (const auto& object : hs::SceneManager::GetActiveScene()->objects()) n += object->CompareTag(tag) ? 1 : 0;
    return n;
  }
  // Starts play without the tutorial and gets on the bike.
  game::ComponentsController* Mount() {
    // A city must be loaded first, as the controller is used without a check.
    auto* c = Find("GameController")->GetComponent<game::ComponentsController>();
    hs::Prefs::SetInt("isFirstTime", 1);  // no tutorial in the way
    c->Play();
    Frames(3);
    // This must be an EXPECT: the fatal ASSERT macros return without a value and do not compile in
    // a function that returns a pointer.
    EXPECT_TRUE(game::FadeInAnimatinoScript::fadeFlag);
    // The button is down for one frame and up again before the wait, so the game gets a single
    // press and not one that lasts through the ride switch.
    hs::Input::SetVirtualButton("Ride", true);
    Frames(1);
    hs::Input::SetVirtualButton("Ride", false);
    Frames(100);  // the ride switch takes about 1.5 s
    // The controller comes back even when mounting failed, so callers check its ride flag
    // themselves.
    return c;
  }
  // Every reference field of the behaviour's registered fields that is unset, by name.
  static std::vector<std::string> UnsetReferences(hs::Component* component) {
    // Walks the fields that the registry lists for the component's own type, so a field added to
    // that list is covered without touching the tests. The component must not be null and its type
    // must be registered.
    std::vector<std::string> unset;
    const hs::TypeInfo* type = hs::Registry::Find(component->typeName());
    // The getters take an untyped pointer. The type's own cast produces it, because a base pointer
    // turned straight into void* may hold a different address than the derived object.
    void* self = type->cast(component);
    for (const hs::FieldInfo& field : type->fields) {
      // A static field belongs to the type and not to the component under test.
      if (field.isStatic) continue;
      const hs::Value v = field.get(self);
      // Only object references can be unset in this sense; numbers, flags and strings pass
      // whatever they hold.
      if (v.kind() == hs::Value::Kind::Object && v.isNull()) unset.push_back(field.name);
      if (v.kind() != hs::Value::Kind::List) continue;
      // A list without elements counts as unset, since there would be no element to find null
      // below.
      if (v.items().empty()) unset.push_back(field.name + " (empty)");
      // Each null element adds its own entry: a list holding one object and two nulls is reported
      // twice.
      for (const hs::Value& item : v.items())
        if (item.kind() == hs::Value::Kind::Object && item.isNull()) unset.push_back(field.name + " (a null element)");
    }
    return unset;
  }

 private:
  // Lent to the base fixture by address in SetUp. Members of a derived class are destroyed before
  // the base destructor runs, so the base must have finished with them by then.
  hs::InputSystem input_;
  hs::PhysicsSystem physics_;
};

TEST_F(SceneBuildTest, ScenesAreRegisteredInBuildOrder) {
  // Fatal, because the lookups below use the indexes 0 to 2.
  ASSERT_EQ(hs::SceneManager::sceneCountInBuildSettings(), 3);
  EXPECT_EQ(hs::SceneManager::NameOfBuildIndex(0), "SceneController");
  EXPECT_EQ(hs::SceneManager::NameOfBuildIndex(1), "Main_Scene");
  EXPECT_EQ(hs::SceneManager::NameOfBuildIndex(2), "Free_Ride_Scene");
}

// One expected object. Its name and active state are compared in every row, while tag and layer
// can be waived.
struct Named {
  const char* name;
  const char* tag;  // null: any tag
  int layer;        // -1: any layer
  bool active;      // active in the hierarchy once the scene has started
};

// Expects each row to match exactly one object of the active scene. A missing object ends this
// function at that row: later rows go unchecked, but the calling test carries on.
void ExpectObjects(const std::vector<Named>& rows) {
  for (const Named& row : rows) {
    SCOPED_TRACE(row.name);
    GameObject* object = nullptr;
    // The search does not stop at the first match, so that a second object of the same name is
    // noticed. The checks after the loop then use the last one found.
    for (const auto& o : hs::SceneManager::GetActiveScene()->objects())
      if (o->name() == row.name) {
        EXPECT_EQ(object, nullptr) << "the name is not unique";
        object = o.get();
      }
    ASSERT_NE(object, nullptr);
    if (row.tag) {
      EXPECT_EQ(object->tag(), row.tag);
    }
    // Layer 0 is a real expectation, as for Junctions, which is why a negative number stands for
    // "any".
    if (row.layer >= 0) {
      EXPECT_EQ(object->layer(), row.layer);
    }
    EXPECT_EQ(object->activeInHierarchy(), row.active);
  }
}

// Expected in both cities, so an object that only one of them has does not belong here. The six
// named roads each have a layer of their own, 11 to 16, and the Landmark_Road names use the same
// numbers; junctions and bays are tagged Road too but stay on layer 0.
const std::vector<Named> kCityObjects = {
    {"Player", "Player", -1, true},
    {"Bike", "Vehicle", -1, true},
    {"Skateboard", "Vehicle", -1, false},
    {"RideOnButton", nullptr, -1, false},  // hidden while the start menu shows
    {"StartMission", nullptr, -1, true},
    {"bikeAtPS", nullptr, -1, true},
    {"playerAtPS", nullptr, -1, true},
    {"cat1Col", nullptr, -1, true},
    {"cat2Col", nullptr, -1, true},
    {"cat3Col", nullptr, -1, true},
    {"cat4Col", nullptr, -1, true},
    {"Road_Harbour_Road", "Road", 11, true},
    {"Road_Market_Street", "Road", 12, true},
    {"Road_West_Way", "Road", 13, true},
    {"Road_Baker_Street", "Road", 14, true},
    {"Road_Central_Avenue", "Road", 15, true},
    {"Road_Park_Lane", "Road", 16, true},
    {"Junctions", "Road", 0, true},
    {"Bay_Old_Garage", "Road", 0, true},
    {"Footpath_B1_1", "Footpath", 0, true},
    {"Footpath_Outskirts", "Footpath", 0, true},
    {"Grass_B0_0", "Grass", 0, true},
    {"Grass_Outskirts", "Grass", 0, true},
    {"Park_Central_Park", "Grass", 0, true},
    {"Water", nullptr, -1, true},
    {"Sky", "SkyController", -1, true},
    {"MiniMapCamera", "MiniMapCamera", -1, true},
    {"MenuCamera", "MainCamera", -1, true},
    {"BikeCamera", nullptr, -1, false},
    {"BikeShopZone", nullptr, -1, true},
    {"PaintShopZone", nullptr, -1, true},
    {"HidingZone_Old_Garage", nullptr, -1, true},
    {"Landmark_Grass", nullptr, -1, true},
    {"Landmark_Footpath", nullptr, -1, true},
    {"Landmark_Park", nullptr, -1, true},
    {"Landmark_Road11", nullptr, -1, true},
    {"Landmark_Road12", nullptr, -1, true},
    {"Landmark_Road13", nullptr, -1, true},
    {"Landmark_Road14", nullptr, -1, true},
    {"Landmark_Road15", nullptr, -1, true},
    {"Landmark_Road16", nullptr, -1, true},
    {"Landmark_StopLineCat1", nullptr, -1, true},
    {"Landmark_StopLineCat2", nullptr, -1, true},
    {"Landmark_StopLineCat3", nullptr, -1, true},
    {"Landmark_StopLineCat4", nullptr, -1, true},
    {"Landmark_HidingZone", nullptr, -1, true},
    {"MenuPanel", nullptr, -1, true},
    {"TutorialPanel", nullptr, -1, false},
};

TEST_F(SceneBuildTest, CitiesHaveTheNamedObjectsTagsAndLayers) {
  for (const char* scene : {"Main_Scene", "Free_Ride_Scene"}) {
    SCOPED_TRACE(scene);
    Load(scene);
    ExpectObjects(kCityObjects);
    // The path also fixes the parent, which the table above does not check: a bar of that name
    // elsewhere would not count.
    GameObject* bar = GameObject::Find("PlayerHideProgressbar/UI ProgressBar");
    ASSERT_NE(bar, nullptr);
    EXPECT_NE(bar->GetComponent<hs::ProgressBar>(), nullptr);
    ASSERT_NE(GameObject::Find("GameCanvas/MenuPanel/PlayButton"), nullptr);
  }
}

TEST_F(SceneBuildTest, OnlyTheMissionCityHasTheEightRoutes) {
  Load("Main_Scene");
  for (const char* tag : {"PickupPoint", "EndPoint", "Customers"}) EXPECT_EQ(CountTagged(tag), 8) << tag;
  // Loading the free-ride city second also shows that the routes of the mission city do not linger
  // in the active scene.
  Load("Free_Ride_Scene");
  for (const char* tag : {"PickupPoint", "EndPoint", "Customers"}) EXPECT_EQ(CountTagged(tag), 0) << tag;
}

// The mission city's clock, score line and panels are the deliveries', in the play interface's
// and the panels' places of the drawing order; the free-ride city keeps its own.
TEST_F(SceneBuildTest, EachCityHasOneClockScoreLineAndScoreboardInItsDrawingPlace) {
  struct Row {
    const char* name;
    const char* missionParent;  // in the mission city
    const char* drawnBefore;    // a later sibling of the name's top element on the canvas
  };
  const std::vector<Row> rows = {
      {"Clock", "MissionInfo", "MiniMapPanel"},        {"Time", "TimeFrame", "MiniMapPanel"},
      {"CountDown", "CountDownFrame", "MiniMapPanel"}, {"InfoPanel", "MissionInfo", "MiniMapPanel"},
      {"ScorePanel", "MissionPanels", "CrashedPanel"},
  };
  for (const char* scene : {"Main_Scene", "Free_Ride_Scene"}) {
    SCOPED_TRACE(scene);
    Load(scene);
    // Wrapped in a string because comparing two character pointers would compare addresses and not
    // text.
    const bool missions = std::string(scene) == "Main_Scene";
    hs::Transform* canvas = Find("GameCanvas")->transform();
    for (const Row& row : rows) {
      SCOPED_TRACE(row.name);
      int count = 0;
      for (const auto& o : hs::SceneManager::GetActiveScene()->objects()) count += o->name() == row.name ? 1 : 0;
      // With exactly one match, the Find calls below cannot pick the wrong object.
      ASSERT_EQ(count, 1);
      hs::Transform* t = Find(row.name)->transform();
      if (missions) {
        EXPECT_TRUE(t->IsChildOf(Find(row.missionParent)->transform()));
      }
      // Sibling indexes compare only among children of one parent, so the climb stops at the
      // ancestor directly under the canvas. An element nested in MissionInfo is thus judged by the
      // place of its topmost ancestor. The element must lie under the canvas, as the climb has no
      // other end.
      hs::Transform* top = t;
      while (top->parent() != canvas) top = top->parent();
      // A lower index is drawn earlier and so lies beneath. The element named in drawnBefore is
      // not climbed from, so it has to be a direct child of the canvas itself.
      EXPECT_LT(top->GetSiblingIndex(), Find(row.drawnBefore)->transform()->GetSiblingIndex());
    }
    EXPECT_EQ(Find("MissionInfo") != nullptr, missions);
    EXPECT_EQ(Find("MissionPanels") != nullptr, missions);
    // The deliveries bring the shops' score panel to the mission city, the shops to free ride.
    EXPECT_NE(Find("ShopScorePanel"), nullptr);
  }
}

// The game controller and the pause menu show and hide the deliveries' objects.
TEST_F(SceneBuildTest, TheMissionCityWiresTheDeliveriesObjects) {
  Load("Main_Scene");
  GameObject* hub = Find("GameController");
  auto* c = hub->GetComponent<game::ComponentsController>();
  auto* g = hub->GetComponent<game::GamePlayController>();
  // Addresses are compared, so a second panel with the same look or name would not do. The two
  // controllers must also share one InfoPanel.
  EXPECT_EQ(c->scorePanel.get(), Find("ScorePanel"));
  EXPECT_EQ(c->deafultInfoPanel.get(), Find("InfoPanel"));
  EXPECT_EQ(g->defaulInfoPanel.get(), Find("InfoPanel"));
  EXPECT_EQ(g->timerText.get(), Find("Clock"));
  // The delivery can be carried by the bike or on foot, so each carrier needs a box under its own
  // transform.
  for (GameObject* carrier : {c->bike.get(), c->tpsPlayer.get()})
    EXPECT_NE(carrier->transform()->Find("PizzaBox"), nullptr) << carrier->name();
}

// The bike shop's page brings the profile's score panel along.
TEST_F(SceneBuildTest, TheBikeShopPanelOpensAndClosesTheShopScorePanel) {
  Load("Main_Scene");
  GameObject* shop = Find("BikeShopPanel");
  GameObject* score = Find("ShopScorePanel");
  ASSERT_TRUE(shop && score);
  EXPECT_FALSE(score->activeSelf());
  // Opening a second time catches a link that works only once. No frame runs in between, so the
  // score panel has to follow within SetActive itself.
  for (bool open : {true, false, true}) {
    shop->SetActive(open);
    EXPECT_EQ(score->activeInHierarchy(), open);
  }
}

TEST_F(SceneBuildTest, TheSelectionSceneHasItsButtonsAndOverlay) {
  Load("SceneController");
  ExpectObjects({{"SceneController", nullptr, -1, true},
                 {"MissionModeButton", nullptr, -1, true},
                 {"FreeRideButton", nullptr, -1, true},
                 {"LeaderboardButton", nullptr, -1, true},
                 {"LoadingPanel", nullptr, -1, true},
                 {"ProfileScorePanel", nullptr, -1, true},
                 {"Motorbike1", nullptr, -1, true}});
  EXPECT_NE(hs::FindObjectOfType<game::AudioManager>(), nullptr);
  auto* controller = Find("SceneController")->GetComponent<game::SceneController>();
  auto* loading = Find("LoadingPanel")->GetComponent<game::LoadingController>();
  // Fatal, since UnsetReferences uses its argument without checking it.
  ASSERT_TRUE(controller && loading);
  EXPECT_TRUE(UnsetReferences(controller).empty());
  EXPECT_TRUE(UnsetReferences(loading).empty());
  auto* profile = Find("ProfileScorePanel")->GetComponent<game::SceneControllerUI>();
  ASSERT_NE(profile, nullptr);
  EXPECT_TRUE(UnsetReferences(profile).empty());
  // Nothing in this test stores any progress, so the profile has to show the first level.
  EXPECT_EQ(profile->level->text(), "Level: 1");
}

TEST_F(SceneBuildTest, EveryReferenceTheBehavioursDocumentIsSet) {
  for (const char* scene : {"Main_Scene", "Free_Ride_Scene"}) {
    SCOPED_TRACE(scene);
    Load(scene);
    GameObject* hub = Find("GameController");
    ASSERT_NE(hub, nullptr);
    // Collected anew for each scene, because a load replaces the city's objects and pointers from
    // the previous pass would be stale.
    std::vector<hs::Component*> behaviours = {
        hub->GetComponent<game::ComponentsController>(), hub->GetComponent<game::GamePlayController>(),
        hub->GetComponent<game::CrashAndReward>(), Find("PlayerCamera")->GetComponent<game::FreeLookCam>(),
        Find("TutorialPanel")->GetComponent<game::TutorialPanelController>(),
        // Kept across loads: it has moved out of the city's own objects.
        hs::FindObjectOfType<game::AudioManager>()};
    for (hs::Component* b : behaviours) {
      ASSERT_NE(b, nullptr);
      const std::vector<std::string> unset = UnsetReferences(b);
      // The message lists all the unset fields at once, so one run shows everything that a
      // behaviour lacks.
      EXPECT_TRUE(unset.empty()) << b->typeName() << " leaves unset: " << ::testing::PrintToString(unset);
    }
  }
}

TEST_F(SceneBuildTest, ACityStartsInTheMenuOnFootAndPlayOpensTheTutorial) {
  Load("Main_Scene");
  auto* c = Find("GameController")->GetComponent<game::ComponentsController>();
  EXPECT_FALSE(game::ComponentsController::isGameRunning);
  EXPECT_TRUE(c->menuPanel->activeInHierarchy());
  EXPECT_TRUE(c->menuCamera->activeInHierarchy());
  EXPECT_FALSE(c->ride);
  EXPECT_TRUE(c->tpsPlayer->activeInHierarchy());
  EXPECT_FALSE(c->bikeCamera->activeInHierarchy());
  // Going through the button, and not calling Play, also tests that the scene has connected the
  // two. The panel and the running flag are checked before any frame, so the click must change
  // them directly.
  ASSERT_TRUE(GameObject::Find("GameCanvas/MenuPanel/PlayButton")->GetComponent<hs::Button>()->Click());
  EXPECT_TRUE(game::ComponentsController::isGameRunning);
  EXPECT_FALSE(c->menuPanel->activeInHierarchy());
  EXPECT_TRUE(c->tPanelParent->activeInHierarchy());
  // The pause is looked for one frame after the tutorial panel opens, not straight after the
  // click.
  Frames(1);
  EXPECT_EQ(hs::Time::timeScale(), 0.f);
}

TEST_F(SceneBuildTest, ThePlayerStartsInTheBikesRideOnZoneAndCanMount) {
  Load("Main_Scene");
  // Mount only presses the ride button and does not move anyone, so it can succeed only if the
  // starting positions already allow the ride.
  auto* c = Mount();
  EXPECT_TRUE(c->ride);
  EXPECT_EQ(game::ComponentsController::vehicle.get(), c->bike.get());
  EXPECT_TRUE(c->bikeCamera->activeInHierarchy());
}

TEST_F(SceneBuildTest, TheCitysBikeIsTheBuiltBikeWithItsCameraAndDashboard) {
  for (const char* scene : {"Main_Scene", "Free_Ride_Scene"}) {
    SCOPED_TRACE(scene);
    Load(scene);
    auto* c = Find("GameController")->GetComponent<game::ComponentsController>();
    auto* bike = c->bike->GetComponent<game::BikeControl>();
    ASSERT_NE(bike, nullptr);
    EXPECT_NE(bike->bikePanel.get(), nullptr);
    EXPECT_FALSE(bike->bikePanel->activeSelf());
    // The rider that the controller refers to must be the one inside this bike, at exactly this
    // path.
    EXPECT_EQ(c->bikePlayer->transform(), c->bike->transform()->Find("MainBody/BikePlayer"));
    auto* camera = c->bikeCamera->GetComponent<game::BikeCamera>();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->target.get(), c->bike->transform());
    EXPECT_FALSE(c->bikeCamera->GetComponent<hs::CameraRig>()->isEnabled());
    const game::BikeUIClass& ui = camera->BikeUI;
    EXPECT_TRUE(ui.tachometerNeedle && ui.speedText && ui.GearText);
    // One nitro bar is reached by two references, the camera's and the controller's. If they
    // differed, one side would update a bar that the other does not know.
    EXPECT_EQ(ui.barShiftGUI->gameObject(), c->nitroBar.get());
    // The gauges have to hang under bikeUI, so that switching that one object off hides them all.
    for (auto* element : {ui.tachometerNeedle->transform(), ui.speedText->transform(), ui.GearText->transform()})
      EXPECT_TRUE(element->IsChildOf(c->bikeUI->transform()));
  }
}

// Pressing an on-screen riding control hands the bike to the touch layout and drives it;
// releasing the last one held hands it back to the keys.
TEST_F(SceneBuildTest, TheOnScreenRidingControlsDriveTheBikeWhileHeld) {
  using Bike = game::BikeControl;
  // The control is named without its side, so that a row serves both "RightBrake" and "LeftBrake".
  // The readers capture nothing and can therefore be plain function pointers. Flags are read as 1
  // or 0 so that each row compares as a float; braking and steering left are negative.
  struct Row {
    const char* control;
    float (*read)(const Bike&);
    float held;
  };
  const std::vector<Row> rows = {
      {"Accelerate", [](const Bike& b) { return b.accelFwd; }, 1},
      {"Brake", [](const Bike& b) { return b.accelBack; }, -1},
      {"HandBrake", [](const Bike& b) { return b.brake ? 1.f : 0.f; }, 1},
      {"Nitro", [](const Bike& b) { return b.shift ? 1.f : 0.f; }, 1},
      {"SteerLeft", [](const Bike& b) { return b.steerAmount; }, -1},
      {"SteerRight", [](const Bike& b) { return b.steerAmount; }, 1},
  };
  Load("Main_Scene");
  auto* c = Mount();
  ASSERT_TRUE(c->ride);
  auto* bike = c->bike->GetComponent<Bike>();
  // Two sides with six controls each make twelve presses. A control that exists on one side only
  // fails at the lookup.
  for (const char* side : {"Right", "Left"})
    for (const Row& row : rows) {
      const std::string name = std::string(side) + row.control;
      SCOPED_TRACE(name);
      GameObject* control = Find(name);
      ASSERT_NE(control, nullptr);
      auto* trigger = control->GetComponent<hs::EventTrigger>();
      // The event goes straight to the trigger and no frame runs before the reads, so they see
      // what the handler wrote and not a value smoothed over time.
      trigger->OnPointerDown({});
      EXPECT_EQ(bike->controlMode, game::ControlMode::touch);
      EXPECT_EQ(row.read(*bike), row.held);
      trigger->OnPointerUp({});
      EXPECT_EQ(row.read(*bike), 0.f);
      // Each control is let go before the next is pressed, so every release here is that of the
      // last one held.
      EXPECT_EQ(bike->controlMode, game::ControlMode::simple);
    }
  // This press is not released: the bike has to pick up speed over 50 frames, which is one second.
  Find("RightAccelerate")->GetComponent<hs::EventTrigger>()->OnPointerDown({});
  Frames(50);
  EXPECT_GT(bike->speed, 5.f);
}

TEST_F(SceneBuildTest, GroundIsLaidInTilesOfAtMostFortyMetres) {
  Load("Main_Scene");
  int tiles = 0;
  for (const auto& object : hs::SceneManager::GetActiveScene()->objects()) {
    // The three ground tags select what is measured; boxes on buildings, zones and vehicles may be
    // larger.
    if (!object->CompareTag("Road") && !object->CompareTag("Footpath") && !object->CompareTag("Grass")) continue;
    // One ground object can carry several boxes, so tiles are counted by collider and not by
    // object. Height is left unlimited.
    for (hs::BoxCollider* box : object->GetComponents<hs::BoxCollider>()) {
      SCOPED_TRACE(object->name());
      EXPECT_LE(box->size().x, 40.f);
      EXPECT_LE(box->size().z, 40.f);
      ++tiles;
    }
  }
  // Fails if the tags or colliders are missing, in which case the loop would have had nothing to
  // measure.
  EXPECT_GT(tiles, 400);
}

}  // namespace
}  // namespace scenes
