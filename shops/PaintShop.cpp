/*
 * Runs the paint catalogue: it paints the preview model, sells locked paints and equips unlocked
 * ones. Awake collects the item buttons and subscribes to the refresh events, and Start wires the
 * clicks. Each refresh goes through LockUnlockCheck, which updates the item badges from
 * CloudVariables and previews the equipped item. PreviewItem sets currentItem, on which UnlockItem
 * and EquipeItem then act. An item's state is read back from its badge's sprite name and active
 * flag, so those must be set before PreviewItem or PreviewButtonsController runs.
 */
#include "shops/PaintShop.h"

#include "base/Constants.h"
#include "missions/SetPickupAndEndPoints.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/Log.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "profile/CloudVariables.h"
#include "profile/ItemList.h"
#include "shops/ItemButtonName.h"
#include "shops/ItemPrices.h"
#include "shops/PaintShopEnabler.h"
#include "shops/PaintShopUIManager.h"
#include "shops/ShopStatusLine.h"

namespace hs::game {

namespace {

constexpr char kListSeparator = ',';
const char* const kCostTitle = "Cost";

// An item button's swatch (child 0) and status badge (child 1).
struct ItemImages {
  Image* swatch = nullptr;
  Image* status = nullptr;
};

// Null when the item has too few children: with one child, index 1 gives null.
Image* ChildImage(const GameObject* item, int index) {
  if (item->transform()->childCount() <= index) return nullptr;
  return item->transform()->GetChild(index)->gameObject()->GetComponent<Image>();
}

// Gives both images or neither, so callers need to test only one of the two pointers.
ItemImages ImagesOf(const GameObject* item) {
  ItemImages images{ChildImage(item, 0), ChildImage(item, 1)};
  if (!images.swatch || !images.status) {
    Log::Error("PaintShop: the item button " + item->name() + " lacks its swatch or status image");
    return {};
  }
  return images;
}

// Reads the badge's own flag, not that of its parents, because the catalogue is also refreshed
// while the shop's page is hidden.
bool StatusShown(const Image* status) { return status->gameObject()->activeSelf(); }

void ShowStatus(Image* status, bool shown) { status->gameObject()->SetActive(shown); }

void SetButton(const Ref<Button>& button, const std::shared_ptr<Sprite>& face, bool usable) {
  button->image()->SetSprite(face);
  button->SetInteractable(usable);
}

// Writes only when the key is missing, so a list that is already stored is not overwritten here.
void StoreDefault(const std::string& key) {
  if (!Prefs::HasKey(key)) Prefs::SetString(key, Constants::defaultZeroValue);
}

bool Contains(const std::vector<std::string>& entries, const std::string& entry) {
  for (const std::string& e : entries)
    if (e == entry) return true;
  return false;
}

}  // namespace

void PaintShop::Awake() {
  // Before any start: the item buttons are collected while they are all still shown.
  for (GameObject* item : GameObject::FindGameObjectsWithTag("StandardItem")) standardButtons.emplace_back(item);
  // Subscribed here rather than at start: the mission keeper starts first and reconciles the
  // profile at its start, and that first update must already paint the bike.
  PaintShopUIManager::OnItemCatagoryChange.Subscribe(this, &PaintShop::OnItemCatagoryChange);
  PaintShopEnabler::OnPaintShopEnable.Subscribe(this, &PaintShop::OnPaintShopEnabled);
  SetPickupAndEndPoints::OnDataUpdate.Subscribe(this, &PaintShop::OnProfileDataUpdated);
}

void PaintShop::Start() {
  // Wired at start, after Awake has filled standardButtons; an earlier call would find no items.
  SetOnClickBtnParameter(standardButtons);
  lockUnlockButton->AddListener([this] { UnlockItem(); }, this);
  equipButton->AddListener([this] { EquipeItem(); }, this);
}

void PaintShop::SetOnClickBtnParameter(const std::vector<Ref<GameObject>>& buttonList) {
  for (const Ref<GameObject>& item : buttonList) {
    auto* button = item->GetComponent<Button>();
    // An item without a Button gets no click action but still takes part in the refreshes.
    if (!button) continue;
    GameObject* target = item;
    button->AddListener([this, target] { PreviewItem(target); }, this);
  }
}

void PaintShop::CreateStoredLists() {
  StoreDefault(Constants::standardKey);
  StoreDefault(Constants::equipedKey);
  Prefs::Save();
}

void PaintShop::OnPaintShopEnabled(Object*, const EventArgs&) {
  CreateStoredLists();
  OnItemCatagoryChange(this, EventArgs::Empty);
}

// The reconciliation runs inside every unlock and equip: clearing the line here would hide the
// unlock's message at once, and previewing the equipped item would take the player away from
// the item just unlocked, whose equip button it has just made usable.
void PaintShop::OnProfileDataUpdated(Object*, const EventArgs&) {
  CreateStoredLists();
  // LockUnlockCheck previews the equipped item and so replaces currentItem; the old one is kept
  // here to be restored. When nothing was previewed yet, the equipped item stays shown.
  GameObject* previewed = currentItem;
  LockUnlockCheck();
  if (previewed) PreviewItem(previewed);
}

void PaintShop::OnItemCatagoryChange(Object*, const EventArgs&) {
  // The busy flag stays as it is: a message routine still waiting keeps the line busy.
  shopingStatusText->SetText("");
  shopingStatusText->gameObject()->SetActive(false);
  LockUnlockCheck();
}

// Works in two passes: the first marks the unlocked items, the second marks and previews the
// equipped one and paints the bikes. With the list "0,2" and the equipped item "2", a locked
// "Crimson_2" is first set to unlocked and then to selected.
void PaintShop::LockUnlockCheck() {
  const std::vector<std::string> unlocked =
      ItemButtonName::Split(CloudVariables::StandardUnlockedItems, kListSeparator);
  for (const Ref<GameObject>& item : standardButtons) {
    const std::string index = ItemButtonName::IndexText(item->name());
    // An empty list splits into one empty entry, so without the empty check an item whose name has
    // no index would count as unlocked.
    if (!index.empty() && Contains(unlocked, index)) ChangeItemButtonStatusSprite(item);
  }
  bool equippedFound = false;
  for (const Ref<GameObject>& item : standardButtons) {
    if (!ItemButtonName::AnyPartEquals(item->name(), CloudVariables::EquipedItem)) continue;
    const ItemImages images = ImagesOf(item);
    if (!images.status) continue;
    // The badge is updated before PreviewItem, which copies it to the preview and picks the
    // buttons by its sprite name.
    images.status->SetSprite(statusSelectedSprite);
    if (!StatusShown(images.status)) ShowStatus(images.status, true);
    PreviewItem(item);
    PaintBike(ItemButtonName::IndexText(item->name()));
    equippedFound = true;
  }
  // Said once for each missing item, not on every refresh.
  if (equippedFound || standardButtons.empty() || reportedEquipped_ == CloudVariables::EquipedItem) return;
  // Only the last reported value is kept, so a different missing item is logged again.
  reportedEquipped_ = CloudVariables::EquipedItem;
  Log::Warning("PaintShop: the equipped item '" + *reportedEquipped_ + "' is not in the catalogue");
}

void PaintShop::ChangeItemButtonStatusSprite(GameObject* item) {
  const ItemImages images = ImagesOf(item);
  // An item showing the selected sprite is left alone, so being in the unlocked list as well does
  // not take its equipped mark away.
  if (!images.status || images.status->spriteName() == kSelectedSprite) return;
  images.status->SetSprite(statusUnlockedSprite);
  ShowStatus(images.status, false);
}

void PaintShop::PreviewItem(GameObject* item) {
  if (!item) return;
  const ItemImages images = ImagesOf(item);
  if (!images.status) return;
  previewImgForground->SetSprite(images.swatch->sprite());
  previewImgForground->SetColor(images.swatch->color());
  itemName->SetText(ItemButtonName::DisplayName(item->name()));
  const std::string index = ItemButtonName::IndexText(item->name());
  if (std::shared_ptr<Material> paint = MaterialOf(index)) previewBikeMeshRen->SetMaterial(paint);
  if (StatusShown(images.status)) {
    previewImgStatus->gameObject()->SetActive(true);
    previewImgStatus->SetSprite(images.status->sprite());
    previewImgStatus->SetColor(images.status->color());
  } else {
    previewImgStatus->gameObject()->SetActive(false);
  }
  // An index of -1 stands for a name without a valid index; PriceText then gives an empty price.
  PreviewButtonsController(images.status->spriteName(), ItemButtonName::Index(item->name()).value_or(-1));
  // Set last: an item lacking its images has returned earlier, so the unlock and equip buttons
  // keep acting on the previous one.
  currentItem = item;
}

// Sets both buttons from the badge's sprite name: locked makes unlock usable and shows the price,
// unlocked makes equip usable, and equipped makes neither usable. Any other name leaves the
// buttons and the price as they were.
void PaintShop::PreviewButtonsController(const std::string& name, int costValueIndex) {
  if (name == kLockSprite) {
    SetButton(lockUnlockButton, unlockSprite, true);
    SetButton(equipButton, equipSprite, false);
    costTitle->SetText(kCostTitle);
    costValue->SetText(ItemPrices::PriceText(Constants::standardItemPrice, costValueIndex));
    return;
  }
  const bool equipped = name == kSelectedSprite;
  if (!equipped && name != kUnlockedSprite) return;
  SetButton(lockUnlockButton, unlockedSprite, false);
  SetButton(equipButton, equipped ? equipedSprite : equipSprite, !equipped);
  costTitle->SetText("");
  costValue->SetText("");
}

// The checks come before any change, so a refusal costs nothing. A price of 500 is refused with
// 499 in hand and accepted with 500, which leaves 0.
void PaintShop::UnlockItem() {
  if (!currentItem) return;
  const std::optional<int> index = ItemButtonName::Index(currentItem->name());
  if (!index) return;
  // Only a locked item is for sale: an item already in the list is never paid for twice.
  if (ItemList::Contains(CloudVariables::StandardUnlockedItems, *index)) return;
  const std::optional<int> price = ItemPrices::PriceOf(Constants::standardItemPrice, *index);
  if (!price) {
    Log::Error("PaintShop: item " + std::to_string(*index) + " has no valid price; it cannot be unlocked");
    return;
  }
  const int money = Prefs::GetInt(Constants::amountKey);
  if (money < *price) {
    StartRoutine(PrintShopingStatus(Constants::failShopingStatus));
    return;
  }
  Prefs::SetInt(Constants::amountKey, money - *price);
  // The stored list is written from the cloud copy just extended, so the two hold the same text.
  CloudVariables::StandardUnlockedItems = ItemList::Append(CloudVariables::StandardUnlockedItems, *index);
  Prefs::SetString(Constants::standardKey, CloudVariables::StandardUnlockedItems);
  // Paid for and owned on disk at once, whether or not a profile keeper follows.
  Prefs::Save();
  previewImgStatus->gameObject()->SetActive(false);
  ChangeItemButtonStatusSprite(currentItem);
  PreviewButtonsController(ImagesOf(currentItem).status->spriteName(), *index);
  StartRoutine(PrintShopingStatus(Constants::successfulShopingStatus));
  // Raised after the money and the list are stored, because the profile reconciliation follows at
  // once and must find the new values.
  OnPaintShopDataUpdate.Raise();
}

void PaintShop::EquipeItem() {
  if (!currentItem) return;
  const ItemImages current = ImagesOf(currentItem);
  if (!current.status) return;
  // Only an unlocked item that is not the equipped one can be equipped.
  if (StatusShown(current.status) || current.status->spriteName() != kUnlockedSprite) return;
  // The previously equipped item is found through EquipedItem, so its badge must go back to
  // unlocked before that value is replaced below.
  for (const Ref<GameObject>& item : standardButtons) {
    if (!ItemButtonName::AnyPartEquals(item->name(), CloudVariables::EquipedItem)) continue;
    const ItemImages images = ImagesOf(item);
    if (!images.status) continue;
    images.status->SetSprite(statusUnlockedSprite);
    ShowStatus(images.status, false);
  }
  const std::string index = ItemButtonName::IndexText(currentItem->name());
  CloudVariables::EquipedItem = index;
  Prefs::SetString(Constants::equipedKey, index);
  Prefs::Save();
  previewImgStatus->SetSprite(statusSelectedSprite);
  previewImgStatus->SetColor(current.status->color());
  current.status->SetSprite(statusSelectedSprite);
  ShowStatus(current.status, true);
  previewImgStatus->gameObject()->SetActive(true);
  // The preview badge now carries the selected sprite, so this takes the equipped branch and makes
  // both buttons unusable.
  PreviewButtonsController(previewImgStatus->spriteName(), ItemButtonName::Index(currentItem->name()).value_or(-1));
  PaintBike(index);
  OnPaintShopDataUpdate.Raise();
}

Routine PaintShop::PrintShopingStatus(std::string status) {
  return ShopStatusLine::Print(shopingStatusText, isRoutineRuning, std::move(status), kStatusSeconds);
}

std::shared_ptr<Material> PaintShop::MaterialOf(const std::string& indexText) const {
  const std::optional<int> index = ItemButtonName::ParseIndex(indexText);
  // With five materials, "4" is the last valid index; "5", "x" or an empty text gives null.
  if (!index || static_cast<size_t>(*index) >= standardMaterials.size()) return nullptr;
  return standardMaterials[static_cast<size_t>(*index)];
}

// Paints the ridden bike and the bike shop's model together; an index without a material leaves
// both unchanged. The preview model is painted by PreviewItem instead.
void PaintShop::PaintBike(const std::string& indexText) {
  std::shared_ptr<Material> paint = MaterialOf(indexText);
  if (!paint) return;
  mainBikeMeshRen->SetMaterial(paint);
  bikeShopBikeMeshRen->SetMaterial(paint);
}

void PaintShop::Describe(TypeBuilder<PaintShop>& b) {
  using T = PaintShop;
  b.EventField("OnPaintShopDataUpdate", OnPaintShopDataUpdate);
  b.Field("previewBikeMeshRen", &T::previewBikeMeshRen);
  b.Field("mainBikeMeshRen", &T::mainBikeMeshRen);
  b.Field("bikeShopBikeMeshRen", &T::bikeShopBikeMeshRen);
  b.Field("standardMaterials", &T::standardMaterials);
  b.Field("previewPanel", &T::previewPanel);
  b.Field("lockUnlockButton", &T::lockUnlockButton);
  b.Field("equipButton", &T::equipButton);
  b.Field("previewImgForground", &T::previewImgForground);
  b.Field("previewImgStatus", &T::previewImgStatus);
  b.Field("statusUnlockedSprite", &T::statusUnlockedSprite);
  b.Field("statusSelectedSprite", &T::statusSelectedSprite);
  b.Field("equipSprite", &T::equipSprite);
  b.Field("equipedSprite", &T::equipedSprite);
  b.Field("unlockSprite", &T::unlockSprite);
  b.Field("unlockedSprite", &T::unlockedSprite);
  b.Field("itemName", &T::itemName);
  b.Field("costTitle", &T::costTitle);
  b.Field("costValue", &T::costValue);
  b.Field("shopingStatusText", &T::shopingStatusText);
  b.Field("standardButtons", &T::standardButtons);
  b.Field("currentItem", &T::currentItem);
  b.Field("isRoutineRuning", &T::isRoutineRuning);
  b.Op("PreviewItem", &T::PreviewItem);
  b.Op("UnlockItem", &T::UnlockItem);
  b.Op("EquipeItem", &T::EquipeItem);
  b.Op("OnItemCatagoryChange", &T::OnItemCatagoryChange);
  b.Op("OnPaintShopEnabled", &T::OnPaintShopEnabled);
  b.Op("OnProfileDataUpdated", &T::OnProfileDataUpdated);
}

HS_REGISTER(PaintShop);

}  // namespace hs::game
