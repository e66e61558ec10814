/*
 * Shows the paint shop's open button while a collider tagged "Vehicle" is inside the trigger
 * volume, and opens and closes the shop. EnablePaintShop raises OnPaintShopEnable, which PaintShop
 * answers by refreshing its catalogue, then shows the page and makes the bike kinematic;
 * ClosePaintShop undoes this. Start must have run before either, because it fetches the body that
 * both of them switch.
 */
#include "shops/PaintShopEnabler.h"

#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace hs::game {

namespace {

void SetActive(const Ref<GameObject>& object, bool active) { object->SetActive(active); }

bool IsActive(const Ref<GameObject>& object) { return object->activeInHierarchy(); }

}  // namespace

void PaintShopEnabler::Start() {
  bikeRB = bikeObject->GetComponent<Rigidbody>();
  SetActive(paintShop, false);
  SetActive(paintShopModel, false);
  SetActive(paintShopOpenButton, false);
}

void PaintShopEnabler::OnTriggerStay(Collider* other) {
  if (!other->CompareTag("Vehicle") || IsActive(tpsObject) || IsActive(audioPanel)) return;
  SetActive(paintShopOpenButton, true);
}

// Not filtered by tag, unlike OnTriggerStay: any collider that leaves hides the button until a
// vehicle inside offers it again.
void PaintShopEnabler::OnTriggerExit(Collider*) { SetActive(paintShopOpenButton, false); }

void PaintShopEnabler::EnablePaintShop() {
  SetActive(paintShopModel, true);
  // The catalogue refreshes and the standard tab is selected while the shop's page is still hidden.
  OnPaintShopEnable.Raise(this, EventArgs::Empty);
  SetActive(paintShop, true);
  SetActive(settingButton, false);
  SetActive(shopeScorePanels, true);
  // A kinematic body is not moved by forces or gravity, so the bike stays put until ClosePaintShop
  // releases it.
  bikeRB->SetIsKinematic(true);
}

void PaintShopEnabler::ClosePaintShop() {
  bikeRB->SetIsKinematic(false);
  SetActive(shopeScorePanels, false);
  SetActive(settingButton, true);
  SetActive(paintShop, false);
  SetActive(paintShopModel, false);
  // While the bike is still inside the volume, the next physics step offers the button again.
  SetActive(paintShopOpenButton, false);
}

void PaintShopEnabler::Describe(TypeBuilder<PaintShopEnabler>& b) {
  using T = PaintShopEnabler;
  b.EventField("OnPaintShopEnable", OnPaintShopEnable);
  b.Field("tpsObject", &T::tpsObject);
  b.Field("bikeObject", &T::bikeObject);
  b.Field("audioPanel", &T::audioPanel);
  b.Field("paintShopModel", &T::paintShopModel);
  b.Field("paintShop", &T::paintShop);
  b.Field("paintShopOpenButton", &T::paintShopOpenButton);
  b.Field("shopeScorePanels", &T::shopeScorePanels);
  b.Field("settingButton", &T::settingButton);
  b.Field("bikeRB", &T::bikeRB);
  b.Op("EnablePaintShop", &T::EnablePaintShop);
  b.Op("ClosePaintShop", &T::ClosePaintShop);
}

HS_REGISTER(PaintShopEnabler);

}  // namespace hs::game
