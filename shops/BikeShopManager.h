#pragma once
#include <array>
#include <memory>
#include <string>

#include "base/BikeShopManagerEvents.h"
#include "base/GameNamespace.h"
#include "base/NitroCharges.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Registry.h"
#include "platform/runtime/Routine.h"

namespace hs {
class Button;
class Collider;
class Rigidbody;
class Sprite;
class Text;
}  // namespace hs

namespace hs::game {

// The bike shop, on the object that carries the shop's trigger volume. While the bike is ridden
// inside the volume it offers its open button; the open shop shows the display bike, the money
// and three tabs (nitro, accelerator, brake), of which only the nitro tab sells: one charge per
// press, paid with money, up to five held at once.
class BikeShopManager : public Behaviour, public BikeShopManagerEvents {
  HS_COMPONENT(BikeShopManager)

 public:
  static constexpr int kCategoryCount = 3;
  // A purchase is refused once this many charges are held.
  static constexpr int kMaximumNitro = NitroCharges::kMaximum;
  static constexpr float kStatusSeconds = 2;
  // The open button goes this long after the last step that offered it: the bike left the
  // volume without an exit (put back on a road, the zone closed) or the rider got off in it.
  static constexpr float kOfferHoldSeconds = 0.25f;

  Ref<Rigidbody> bikeRighidBody;
  Ref<GameObject> tpsObject;  // the walking player: while shown, the shop is not offered
  Ref<GameObject> bikeShopModel;
  Ref<GameObject> shopeScorePanel;
  Ref<GameObject> bikeShopPanel;
  Ref<GameObject> nitroPanel;
  Ref<GameObject> acceleratorPanel;
  Ref<GameObject> breakPanel;
  Ref<GameObject> audioPanel;  // the settings panel: while open, the shop is not offered
  Ref<GameObject> bikeShopOpenButton;
  Ref<GameObject> settingButton;
  std::array<Ref<Button>, kCategoryCount> catagoryButtons;
  std::shared_ptr<Sprite> buttonSelectSprite;
  std::shared_ptr<Sprite> buttonNonselectSprite;
  Ref<Text> nitroPrice;
  Ref<Text> currentNitroValue;
  Ref<Text> shopingStatusText;
  bool isRoutineRuning = false;

  void Start() override;
  void OnDisable() override;
  void Update() override;
  void OnTriggerStay(Collider* other) override;
  void OnTriggerExit(Collider* other) override;

  void EnableBikeShop();
  void DiableBikeShop();
  void BuyNitro();

  static void Describe(TypeBuilder<BikeShopManager>& b);

 private:
  void ButtonInitialization();
  void PanelSelector(int caseValue);
  Routine PrintShopingStatus(std::string status);
  // Stores the purchase; the message to show.
  std::string Purchase();

  // Game time of the last physics step that found the ridden bike in the volume.
  double lastOffer_ = 0;
};

}  // namespace hs::game
