/*
 * Builds the bike shop and the paint shop of a city: their fronts in the street, a display bike
 * for each on a remote stage, their pages, and the behaviours that open, close and sell. Build
 * makes one list of paint materials and shares it between both display bikes, the ridden bike and
 * the catalogue, where the item index ties paint, material and price together. Both shops also
 * share one money panel, taken from the deliveries or built here. It must run after the anchors,
 * actors, interface and any deliveries are in the city record.
 */
#include "scenes/city/CityShopsBuilder.h"

#include <memory>
#include <string>
#include <vector>

#include "base/Constants.h"
#include "missions/SetPickupAndEndPoints.h"
#include "missions/ShopScore.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/city/BikeShopPage.h"
#include "scenes/city/CityBuild.h"
#include "scenes/city/FlatMaterial.h"
#include "scenes/city/MaterialMirror.h"
#include "scenes/city/PaintShopPage.h"
#include "scenes/city/SceneButtons.h"
#include "scenes/city/ShopFront.h"
#include "scenes/city/ShopScreen.h"
#include "scenes/city/ShopStage.h"
#include "scenes/city/UiFactory.h"
#include "shops/BikeShopManager.h"
#include "shops/PaintShop.h"
#include "shops/PaintShopEnabler.h"
#include "shops/PaintShopUIManager.h"

