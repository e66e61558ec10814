#pragma once

#include "base/GameNamespace.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/EventArgs.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Registry.h"

namespace hs::game {

class AudioManager;
class PointAndCoinSystem;

// A pickup or end point of a route. Notices the player arriving, moves the mission from offering
// to delivering at a pickup point and back at an end point, and after a delivery pays the reward,
// stores skill, rank and level number, reports the achievement and the leaderboard score and
// saves the profile to the cloud.
class MissionStatusController : public Behaviour {
  HS_COMPONENT(MissionStatusController)

 public:
  // Raised when a mission starts at a pickup point; the sender is that point.
  static inline Event<void(Object*, const EventArgs&)> OnMissionStartEvent;
  // Raised when the pizza is delivered at an end point; the sender is that point.
  static inline Event<void(Object*, const EventArgs&)> OnMissionCompleteEvent;

  Ref<PointAndCoinSystem> pointAndCoinSystem;
  Ref<AudioManager> aManager;

  void Awake() override;
  void OnTriggerEnter(Collider* other) override;
  void OnTriggerStay(Collider* other) override;

  // 1: the player is at a pickup point; 2: at an end point. Acts only as the next mission step.
  void checkMissionStatus(int status);
  // The reward step of a delivery.
  void FetchAndUpdatePlayerDate();
  // Reports the achievement of the skill band that holds the stored skill total.
  void AchievementUnlocker();
  // Stored profile into the cloud copy, the skill total to the leaderboard, then a cloud save.
  static void SaveScore();

  static void Describe(TypeBuilder<MissionStatusController>& b);

 private:
  void OnContact(Collider* other);
  void StartDelivery();
  void CompleteDelivery();
  void PlaySound(const char* name);
};

}  // namespace hs::game
