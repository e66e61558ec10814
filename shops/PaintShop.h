#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/GameNamespace.h"
#include "base/PaintShopEvents.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/EventArgs.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Registry.h"
#include "platform/runtime/Routine.h"

namespace hs {
class Button;
class Image;
class Material;
class MeshRenderer;
class Sprite;
class Text;
}  // namespace hs

namespace hs::game {

// The paint shop's catalogue of standard paints. Each item button is an object tagged
// "StandardItem" named "<display name>_<item index>", with a swatch image as child 0 and a status
// image as child 1 whose sprite name and active flag hold the item's state: locked (active,
// "StatusLock"), unlocked (inactive, "StatusUnlocked") or equipped (active, "StatusSelected").
// Pressing an item previews its paint on the shop's model; a locked item can be unlocked with
// money, an unlocked one equipped, which paints the ridden bike and the bike shop's model. The
// unlocked list and the equipped item live in the cloud copy and the store.
class PaintShop : public Behaviour, public PaintShopEvents {
  HS_COMPONENT(PaintShop)

 public:
  static inline const std::string kLockSprite = "StatusLock";
  static inline const std::string kUnlockedSprite = "StatusUnlocked";
  static inline const std::string kSelectedSprite = "StatusSelected";
  static constexpr float kStatusSeconds = 3;

  Ref<MeshRenderer> previewBikeMeshRen;
  Ref<MeshRenderer> mainBikeMeshRen;
  Ref<MeshRenderer> bikeShopBikeMeshRen;
  std::vector<std::shared_ptr<Material>> standardMaterials;  // by item index
  Ref<GameObject> previewPanel;
  Ref<Button> lockUnlockButton;
  Ref<Button> equipButton;
  Ref<Image> previewImgForground;
  Ref<Image> previewImgStatus;
  std::shared_ptr<Sprite> statusUnlockedSprite;
  std::shared_ptr<Sprite> statusSelectedSprite;
  std::shared_ptr<Sprite> equipSprite;
  std::shared_ptr<Sprite> equipedSprite;
  std::shared_ptr<Sprite> unlockSprite;
  std::shared_ptr<Sprite> unlockedSprite;
  Ref<Text> itemName;
  Ref<Text> costTitle;
  Ref<Text> costValue;
  Ref<Text> shopingStatusText;
  std::vector<Ref<GameObject>> standardButtons;  // collected when the scene loads
  Ref<GameObject> currentItem;                   // the previewed item button
  bool isRoutineRuning = false;

  void Awake() override;
  void Start() override;

  // Shows the item's paint on the preview model, its name, state and, when locked, its price.
  void PreviewItem(GameObject* item);
  // The unlock and equip buttons' actions, on the previewed item.
  void UnlockItem();
  void EquipeItem();
  // Refreshes the catalogue from the cloud copy (standard tab shown).
  void OnItemCatagoryChange(Object* sender, const EventArgs& e);
  // Creates the missing stored lists, saves the store, then refreshes.
  void OnPaintShopEnabled(Object* sender, const EventArgs& e);
  // After a profile reconciliation: the same refresh, but the status line keeps its message and
  // the previewed item stays previewed (the reconciliation follows each unlock at once).
  void OnProfileDataUpdated(Object* sender, const EventArgs& e);

  static void Describe(TypeBuilder<PaintShop>& b);

 private:
  void SetOnClickBtnParameter(const std::vector<Ref<GameObject>>& buttonList);
  static void CreateStoredLists();
  void LockUnlockCheck();
  void ChangeItemButtonStatusSprite(GameObject* item);
  void PreviewButtonsController(const std::string& name, int costValueIndex);
  Routine PrintShopingStatus(std::string status);
  // The paint of the item index written in `indexText`; null when there is none.
  std::shared_ptr<Material> MaterialOf(const std::string& indexText) const;
  void PaintBike(const std::string& indexText);

  std::optional<std::string> reportedEquipped_;  // the missing equipped item last written to the log
};

}  // namespace hs::game
