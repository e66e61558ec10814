#pragma once
#include <functional>

#include "base/GameNamespace.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"

namespace hs::game {

// The game controller's static events and shared fields. They live below every subsystem so that
// a subsystem can listen to the hub without including it; ComponentsController derives from this
// class, so ComponentsController::OnResetEvent names the same event.
class ComponentsControllerEvents {
 public:
  using LoadDataEventHandler = void();
  using ResetDelegate = void();
  using MissionFailedOrSuccessEvent = void();
  using PlayerCrashedEvent = void();
  using MissionFailedEvent = void();
  using ShowAdEvent = void();

  static inline Event<ResetDelegate> OnResetEvent;
  static inline Event<MissionFailedOrSuccessEvent> OnMissionFailedOrSuccessEvent;
  static inline Event<PlayerCrashedEvent> OnPlayerCrashedEvent;
  static inline Event<MissionFailedEvent> OnMissionFailedEvent;
  static inline Event<ShowAdEvent> OnShowAdEvent;

  // OnNitroValueChanged is reached only through these two; only the hub raises it.
  static SubscriptionId AddOnNitroValueChanged(const Object* owner, std::function<LoadDataEventHandler> handler) {
    return OnNitroValueChanged.Subscribe(owner, std::move(handler));
  }
  static void RemoveOnNitroValueChanged(SubscriptionId id) { OnNitroValueChanged.Unsubscribe(id); }

  static inline bool isGameRunning = false;
  static inline Ref<GameObject> vehicle;
  static inline bool isWaterRefreshed = false;

 protected:
  static inline Event<LoadDataEventHandler> OnNitroValueChanged;
};

}  // namespace hs::game
