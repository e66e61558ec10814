#pragma once
#include "base/GameNamespace.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Routine.h"

namespace hs {
class Transform;
class GameObject;
}  // namespace hs

namespace hs::game {

class ComponentsController;

// The game controller's ride modes: getting on and off the bike and the skateboard behind the
// ride-switch fade, the swaps of models, cameras, panels and bodies, where the police and the
// minimap look, and the fixed places of a police catch. Its routines run on the controller.
class RideSwitch {
 public:
  explicit RideSwitch(ComponentsController& controller) : c_(controller) {}

  // Records the places the bike, the player and the skateboard are put back to.
  void VehicleInitialization();
  // After a police catch: the bike and the player to their fixed places.
  void BikaAndPlayerAtPS();
  // The starting mode from the ride flags (on foot).
  void SetUpStartMode();
  // Freezes the bike and takes its controller off before a switch.
  void StopBikeForSwitch();

  void enableVehicle(bool enable);
  void enablePlayer(bool enable);
  void enableSkateBoard(bool enable);
  // The forced getting-off of a crash.
  void activatePlayer(bool enable);

  // The ride switch itself, about a second after an accepted press.
  Routine FadeImage();

  // Stepping on the skateboard where the scene has put it, and off it beside the board, which
  // the walking player then carries. The skateboard flag is already set or cleared.
  void SkateBoardOn();
  void SkateBoardOff();

 private:
  Routine EnableBike(bool enable);
  Routine BikeController();
  Routine EnablePlayer(bool enable);
  void SetPoliceAndMinimapTarget(Transform* target);
  void SetMinimapTarget(Transform* target);
  void HangMinimap(const Ref<GameObject>& holder);
  void ShowPlayerIcons();
  bool NoPanelRemembered() const;
  // Presses are taken again once the swap has settled.
  Routine SkateBoardSettle();

  ComponentsController& c_;
};

}  // namespace hs::game
