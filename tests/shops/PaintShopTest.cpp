/*
 * Runs the paint shop on a small catalogue and checks lock images, the bike's paint, the stored
 * list and the money after each step. A test first fills the cloud values, then Load builds the
 * scene and Open raises the event on which the shop reads those values. PreviewItem picks the item
 * that UnlockItem or EquipeItem then acts on, so it has to come before them. The cloud values and
 * the preference binding are static and are put back after use.
 */
#include <memory>
#include <string>
#include <vector>

#include "base/Constants.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/Log.h"
#include "platform/store/PreferenceStore.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "profile/CloudVariables.h"
#include "shops/PaintShop.h"
#include "shops/PaintShopEnabler.h"
#include "tests/support/SceneFixture.h"

namespace hs::game::test {
namespace {

// A catalogue of its own: item buttons named "Paint<i>_<i>" (plus the authoring faults a test
// asks for), the preview, the three renderers and a material per item.
class PaintShopTest : public hs::test::SceneFixture {
 protected:
  // Counts both the buttons and the materials, so that each regular item's index has a material.
  static constexpr int kItems = 4;

  // Set by Build on every Load; a pointer kept from an earlier load belongs to a scene that has
  // been replaced.
  PaintShop* shop = nullptr;
  // Holds the regular items only. Further buttons are reached through the shop's own list.
  std::vector<GameObject*> items;
  // Must be filled before Load, because Build reads it there.
  std::vector<std::string> extraItems;  // names of further buttons, built before the shop
  std::unique_ptr<PreferenceStore> prefs = PreferenceStore::InMemory();

  void SetUp() override {
    SceneFixture::SetUp();
    // Prefs gets a plain pointer while the fixture keeps ownership, so ResetOutside has to undo
    // the binding before the store goes.
    Prefs::Bind(prefs.get());
    // Build runs on Load and not here, which leaves a test time to set extraItems first.
    Register("Catalogue", [this](Scene& scene) { Build(scene); });
  }
  // The preference store and the cloud copy of the items (its class is not linked into this
  // program, so the registry reset does not reach it).
  void ResetOutside() override {
    Prefs::Bind(nullptr);
    // With these values item 0 is both the only one owned and the one equipped.
    CloudVariables::StandardUnlockedItems = "0";
    CloudVariables::EquipedItem = "0";
  }

  void Load() { SceneFixture::Load("Catalogue"); }
  // The shop opens: the catalogue refreshes from the cloud copy.
  void Open() { PaintShopEnabler::OnPaintShopEnable.Raise(nullptr, EventArgs::Empty); }

  // Child 1 is the status image because Item adds the swatch first and the status second; changing
  // that order breaks this lookup.
  static Image* Status(GameObject* item) { return item->transform()->GetChild(1)->gameObject()->GetComponent<Image>(); }
  // The item's state as the catalogue keeps it: sprite name, or "hidden" for an unlocked item.
  static std::string State(GameObject* item) {
    Image* status = Status(item);
    // The active flag decides first, since a hidden image still keeps the name of its last sprite.
    return status->gameObject()->activeSelf() ? status->spriteName() : "hidden";
  }
  std::string WorldPaint() const { return shop->mainBikeMeshRen->material()->name(); }

 private:
  static Image* Picture(Transform* parent, const std::string& name, std::shared_ptr<Sprite> sprite = nullptr) {
    GameObject* object = GameObject::Create(name, parent);
    auto* image = object->AddComponent<Image>();
    image->SetSprite(std::move(sprite));
    return image;
  }
  static Text* Label(const std::string& name) { return GameObject::Create(name)->AddComponent<Text>(); }
  static Button* Press(const std::string& name) {
    Image* face = Picture(nullptr, name);
    return face->gameObject()->AddComponent<Button>();
  }
  static MeshRenderer* Renderer(const std::string& name, std::shared_ptr<Material> material) {
    auto* renderer = GameObject::Create(name)->AddComponent<MeshRenderer>();
    renderer->SetMaterial(std::move(material));
    return renderer;
  }
  // Builds a button the way the catalogue expects it: tagged, with a swatch and a status child in
  // that order, and locked to begin with.
  GameObject* Item(const std::string& name) {
    Image* face = Picture(nullptr, name);
    GameObject* item = face->gameObject();
    item->SetTag("StandardItem");
    item->AddComponent<Button>();
    Picture(item->transform(), "Swatch");
    Picture(item->transform(), "Status", Sprite::Create(PaintShop::kLockSprite));
    return item;
  }

