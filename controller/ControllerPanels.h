#pragma once
#include "base/GameNamespace.h"

namespace hs::game {

class ComponentsController;

// The game controller's panels: what the start leaves hidden, settings and tutorial, the restart
// and score panels with the controls remembered while they show, and the shop zones.
class ControllerPanels {
 public:
  explicit ControllerPanels(ComponentsController& controller) : c_(controller) {}

  // The play interface, the overlays, the outcome panels and the nitro controls start hidden.
  void HideAtStart();
  // Hides the start menu and shows the play interface.
  void ShowPlayInterface();
  void EnableSettingsPanel();
  void EnableTutorial();
  void PanelHandler();
  void EnableControllerPanels();
  void CloseReStartPannel();
  void CloseScorePanel();
  // Shows or hides both shop zones with their triggers; an opened trigger is a trigger again.
  void SetShopZonesOpen(bool open);
  // The failure reason is read before any ad: the ad asked for while the restart panel shows
  // is asked for again when the panel closes.
  void HoldAdUntilRestartPanelCloses() { adHeld_ = true; }

 private:
  void ClearReasons();

  bool adHeld_ = false;
  ComponentsController& c_;
};

}  // namespace hs::game
