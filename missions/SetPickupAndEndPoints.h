#pragma once
#include <array>
#include <string>
#include <vector>

#include "base/GameNamespace.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/EventArgs.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Registry.h"

namespace hs::game {

// The mission keeper of the city scene. Owns the delivery routes (pickup point, end point,
// customer and countdown time sharing a route index), offers up to two pickup points at a time
// and opens the started route. It is also the profile keeper: it creates the missing profile
// values and reconciles the stored profile with the cloud copy whenever either may have changed.
class SetPickupAndEndPoints : public Behaviour {
  HS_COMPONENT(SetPickupAndEndPoints)

 public:
  static constexpr int kRouteTimes = 8;
  static inline const std::string kPreviousMissionKey = "previousMission";

  // 0: no mission running, the player may pick up; 1: a delivery is running.
  static inline int missionStatus = 0;
  // Name of the pickup point where the running mission started.
  static inline std::string startedPoint;
  // The running mission's countdown time has been handed to the countdown.
  static inline bool timeAssign = false;
  // Raised after every profile reconciliation; the sender is the keeper.
  static inline Event<void(Object*, const EventArgs&)> OnDataUpdate;

  std::vector<Ref<GameObject>> endPoints;
  std::vector<Ref<GameObject>> picupPoints;
  std::vector<Ref<GameObject>> customers;
  // Countdown seconds per route index.
  std::array<int, kRouteTimes> countDownTimes{200, 200, 210, 210, 200, 250, 210, 250};
  Ref<GameObject> picupPoint_1;
  Ref<GameObject> picupPoint_2;
  Ref<GameObject> endPoint_1;
  Ref<GameObject> endPoint_2;

  void Start() override;

  // Offers a fresh pair of pickup points and resets the mission state.
  void StartMission();
  // Reconciles the stored profile with the cloud copy, saves, then raises OnDataUpdate.
  void CheckStoredAndCloudData();
  void OnDataLoaded();
  void OnMissionStarted(Object* sender, const EventArgs& e);
  void OnMissionFinished();
  void OnMissionFailed();

  static void Describe(TypeBuilder<SetPickupAndEndPoints>& b);

 private:
  void CreateStoredProfile();
  void TakeStoredShopData();
  void SubscribeToProfileChanges();
  void FindRoutes();
  void DisableStartAndPickPoint();
  // Pickup index drawn from [0, max), stepping over the previous mission's route.
  int DrawRoute(int max, int previous) const;
  void OfferRoute(int route, Ref<GameObject>& pickup, Ref<GameObject>& end);
  void AddEnableComponents(GameObject* point, bool enable);
  void OpenRoute(int route);
  void CloseRoute(int route);
  void TakeCloudProfile();
  void GiveStoredProfile();
  void CheckShopData();
  std::string RankGenerator(int skillPoint) const;
  // The routes that have all three objects and a countdown time.
  int RouteCount() const;
};

}  // namespace hs::game
