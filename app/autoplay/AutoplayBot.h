#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>
#include "base/GameNamespace.h"

#include "app/autoplay/AutoplayPlayer.h"
#include "app/autoplay/BikePilot.h"
#include "app/autoplay/PanelButtons.h"
#include "app/autoplay/RoadPlanner.h"
#include "app/autoplay/StuckRider.h"
#include "platform/math/Vector3.h"
#include "platform/runtime/Ref.h"

namespace hs {
class GameObject;
class Transform;
}  // namespace hs

namespace hs::game {
class BikeControl;
class ComponentsController;
class CrashAndReward;
class IndividualLightController;
class PoliceCarController;
class SetPickupAndEndPoints;
}  // namespace hs::game

namespace autoplay {

// Plays the mission city as a player would, only through the player's inputs: it clicks the
// on-screen buttons of the menu, the tutorial and the outcome panels, walks to the bike with the
// axes, presses "Ride", picks one of the offered pickup points, rides there and on to the
// customer along the streets, and gets back on after a crash or a catch. Wanted, it rides to the
// nearest hiding zone and waits there until the wanted level clears, without stopping for the
// police, and keeps to the rules for the rest of that delivery. Called once before every frame;
// it reads the scene and sets the input that frame will read.
class AutoplayBot final : public AutoplayPlayer {
 public:
  struct Options {
    bool lawless = false;  // ignore red lights and one-way streets
  };

  explicit AutoplayBot(const Options& options);

  bool Attach() override;
  void BeforeFrame() override;
  void RequestReload() override { reloadWanted_ = true; }
  bool reloadPending() const override { return reloadWanted_; }
  std::string Status() const override;

 private:
  enum class Goal { None, Pickup, Delivery, Hiding };

  void WalkToBike();
  void Ride();
  void Stand();
  hs::GameObject* ChooseGoal();
  hs::GameObject* ChoosePickup();
  hs::GameObject* NearestHidingZone() const;
  hs::GameObject* DeliveryPoint() const;
  void Replan(hs::GameObject* goal);
  float StopDistance(const BikePilot::Sight& sight);
  float RedLightAhead(const BikePilot::Sight& sight);
  float CarAhead(const BikePilot::Sight& sight) const;
  static bool Wanted();
  // Wanted with a police car close.
  bool Chased(const hs::Vector3& from) const;
  bool RidesLawfully() const;
  // Notes a hide that cleared the wanted level, and forgets it when the delivery is over.
  void NoteHides();
  // Metres to the right of its line (negative: left) that the bike rides to pass a police car.
  float DodgeOffset(const BikePilot::Sight& sight) const;
  // Metres to the nearest police car out on a chase; far when none is.
  float NearestPolice(const hs::Vector3& from) const;
  // Backs off a wall or a car it is stuck against, and rights a fallen bike with the reset button.
  bool Unstick(const BikePilot::Sight& sight, float wanted);
  void PressOnce(const std::string& button);
  void ReleasePresses();

  Options options_;
  RoadPlanner planner_;
  BikePilot pilot_;
  hs::Ref<game::ComponentsController> controller_;
  hs::Ref<game::SetPickupAndEndPoints> missions_;
  hs::Ref<game::CrashAndReward> crashes_;
  hs::Ref<game::BikeControl> bike_;
  std::vector<hs::Ref<hs::Transform>> cars_;
  std::vector<hs::Ref<game::PoliceCarController>> police_;
  std::vector<hs::Ref<hs::GameObject>> hidingZones_;
  // One light head per category 1..4: the heads of a category change together.
  std::array<hs::Ref<game::IndividualLightController>, 5> lights_;

  hs::Ref<hs::GameObject> goal_;
  Goal goalKind_ = Goal::None;
  size_t nextStopLine_ = 0;
  std::vector<int> stopLines_;
  std::vector<std::string> pressed_;
  // Moments on the scene's clock, which starts again at every load: all of them go back to
  // their starting values when the bot attaches to a scene.
  struct Timers {
    double lastRidePress = -10;
    double fallenSince = -1;
    double carWaitSince = -1;
    double edgeUntil = -1;
  };
  PanelButtons panels_;
  Timers timers_;
  StuckRider stuck_{0.15f};  // a throttle above this is wanting to go
  bool runningRed_ = false;
  bool replan_ = false;
  bool reloadWanted_ = false;
  bool keyDown_ = false;
  bool hidden_ = false;  // has hidden from the police during this delivery
  uint64_t hideRaises_ = 0;
};

}  // namespace autoplay
