#pragma once
#include <string>

#include "base/GameNamespace.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Registry.h"

namespace hs::game {

class ComponentsController;

// The crash counter and the crash panel. Crashes are counted only while a delivery runs; the
// second one stops the game time on the panel (go on or give up), or fails the delivery when no
// time is left. Every mission pause clears the counter.
class CrashAndReward : public Behaviour {
  HS_COMPONENT(CrashAndReward)

 public:
  using PlayerMaximumCrashedEvent = void(const std::string& reason, bool offRoadStatus, bool policeCaughtStatus,
                                         bool timiLimitStatus);
  // Raised when the player gives up at the crash panel.
  static inline Event<PlayerMaximumCrashedEvent> OnPlayerMaximumCrashedEvent;

  Ref<GameObject> crashedPanel;
  Ref<GameObject> minimap;
  Ref<GameObject> settingbutton;
  Ref<ComponentsController> componentsController;
  int crashedCounter = 0;

  void Start() override;

  void OnPlayerCrashed();
  void OnCrashedCounterReseted();
  // The crash panel's go-on and give-up buttons.
  void ResetGameLikeNormal();
  void SkipRetry();

  static void Describe(TypeBuilder<CrashAndReward>& b);

 private:
  void ShowCrashedPanel();
};

}  // namespace hs::game