namespace scenes {
namespace {

using UI = UiFactory;

// The standard catalogue, by item index; item 0 is the bike's own paint, owned from the start.
const std::vector<PaintShopPage::Paint> kStandardPaints = {
    {"Pizza Red", {0.85f, 0.1f, 0.1f}},   {"Basil Green", {0.15f, 0.6f, 0.2f}}, {"Ocean Blue", {0.1f, 0.35f, 0.85f}},
    {"Sunny Yellow", {1, 0.82f, 0.1f}},   {"Midnight", {0.08f, 0.08f, 0.12f}},  {"Snow White", {0.95f, 0.95f, 0.95f}},
    {"Tangerine", {1, 0.5f, 0.05f}},      {"Violet", {0.5f, 0.2f, 0.75f}},      {"Silver", {0.72f, 0.74f, 0.78f}},
    {"Gold Rush", {0.85f, 0.65f, 0.15f}},
};

// Far outside the city and beyond every city camera's far plane.
const hs::Vector3 kBikeShopStage{4000, 0, 4000};
// Shares the other stage's z but stands 100 further along x, so the two display bikes never occupy
// the same place.
const hs::Vector3 kPaintShopStage{4100, 0, 4000};

// Returns the first bay of the kind in layout order and ignores later ones, or null when there is
// none. Build dereferences both results, so a layout has to hold at least one bay of each kind.
// The pointer leads into the layout's own list and lasts only as long as that list is unchanged.
const CityLayout::Bay* FindBay(const CityLayout& layout, CityLayout::BayKind kind) {
  for (const CityLayout::Bay& bay : layout.bays)
    if (bay.kind == kind) return &bay;
  return nullptr;
}

// Makes one material per catalogue entry in the same order, so materials[2] is "Paint Ocean Blue"
// because kStandardPaints[2] is "Ocean Blue". Reordering the paints therefore changes what an item
// index means.
std::vector<std::shared_ptr<hs::Material>> StandardMaterials() {
  std::vector<std::shared_ptr<hs::Material>> materials;
  for (const PaintShopPage::Paint& paint : kStandardPaints)
    materials.push_back(FlatMaterial::Make("Paint " + paint.name, paint.color));
  return materials;
}

// The ridden bike's painted body: the frame carries the paint and the tank follows it.
hs::MeshRenderer* PaintWorldBike(hs::GameObject* bike, const std::shared_ptr<hs::Material>& paint) {
  // Both lookups are used directly, so the bike must already have these two parts, each with a
  // MeshRenderer.
  auto* frame = bike->transform()->Find("MainBody/BikeFrame")->gameObject()->GetComponent<hs::MeshRenderer>();
  frame->SetMaterial(paint);
  hs::GameObject* tank = bike->transform()->Find("MainBody/Tank")->gameObject();
  // Gives the tank its first paint directly; the mirror added next is for later changes.
  tank->GetComponent<hs::MeshRenderer>()->SetMaterial(paint);
  // The catalogue is handed only the frame's renderer, so without this follower a newly equipped
  // paint would leave the tank in its old colour.
  tank->AddComponent<MaterialMirror>()->leader = frame;
  return frame;
}

// The free-ride city has no deliveries and so no money panel of theirs: the shops bring one.
hs::GameObject* BuildMoneyPanel(hs::Transform* layer) {
  // Builds the four captioned rows and hands the value texts to ShopScore, which goes on the panel
  // itself. The caller gets the panel's object, as it would from the deliveries.
  hs::Image* panel = UI::Panel(layer, "ShopScorePanel", UI::At(1, 1, -10, -310, 260, 230), UI::kPanelColor);
  hs::Transform* t = panel->transform();
  const char* const labels[4] = {"LEVEL", "MONEY $", "SKILL", "RANK"};
  hs::Text* values[4];
  for (int row = 0; row < 4; ++row) {
    // Rows start 48 apart and are 44 high, leaving a gap of 4: the offsets are -20, -68, -116 and
    // -164.
    const float y = -20.f - 48.f * static_cast<float>(row);
    UI::Label(t, std::string(labels[row]) + "Label", UI::At(0, 1, 10, y, 110, 44), labels[row], 20);
    values[row] = UI::Label(t, "Value" + std::to_string(row), UI::At(1, 1, -10, y, 130, 44), "", 22);
  }
  // The array index is the row, so these four lines must follow the order of the labels: row 1
  // reads "MONEY $" and so goes to amountText.
  auto* score = panel->gameObject()->AddComponent<game::ShopScore>();
  score->levelText = values[0];
  score->amountText = values[1];
  score->skillText = values[2];
  score->rankText = values[3];
  return panel->gameObject();
}

// The deliveries' money panel shows bare values in four rows (level, money, skill, rank): the
// shops caption them, so that a shopper reads which is the money.
void CaptionMoneyPanel(hs::GameObject* panel) {
  // Adds captions only and leaves the value texts alone. The labels have to keep the order of the
  // panel's existing rows, at offsets -70, -114, -158 and -202, or a value would stand beside the
  // wrong caption.
  hs::Transform* t = panel->transform();
  UI::Label(t, "Heading", UI::At(0.5f, 1, 0, -16, 240, 40), "YOUR PROFILE", 20);
  const char* const labels[4] = {"LEVEL", "MONEY $", "SKILL", "RANK"};
  for (int row = 0; row < 4; ++row)
    UI::Label(t, std::string(labels[row]) + "Caption", UI::At(0, 1, 6, -70.f - 44.f * static_cast<float>(row), 84, 44),
              labels[row], 15);
}

// The values are matched to the style's fields by position, so their order matters. The last one
// is a list whose length may differ between shops: three colours here, five for the paint shop.
ShopFront::Style BikeShopStyle() {
  return {"BikeShop",
          {0.45f, 0.52f, 0.62f},
          {0.95f, 0.55f, 0.12f},
          {0.95f, 0.55f, 0.12f, 0.5f},
          {{0.08f, 0.08f, 0.08f}, {0.85f, 0.85f, 0.9f}, {0.08f, 0.08f, 0.08f}}};
}

// The five colours at the end repeat the catalogue's Pizza Red, Sunny Yellow, Basil Green, Ocean
// Blue and Violet. They are copies, so changing a paint in the catalogue does not change the
// front.
ShopFront::Style PaintShopStyle() {
  return {"PaintShop",
          {0.85f, 0.82f, 0.75f},
          {0.98f, 0.98f, 0.98f},
          {0.6f, 0.3f, 0.85f, 0.5f},
          {{0.85f, 0.1f, 0.1f}, {1, 0.82f, 0.1f}, {0.15f, 0.6f, 0.2f}, {0.1f, 0.35f, 0.85f}, {0.5f, 0.2f, 0.75f}}};
}

// Builds the bike shop's page inside the interface's existing panel, with the stage's view in it,
// then puts the manager on the shop's zone and gives it its references. The page record is local;
// only the pointers copied from it live on.
game::BikeShopManager* WireBikeShop(CityBuild& city, const ShopStage::Result& stage, hs::GameObject* money) {
  const BikeShopPage::Result page = BikeShopPage::Build(city.ui.bikeShopPanel, stage.view);
  auto* shop = city.anchors.bikeShop.zone->AddComponent<game::BikeShopManager>();
  shop->bikeRighidBody = city.actors.bikeBody;
  shop->tpsObject = city.actors.tpsPlayer;
  shop->bikeShopModel = stage.root;
  shop->shopeScorePanel = money;
  shop->bikeShopPanel = city.ui.bikeShopPanel;
  shop->nitroPanel = page.nitroPanel;
  shop->acceleratorPanel = page.acceleratorPanel;
  shop->breakPanel = page.brakePanel;
  shop->audioPanel = city.ui.audioPanel;
  shop->bikeShopOpenButton = city.ui.bikeShopOpenButton;
  shop->settingButton = city.ui.settingsButton;
  // Tab i goes to slot i, so the page's tab order decides the category index, and the manager
  // needs at least as many slots as the page has tabs.
  for (size_t i = 0; i < page.tabs.size(); ++i) shop->catagoryButtons[i] = page.tabs[i];
  shop->buttonSelectSprite = page.tabSelected;
  shop->buttonNonselectSprite = page.tabIdle;
  shop->nitroPrice = page.nitroPrice;
  shop->currentNitroValue = page.nitroHeld;
  shop->shopingStatusText = page.status;
  // Opening, closing and buying all go to this one manager, so the shop's state stays in one
  // place.
  SceneButtons::Bind(city.ui.bikeShopOpenButton->GetComponent<hs::Button>(), shop,
                     &game::BikeShopManager::EnableBikeShop);
  SceneButtons::Bind(page.closeButton, shop, &game::BikeShopManager::DiableBikeShop);
  SceneButtons::Bind(page.buyButton, shop, &game::BikeShopManager::BuyNitro);
  return shop;
}

// Puts the paint shop's opening and closing on its zone. It handles only the visit: the tabs and
// the catalogue are separate behaviours on the manager object, because they must keep running
// apart from the zone.
game::PaintShopEnabler* WirePaintShopZone(CityBuild& city, const PaintShopPage::Result& page, hs::GameObject* model,
                                          hs::GameObject* money) {
  auto* zone = city.anchors.paintShop.zone->AddComponent<game::PaintShopEnabler>();
  zone->tpsObject = city.actors.tpsPlayer;
  zone->bikeObject = city.actors.bike;
  zone->audioPanel = city.ui.audioPanel;
  zone->paintShopModel = model;
  zone->paintShop = page.root;
  zone->paintShopOpenButton = city.ui.paintShopOpenButton;
  zone->shopeScorePanels = money;
  zone->settingButton = city.ui.settingsButton;
  SceneButtons::Bind(city.ui.paintShopOpenButton->GetComponent<hs::Button>(), zone,
                     &game::PaintShopEnabler::EnablePaintShop);
  SceneButtons::Bind(page.closeButton, zone, &game::PaintShopEnabler::ClosePaintShop);
  return zone;
}

// Pairs each category's panel with its tab. The tabs are handed over as fields and no click is
// bound here, unlike the shop's open and close buttons.
game::PaintShopUIManager* WirePaintShopPanels(hs::GameObject* manager, const PaintShopPage::Result& page) {
  auto* panels = manager->AddComponent<game::PaintShopUIManager>();
  panels->standardItemPanel = page.standardPanel;
  panels->proItemPanel = page.proPanel;
  panels->legendaryItemPanel = page.legendaryPanel;
  panels->standardCatButton = page.standardTab;
  panels->proCatButton = page.proTab;
  panels->legendaryCatButton = page.legendaryTab;
  panels->buttonSelectSprite = page.sprites.tabSelected;
  panels->buttonNonselectSprite = page.sprites.tabIdle;
  return panels;
}

// Connects the catalogue to the page and to the three bikes it can paint. The three renderer
// parameters have the same type, so swapping two of them still compiles but paints the wrong bike.
game::PaintShop* WireCatalogue(hs::GameObject* manager, const PaintShopPage::Result& page,
                               const std::vector<std::shared_ptr<hs::Material>>& materials, hs::MeshRenderer* preview,
                               hs::MeshRenderer* worldBike, hs::MeshRenderer* bikeShopModel) {
  auto* shop = manager->AddComponent<game::PaintShop>();
  shop->previewBikeMeshRen = preview;
  shop->mainBikeMeshRen = worldBike;
  shop->bikeShopBikeMeshRen = bikeShopModel;
  // Must stay in catalogue order, since the page was built from the paints and prices by the same
  // index.
  shop->standardMaterials = materials;
  shop->previewPanel = page.previewPanel;
  // The unlock and equip buttons are passed as fields only; no click is bound to them here.
  shop->lockUnlockButton = page.unlockButton;
  shop->equipButton = page.equipButton;
  shop->previewImgForground = page.previewSwatch;
  shop->previewImgStatus = page.previewStatus;
  shop->statusUnlockedSprite = page.sprites.unlocked;
  shop->statusSelectedSprite = page.sprites.selected;
  shop->equipSprite = page.sprites.equip;
  shop->equipedSprite = page.sprites.equiped;
  shop->unlockSprite = page.sprites.unlock;
  shop->unlockedSprite = page.sprites.unlockedFace;
  shop->itemName = page.itemName;
  shop->costTitle = page.costTitle;
  shop->costValue = page.costValue;
  shop->shopingStatusText = page.status;
  return shop;
}

// While a shop's page shows, the play interface beneath it goes.
ShopScreen* AddShopScreen(hs::Scene& scene, const CityBuild& city, hs::GameObject* paintPage) {
  // The screen gets an object of its own, separate from the pages it watches, so hiding a page
  // does not switch it off.
  const CityInterfaceBuilder::Result& ui = city.ui;
  auto* screen = scene.CreateGameObject("ShopScreen")->AddComponent<ShopScreen>();
  screen->pages = {ui.bikeShopPanel, paintPage};
  // The pointers are copied now, so the clock and info panel must already be the deliveries' own
  // in the mission city. A play element added later stays visible over a shop unless it is listed
  // here.
  for (hs::GameObject* o : {ui.bikeController, ui.playerController, ui.bikeUI, ui.miniMapPanel, ui.rideButton,
                            ui.bikeShopOpenButton, ui.paintShopOpenButton, ui.playOverlayLayer, ui.clock, ui.infoPanel})
    screen->covered.emplace_back(o);
  return screen;
}

}  // namespace

// Works from the scene outwards: fronts, stages and the ridden bike first, then the page that
// shows a stage's view, then the behaviours that need all of them.
CityShopsBuilder::Result CityShopsBuilder::Build(hs::Scene& scene, CityBuild& city) {
  Result r;
  const CityLayout::Bay* bikeBay = FindBay(*city.layout, CityLayout::BayKind::BikeShop);
  const CityLayout::Bay* paintBay = FindBay(*city.layout, CityLayout::BayKind::PaintShop);
  r.bikeShopFront = ShopFront::Build(scene, *bikeBay, city.anchors.bikeShop.zone, BikeShopStyle());
  r.paintShopFront = ShopFront::Build(scene, *paintBay, city.anchors.paintShop.zone, PaintShopStyle());

  const std::vector<std::shared_ptr<hs::Material>> materials = StandardMaterials();
  // Both display bikes and the ridden bike start with the same material object, item 0, so they
  // match until the catalogue applies another paint.
  const ShopStage::Result bikeStage = ShopStage::Build(scene, "BikeShopModel", kBikeShopStage, materials[0]);
  const ShopStage::Result paintStage = ShopStage::Build(scene, "PaintShopModel", kPaintShopStage, materials[0]);
  hs::MeshRenderer* worldBike = PaintWorldBike(city.actors.bike, materials[0]);

  // Prices carry no item name, so they belong to paints by position alone: the first price is for
  // Pizza Red. Adding a paint means adding its price at the same place.
  const std::vector<std::string> prices(game::Constants::standardItemPrice.begin(),
                                        game::Constants::standardItemPrice.end());
  const PaintShopPage::Result page = PaintShopPage::Build(city.ui.shopLayer, paintStage.view, kStandardPaints, prices);
  // After the paint shop's page, so that it shows over it.
  hs::GameObject* money =
      city.missions ? city.deliveries.shopScorePanel : BuildMoneyPanel(city.ui.shopLayer->transform());
  // The panel built here for free ride already has its labels, so captioning it too would show
  // them twice.
  if (city.missions) CaptionMoneyPanel(money);
  r.bikeShop = WireBikeShop(city, bikeStage, money);
  r.paintShopEnabler = WirePaintShopZone(city, page, paintStage.root, money);
  r.screen = AddShopScreen(scene, city, page.root);
  // The catalogue and the panels' tabs live on an object of their own that is never hidden: the
  // catalogue paints the bike on every profile update, with the shop open or not.
  hs::GameObject* manager = scene.CreateGameObject("PaintShopManager");
  // Both behaviours share this object, and they need the page built above.
  r.paintShopPanels = WirePaintShopPanels(manager, page);
  // The catalogue gets each stage's body, the renderer that wears the paint, while the shop
  // behaviours above got the stage's root object.
  r.paintShop = WireCatalogue(manager, page, materials, paintStage.body, worldBike, bikeStage.body);
  // The free-ride city has no deliveries, but its shops sell and use what the profile holds: a
  // keeper without routes fills the cloud copy from the store at start, so that the bike wears
  // the stored paint and the catalogue shows what was bought, and saves after every change.
  if (!city.missions) scene.CreateGameObject("ProfileKeeper")->AddComponent<game::SetPickupAndEndPoints>();
  return r;
}

}  // namespace scenes
