#pragma once
#include "base/GameNamespace.h"

namespace hs::game {

class ComponentsController;

// The game controller's nitro display: the nitro buttons and meter, the count text and the cloud
// copy of the count, all taken from the stored count.
class NitroDisplay {
 public:
  explicit NitroDisplay(ComponentsController& controller) : c_(controller) {}

  // Shows the buttons and meter only while a charge is stored; copies the count to the text and
  // to the cloud copy.
  void Refresh();
  // The same on screen only: for every change of the stored count, whoever made it (a profile
  // reconciliation at scene start, a cloud load), without touching the cloud copy.
  void ShowCount();

 private:
  ComponentsController& c_;
};

}  // namespace hs::game
