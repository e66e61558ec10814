#pragma once

#include "base/GameNamespace.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/EventArgs.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Registry.h"

namespace hs {
class Collider;
class Rigidbody;
}  // namespace hs

namespace hs::game {

// The paint shop's place in the city, on the object that carries its trigger volume: offers the
// open button while the bike is ridden inside, opens and closes the shop and holds the bike
// still (kinematic) while the shop is open.
class PaintShopEnabler : public Behaviour {
  HS_COMPONENT(PaintShopEnabler)

 public:
  // Raised when the shop opens, with the enabler as sender.
  static inline Event<void(Object*, const EventArgs&)> OnPaintShopEnable;

  Ref<GameObject> tpsObject;  // the walking player: while shown, the shop is not offered
  Ref<GameObject> bikeObject;
  Ref<GameObject> audioPanel;  // the settings panel: while open, the shop is not offered
  Ref<GameObject> paintShopModel;
  Ref<GameObject> paintShop;
  Ref<GameObject> paintShopOpenButton;
  Ref<GameObject> shopeScorePanels;
  Ref<GameObject> settingButton;
  Ref<Rigidbody> bikeRB;  // fetched from bikeObject at start

  void Start() override;
  void OnTriggerStay(Collider* other) override;
  void OnTriggerExit(Collider* other) override;

  void EnablePaintShop();
  void ClosePaintShop();

  static void Describe(TypeBuilder<PaintShopEnabler>& b);
};

}  // namespace hs::game
