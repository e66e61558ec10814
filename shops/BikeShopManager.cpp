/*
 * Offers a shop's open button while the bike is ridden inside a trigger volume, switches the
 * shop's objects on and off, and sells nitro charges for stored money. Physics steps record the
 * time of the last offer, and each frame compares that time with the clock to withdraw a stale
 * button. A purchase writes the money and the count first, then tells listeners, and its result
 * becomes the status message. The message's busy flag is shared by the printing routine and the
 * disabling code.
 */
#include "shops/BikeShopManager.h"

#include "base/Constants.h"
#include "base/NitroCharges.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/Time.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "profile/CloudVariables.h"
#include "shops/ShopStatusLine.h"

namespace hs::game {

namespace {

void SetActive(const Ref<GameObject>& object, bool active) { object->SetActive(active); }

bool IsActive(const Ref<GameObject>& object) { return object->activeInHierarchy(); }

void SetFace(const Ref<Button>& button, const std::shared_ptr<Sprite>& face) { button->image()->SetSprite(face); }

}  // namespace

void BikeShopManager::Start() {
  SetActive(bikeShopPanel, false);
  SetActive(bikeShopModel, false);
  SetActive(bikeShopOpenButton, false);
  ButtonInitialization();
  // Set once, from the same constant that Purchase charges, so label and cost agree.
  nitroPrice->SetText(std::to_string(Constants::nitroPrice));
}

// The zone is switched off while a delivery runs, which stops a message's routine half-way;
// without this its busy flag would stay set and drop every later message.
void BikeShopManager::OnDisable() {
  if (isRoutineRuning) ShopStatusLine::Clear(shopingStatusText, isRoutineRuning);
  // A closed zone offers nothing; its object may be going with the scene.
  if (bikeShopOpenButton) SetActive(bikeShopOpenButton, false);
}

void BikeShopManager::Update() {
  // An offer made at 10.0 s still shows at 10.25 s and goes on the first frame after that.
  if (IsActive(bikeShopOpenButton) && Time::time() - lastOffer_ > kOfferHoldSeconds)
    SetActive(bikeShopOpenButton, false);
}

void BikeShopManager::ButtonInitialization() {
  // Capturing i by value gives each tab its own index; a reference would dangle once the loop
  // ends.
  for (int i = 0; i < kCategoryCount; ++i) catagoryButtons[i]->AddListener([this, i] { PanelSelector(i); }, this);
}

void BikeShopManager::OnTriggerStay(Collider* other) {
  // Returning early does not hide a button already shown: it stops renewing lastOffer_, and Update
  // then hides it.
  if (!other->CompareTag("Vehicle") || IsActive(tpsObject) || IsActive(audioPanel)) return;
  SetActive(bikeShopOpenButton, true);
  lastOffer_ = Time::time();
}

void BikeShopManager::OnTriggerExit(Collider*) { SetActive(bikeShopOpenButton, false); }

void BikeShopManager::EnableBikeShop() {
  SetActive(bikeShopModel, true);
  SetActive(settingButton, false);
  SetActive(bikeShopPanel, true);
  SetActive(shopeScorePanel, true);
  // Read again at each opening, since the count is stored outside this class.
  currentNitroValue->SetText(NitroCharges::Text());
  PanelSelector(0);
}

void BikeShopManager::DiableBikeShop() {
  SetActive(bikeShopPanel, false);
  SetActive(bikeShopModel, false);
  SetActive(settingButton, true);
  SetActive(shopeScorePanel, false);
}

void BikeShopManager::PanelSelector(int caseValue) {
  // Any value other than 1 or 2 selects the nitro tab, so exactly one panel is shown.
  const int selected = caseValue == 1 || caseValue == 2 ? caseValue : 0;
  SetActive(nitroPanel, selected == 0);
  SetActive(acceleratorPanel, selected == 1);
  SetActive(breakPanel, selected == 2);
  for (int i = 0; i < kCategoryCount; ++i)
    SetFace(catagoryButtons[i], i == selected ? buttonSelectSprite : buttonNonselectSprite);
}

// Purchase runs before the routine starts, so a press while a message shows can still buy; only
// its message is dropped.
void BikeShopManager::BuyNitro() { StartRoutine(PrintShopingStatus(Purchase())); }

// Both refusals come before the first write, so a refused purchase changes nothing. Money equal to
// the price is enough: at a price of 100, a stored 100 buys one charge and leaves 0.
std::string BikeShopManager::Purchase() {
  const int held = NitroCharges::Count();
  if (held >= kMaximumNitro) return Constants::nitroMaxStatus;
  const int money = Prefs::GetInt(Constants::amountKey, 0);
  if (money < Constants::nitroPrice) return Constants::nitroFailStatus;
  Prefs::SetInt(Constants::amountKey, money - Constants::nitroPrice);
  // A negative stored count starts again from one charge.
  const int count = held < 0 ? 1 : held + 1;
  // The cloud copy's text and the stored count (through its one writer) always agree.
  CloudVariables::NitroValue = std::to_string(count);
  NitroCharges::Set(count);
  currentNitroValue->SetText(NitroCharges::Text());
  // Raised after the money and the count are stored, so listeners that read them see the new
  // values.
  OnBikeShopDataUpdate.Raise();
  return Constants::nitroSuccessfullStatus;
}

Routine BikeShopManager::PrintShopingStatus(std::string status) {
  // The flag is passed by reference and is the one OnDisable tests to find a message cut short.
  return ShopStatusLine::Print(shopingStatusText, isRoutineRuning, std::move(status), kStatusSeconds);
}

void BikeShopManager::Describe(TypeBuilder<BikeShopManager>& b) {
  using T = BikeShopManager;
  // A static event inherited from BikeShopManagerEvents, so it is passed directly instead of
  // through a member pointer.
  b.EventField("OnBikeShopDataUpdate", OnBikeShopDataUpdate);
  b.Field("bikeRighidBody", &T::bikeRighidBody);
  b.Field("tpsObject", &T::tpsObject);
  b.Field("bikeShopModel", &T::bikeShopModel);
  b.Field("shopeScorePanel", &T::shopeScorePanel);
  b.Field("bikeShopPanel", &T::bikeShopPanel);
  b.Field("nitroPanel", &T::nitroPanel);
  b.Field("acceleratorPanel", &T::acceleratorPanel);
  b.Field("breakPanel", &T::breakPanel);
  b.Field("audioPanel", &T::audioPanel);
  b.Field("bikeShopOpenButton", &T::bikeShopOpenButton);
  b.Field("settingButton", &T::settingButton);
  b.Field("catagoryButtons", &T::catagoryButtons);
  b.Field("buttonSelectSprite", &T::buttonSelectSprite);
  b.Field("buttonNonselectSprite", &T::buttonNonselectSprite);
  b.Field("nitroPrice", &T::nitroPrice);
  b.Field("currentNitroValue", &T::currentNitroValue);
  b.Field("shopingStatusText", &T::shopingStatusText);
  b.Field("isRoutineRuning", &T::isRoutineRuning);
  b.Op("EnableBikeShop", &T::EnableBikeShop);
  b.Op("DiableBikeShop", &T::DiableBikeShop);
  b.Op("BuyNitro", &T::BuyNitro);
}

HS_REGISTER(BikeShopManager);

}  // namespace hs::game
