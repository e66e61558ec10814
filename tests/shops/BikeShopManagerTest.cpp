#include <memory>
#include <string>

#include "base/Constants.h"
#include "platform/physics/BoxCollider.h"
#include "platform/store/PreferenceStore.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "profile/CloudVariables.h"
#include "shops/BikeShopManager.h"
#include "tests/support/SceneFixture.h"

namespace hs::game::test {
namespace {

// The bike shop on a zone object of its own, with every reference it touches.
class BikeShopManagerTest : public hs::test::SceneFixture {
 protected:
  BikeShopManager* shop = nullptr;
  BoxCollider* bike = nullptr;
  BoxCollider* walker = nullptr;
  std::unique_ptr<PreferenceStore> prefs = PreferenceStore::InMemory();

  void SetUp() override {
    SceneFixture::SetUp();
    Prefs::Bind(prefs.get());
    Register("BikeShop", [this](Scene&) { Build(); });
    Load("BikeShop");
  }
  // The preference store and the cloud copy of the nitro count (its class is not linked into
  // this program, so the registry reset does not reach it).
  void ResetOutside() override {
    Prefs::Bind(nullptr);
    CloudVariables::NitroValue = "0";
  }

  bool Offered() const { return shop->bikeShopOpenButton->activeSelf(); }
  std::string StatusLine() const {
    return shop->shopingStatusText->gameObject()->activeSelf() ? shop->shopingStatusText->text() : "(hidden)";
  }

 private:
  static GameObject* Object(const std::string& name, bool active = true) {
    GameObject* object = GameObject::Create(name);
    object->SetActive(active);
    return object;
  }
  static BoxCollider* Body(const std::string& name, const std::string& tag) {
    GameObject* object = Object(name);
    object->SetTag(tag);
    return object->AddComponent<BoxCollider>();
  }
  void Build() {
    shop = Object("BikeShopZone")->AddComponent<BikeShopManager>();
    shop->tpsObject = Object("Walker", false);
    shop->audioPanel = Object("AudioPanel", false);
    for (auto* field : {&shop->bikeShopModel, &shop->shopeScorePanel, &shop->bikeShopPanel, &shop->nitroPanel,
                        &shop->acceleratorPanel, &shop->breakPanel, &shop->bikeShopOpenButton, &shop->settingButton})
      *field = Object("Part");
    for (auto& tab : shop->catagoryButtons) {
      tab = Object("Tab")->AddComponent<Button>();
      tab->gameObject()->AddComponent<Image>();
    }
    shop->buttonSelectSprite = Sprite::Create("TabSelected");
    shop->buttonNonselectSprite = Sprite::Create("TabIdle");
    shop->nitroPrice = Object("Price")->AddComponent<Text>();
    shop->currentNitroValue = Object("Held")->AddComponent<Text>();
    shop->shopingStatusText = Object("Status")->AddComponent<Text>();
    bike = Body("Bike", "Vehicle");
    walker = Body("Figure", "Player");
  }
};

TEST_F(BikeShopManagerTest, OffersTheShopOnlyToTheRiddenBikeAndHidesItOnAnyExit) {
  EXPECT_FALSE(Offered());
  EXPECT_EQ(shop->nitroPrice->text(), "5");
  shop->OnTriggerStay(walker);
  EXPECT_FALSE(Offered());
  shop->tpsObject->SetActive(true);  // the rider is on foot
  shop->OnTriggerStay(bike);
  EXPECT_FALSE(Offered());
  shop->tpsObject->SetActive(false);
  shop->audioPanel->SetActive(true);  // settings open
  shop->OnTriggerStay(bike);
  EXPECT_FALSE(Offered());
  shop->audioPanel->SetActive(false);
  shop->OnTriggerStay(bike);
  EXPECT_TRUE(Offered());
  shop->OnTriggerStay(walker);  // an offered button stays offered
  EXPECT_TRUE(Offered());
  shop->OnTriggerExit(walker);
  EXPECT_FALSE(Offered());
}

// The zone is switched off when a delivery starts; a message cut short there must not keep the
// status line busy for good.
TEST_F(BikeShopManagerTest, AMessageCutShortBySwitchingTheZoneOffFreesTheStatusLine) {
  Prefs::SetInt(Constants::amountKey, 2);
  shop->BuyNitro();
  EXPECT_EQ(StatusLine(), Constants::nitroFailStatus);
  EXPECT_TRUE(shop->isRoutineRuning);
  shop->gameObject()->SetActive(false);
  EXPECT_FALSE(shop->isRoutineRuning);
  EXPECT_EQ(StatusLine(), "(hidden)");
  Play(3);
  shop->gameObject()->SetActive(true);
  Prefs::SetInt(Constants::amountKey, 5);
  shop->BuyNitro();
  EXPECT_EQ(StatusLine(), Constants::nitroSuccessfullStatus);
  Play(2.1f);
  EXPECT_EQ(StatusLine(), "(hidden)");
}

}  // namespace
}  // namespace hs::game::test
