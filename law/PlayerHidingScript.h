#pragma once

#include "base/GameNamespace.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/EventArgs.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Registry.h"

namespace hs {
class ProgressBar;
}  // namespace hs

namespace hs::game {

// A hiding zone: a trigger in which a wanted rider who stays for the hide time clears the wanted
// level. While the rider is inside, the police hold back; leaving early lets the count fall back.
// The zone's marker shows from the first violation until the next reset.
class PlayerHidingScript : public Behaviour {
  HS_COMPONENT(PlayerHidingScript)

 public:
  using HideSuccessEvent = void();
  // Where every zone finds the one shared hide bar.
  static constexpr const char* kHideBarPath = "PlayerHideProgressbar/UI ProgressBar";

  Ref<ProgressBar> playerHidePB;
  // The zone's ground marker, shown while the player is wanted.
  Ref<GameObject> playerHouseGround;
  // Hide seconds counted so far; a new visit continues from what the fall-back left.
  int time = 0;
  bool isRoutineNotRuning = true;
  bool isNegProgRoutineRuning = false;
  RoutineHandle hidePositiveProg;
  RoutineHandle hideNegetiveProg;

  // Raised on a successful hide and on a rewarded revive.
  static inline Event<HideSuccessEvent> OnHideSuccessEvent;
  // The player is hiding; police cars hold back meanwhile.
  static inline bool isPlayerHided = false;

  void Awake() override;
  void Start() override;
  void OnTriggerEnter(Collider* other) override;
  void OnTriggerExit(Collider* other) override;

  void OntrafficCounterIncremented(Object* sender, const EventArgs& e);
  void OnMissionReseted();
  // A rewarded revive counts as a successful hide.
  void OnPlayerRevived();

  static void Describe(TypeBuilder<PlayerHidingScript>& b);

 private:
  Routine HidingPositiveProgress();
  Routine HideNegativeProgress();
  void ShowBar(bool shown);
  void SetBar(float value);
  float BarValue() const;
};

}  // namespace hs::game
