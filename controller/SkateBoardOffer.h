#pragma once

#include "base/GameNamespace.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Registry.h"

namespace hs::game {

class ComponentsController;

// Offers the skateboard where it stands, as the parked bike is offered: the stand is a board
// lying on the ground; a walking player within reach of it gets the skate button, which steps
// on the board there. On the board the same button steps off, and the stand lies where the
// player stepped off, ready to be taken again.
class SkateBoardOffer : public Behaviour {
  HS_COMPONENT(SkateBoardOffer)

 public:
  Ref<ComponentsController> controller;
  Ref<GameObject> stand;
  Ref<GameObject> skateButton;
  // The board's trailing camera: it leaves the board when it first starts, so it is shown and
  // hidden with the ride here.
  Ref<GameObject> skateCamera;
  // How near the walking player must be to the stand, in metres.
  float reach = 2.0f;

  void Update() override;
  // The skate button.
  void Skate();

  static void Describe(TypeBuilder<SkateBoardOffer>& b);

 private:
  bool WalkerInReach() const;
  bool PanelShows() const;
};

}  // namespace hs::game