  void Build(Scene&) {
    // Build runs again on each Load, and the old pointers belong to the scene before.
    items.clear();
    // The number appears twice, as in "Paint2_2": the part after the underscore is the index and
    // the part before it matches the material's name.
    for (int i = 0; i < kItems; ++i) items.push_back(Item("Paint" + std::to_string(i) + "_" + std::to_string(i)));
    for (const std::string& name : extraItems) Item(name);
    std::vector<std::shared_ptr<Material>> materials;
    for (int i = 0; i < kItems; ++i) materials.push_back(Material::Create("Paint" + std::to_string(i)));
    shop = GameObject::Create("Shop")->AddComponent<PaintShop>();
    shop->standardMaterials = materials;
    shop->previewBikeMeshRen = Renderer("Preview", materials[0]);
    // No item uses this name, so WorldPaint shows whether the shop has touched the bike at all.
    shop->mainBikeMeshRen = Renderer("WorldBike", Material::Create("FactoryPaint"));
    shop->bikeShopBikeMeshRen = Renderer("BikeShopModel", Material::Create("FactoryPaint"));
    shop->lockUnlockButton = Press("Unlock");
    shop->equipButton = Press("Equip");
    shop->previewImgForground = Picture(nullptr, "PreviewSwatch");
    shop->previewImgStatus = Picture(nullptr, "PreviewStatus");
    shop->statusUnlockedSprite = Sprite::Create(PaintShop::kUnlockedSprite);
    shop->statusSelectedSprite = Sprite::Create(PaintShop::kSelectedSprite);
    // The four faces share one name, so a test cannot tell them apart by it.
    for (auto* face : {&shop->equipSprite, &shop->equipedSprite, &shop->unlockSprite, &shop->unlockedSprite})
      *face = Sprite::Create("Face");
    shop->itemName = Label("ItemName");
    shop->costTitle = Label("CostTitle");
    shop->costValue = Label("CostValue");
    shop->shopingStatusText = Label("Status");
  }
};

TEST_F(PaintShopTest, AStoredListWithEntriesThatAreNotItemsKeepsTheRealOnes) {
  // Splits into "0", "abc", an empty entry, "2" and " 3", of which only 0 and 2 name items.
  CloudVariables::StandardUnlockedItems = "0,abc,,2, 3";
  CloudVariables::EquipedItem = "2";
  Load();
  Open();
  EXPECT_EQ(State(items[0]), "hidden");
  EXPECT_EQ(State(items[1]), PaintShop::kLockSprite);
  EXPECT_EQ(State(items[2]), PaintShop::kSelectedSprite);
  EXPECT_EQ(State(items[3]), PaintShop::kLockSprite);  // " 3" is not the entry "3"
  EXPECT_EQ(WorldPaint(), "Paint2");

  // A purchase adds to the list as it is: nothing the player owned is dropped.
  Prefs::SetInt(Constants::amountKey, 1000);
  // UnlockItem takes no argument: it buys the item previewed last.
  shop->PreviewItem(items[1]);
  shop->UnlockItem();
  // Only ",1" is added at the end, and the odd entries stay as they were. The cloud copy and the
  // stored preference must agree.
  EXPECT_EQ(CloudVariables::StandardUnlockedItems, "0,abc,,2, 3,1");
  EXPECT_EQ(Prefs::GetString(Constants::standardKey), "0,abc,,2, 3,1");
  // The purchase takes the whole 1000, so item 1 has been paid for exactly once.
  EXPECT_EQ(Prefs::GetInt(Constants::amountKey), 0);
}

TEST_F(PaintShopTest, AnEquippedItemOutsideTheCatalogueLeavesTheBikeAsItIsAndCanBeReplaced) {
  // 42 and -1 are numbers without an item, and "x" is not a number; none of them may lead to a
  // material lookup.
  for (const char* equipped : {"42", "-1", "x", ""}) {
    SCOPED_TRACE(equipped);
    CloudVariables::StandardUnlockedItems = "0,1";
    CloudVariables::EquipedItem = equipped;
    // Loading anew gives the bike its factory paint back, which the previous round had changed to
    // Paint1.
    Load();
    Open();
    EXPECT_EQ(WorldPaint(), "FactoryPaint");
    EXPECT_EQ(State(items[0]), "hidden");
    EXPECT_EQ(State(items[1]), "hidden");
    EXPECT_NE(Log::Joined().find("is not in the catalogue"), std::string::npos);

    shop->PreviewItem(items[1]);
    EXPECT_TRUE(shop->equipButton->interactable());
    shop->EquipeItem();
    EXPECT_EQ(CloudVariables::EquipedItem, "1");
    EXPECT_EQ(Prefs::GetString(Constants::equipedKey), "1");
    EXPECT_EQ(State(items[1]), PaintShop::kSelectedSprite);
    EXPECT_EQ(WorldPaint(), "Paint1");
    // Otherwise the message from this round would satisfy the next round's search even if nothing
    // had been logged.
    Log::Clear();
  }
}

TEST_F(PaintShopTest, AnOwnedItemIsNeverPaidForTwice) {
  CloudVariables::StandardUnlockedItems = "0,3";
  Prefs::SetInt(Constants::amountKey, 9000);
  Load();
  Open();
  shop->PreviewItem(items[3]);
  EXPECT_FALSE(shop->lockUnlockButton->interactable());
  // The event is static and may have been raised before, so the count is compared with its value
  // just before the call and not with zero.
  const uint64_t updates = PaintShop::OnPaintShopDataUpdate.raiseCount();
  // Called directly, past the disabled button, so the refusal has to come from UnlockItem itself.
  shop->UnlockItem();
  EXPECT_EQ(Prefs::GetInt(Constants::amountKey), 9000);
  EXPECT_EQ(CloudVariables::StandardUnlockedItems, "0,3");
  EXPECT_EQ(PaintShop::OnPaintShopDataUpdate.raiseCount(), updates);
}

TEST_F(PaintShopTest, ItemButtonsWithoutAnIndexOrAStatusAreLeftAlone) {
  // "NoIndex" has no underscore and so no number, while "Broken_1" shares index 1 with a regular
  // item.
  extraItems = {"NoIndex", "Broken_1"};
  Load();
  // The broken button loses its status child: the catalogue reports it and goes on.
  GameObject* broken = shop->standardButtons.back();
  // Removes the status image, and the frame that follows lets the destruction take effect before
  // the shop opens.
  GameObject::Destroy(broken->transform()->GetChild(1)->gameObject());
  Frames(1);
  CloudVariables::StandardUnlockedItems = "0,1";
  Open();
  // The regular item with the same index is still unlocked, so the broken button has not stopped
  // the refresh.
  EXPECT_EQ(State(items[1]), "hidden");
  shop->PreviewItem(broken);
  EXPECT_NE(Log::Joined().find("lacks its swatch or status image"), std::string::npos);
  // The regular items fill places 0 to 3, so kItems is the place of the first extra button.
  shop->PreviewItem(shop->standardButtons[kItems]);  // "NoIndex": previewed, never for sale
  Prefs::SetInt(Constants::amountKey, 9000);
  shop->UnlockItem();
  // There is money in hand, so a charge for the button without an index would show up here.
  EXPECT_EQ(Prefs::GetInt(Constants::amountKey), 9000);
}

}  // namespace
}  // namespace hs::game::test
