/*
 * Builds the paint shop's page as a tree of interface elements and returns the pointers needed to
 * drive it. Build makes the sprites first, because the preview, the tabs and the lists take theirs
 * from the Result, and each helper then fills in its own fields. Sprite names carry the state:
 * badges and action buttons get a table from sprite name to word. No click handlers are attached
 * here, so reacting to taps and changing sprites is left to the holder of the Result.
 */
#include "scenes/city/PaintShopPage.h"

#include <iterator>
#include <map>

#include "platform/render/RenderTexture.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "scenes/city/SpriteCaption.h"
#include "scenes/city/UiFactory.h"

namespace scenes {
namespace {

using UI = UiFactory;
using Result = PaintShopPage::Result;

constexpr float kItemWidth = 140;
// From one tile's left edge to the next, so tiles 140 wide stand 10 apart.
constexpr float kItemSpacing = 150;
constexpr hs::Color kPageColor{0.05f, 0.06f, 0.09f, 0.94f};
constexpr hs::Color kInsetColor{0.14f, 0.15f, 0.19f, 1};
constexpr hs::Color kItemColor{0.22f, 0.23f, 0.28f, 1};
constexpr hs::Color kStatusColor{1, 0.9f, 0.3f, 1};
constexpr hs::Color kOrange{0.95f, 0.55f, 0.12f, 1};
constexpr hs::Color kGreen{0.2f, 0.75f, 0.3f, 1};
constexpr hs::Color kGrey{0.4f, 0.41f, 0.45f, 1};

// Show-only paints of the pro and legendary lists.
const PaintShopPage::Paint kProPaints[] = {
    {"Carbon", {0.12f, 0.12f, 0.13f}}, {"Neon Lime", {0.6f, 1, 0.1f}}, {"Ice Blue", {0.6f, 0.85f, 1}},
    {"Copper", {0.72f, 0.45f, 0.2f}},  {"Hot Pink", {1, 0.3f, 0.65f}}, {"Army Olive", {0.4f, 0.45f, 0.2f}},
    {"Steel", {0.55f, 0.58f, 0.62f}},  {"Sunset", {1, 0.45f, 0.25f}},
};
// As in the pro list, a paint's position decides both the place of its tile and its price.
const PaintShopPage::Paint kLegendaryPaints[] = {
    {"Dragon Fire", {0.9f, 0.2f, 0.05f}}, {"Galaxy", {0.25f, 0.1f, 0.45f}}, {"Solid Gold", {1, 0.8f, 0.2f}},
    {"Aurora", {0.3f, 0.95f, 0.7f}},      {"Lava", {0.8f, 0.1f, 0.1f}},     {"Pearl", {0.95f, 0.93f, 0.88f}},
    {"Thunder", {0.95f, 0.95f, 0.3f}},    {"Phantom", {0.2f, 0.22f, 0.3f}},
};

// The price stays text and is not parsed, so it appears just as it was passed in.
std::string Money(const std::string& price) { return "$" + price; }

// Gives a face a label whose word depends on the sprite it shows. The keys of `captions` have to
// be sprite names as set in MakeSprites.
hs::Text* Caption(hs::Image* face, const std::string& name, int fontSize, std::map<std::string, std::string> captions) {
  // Created empty, as the word comes from the table, and as a child of the face so that it fills
  // it.
  hs::Text* text = UI::Label(face->transform(), name, UI::Fill(), "", fontSize);
  auto* caption = face->gameObject()->AddComponent<SpriteCaption>();
  caption->image = face;
  caption->caption = text;
  caption->captions = std::move(captions);
  return text;
}

// The names given here are also the keys of the caption tables, so a name and its key must be
// changed together.
PaintShopPage::Sprites MakeSprites() {
  auto badge = [](const char* name, hs::Color c) {
    return hs::Sprite::Create(name, c, {70, 26}, hs::SpriteShape::RoundedRectangle);
  };
  auto face = [](const char* name, hs::Color c) {
    return hs::Sprite::Create(name, c, {200, 64}, hs::SpriteShape::RoundedRectangle);
  };
  // Badges are made at the size of a tile's badge, 70 by 26, and faces at the size of the
  // preview's buttons, 200 by 64.
  PaintShopPage::Sprites s;
  s.lock = badge("StatusLock", kGrey);
  s.unlocked = badge("StatusUnlocked", kOrange);
  s.selected = badge("StatusSelected", kGreen);
  s.unlock = face("UnlockFace", kOrange);
  s.unlockedFace = face("UnlockedFace", kGrey);
  s.equip = face("EquipFace", kOrange);
  s.equiped = face("EquipedFace", kGreen);
  s.tabSelected = hs::Sprite::Create("TabSelected", kOrange, {140, 40}, hs::SpriteShape::RoundedRectangle);
  s.tabIdle = hs::Sprite::Create("TabIdle", kGrey, {140, 40}, hs::SpriteShape::RoundedRectangle);
  return s;
}

// Shared by the tiles' badges and the preview's status, so that a state has the same word in both
// places.
const std::map<std::string, std::string> kBadgeWords = {
    {"StatusLock", "LOCKED"}, {"StatusSelected", "EQUIPPED"}, {"StatusUnlocked", "OWNED"}};

// One tile of a list: a swatch (child 0), a state badge (child 1), the name and the price.
hs::Image* Tile(hs::Transform* content, const std::string& objectName, const PaintShopPage::Paint& paint,
                const std::string& price, int slot, const std::shared_ptr<hs::Sprite>& badgeSprite,
                const std::string& badgeWord) {
  // Slot 0 starts at 10 and slot 2 at 310, measured from the content's left edge.
  const float x = 10 + kItemSpacing * static_cast<float>(slot);
  hs::Image* tile = UI::Panel(content, objectName, UI::At(0, 0.5f, x, 0, kItemWidth, 150), kItemColor);
  // The swatch has to be created before the badge, and both before the labels, to keep the child
  // numbers given above.
  hs::Image* swatch = UI::Panel(tile->transform(), "Swatch", UI::At(0.5f, 1, 0, -8, 86, 86), paint.color);
  // The circle is white and the paint's colour sits on the image, so the shape is the same for
  // every paint.
  swatch->SetSprite(hs::Sprite::Create("PaintSwatch", hs::Color::white, {86, 86}, hs::SpriteShape::Circle));
  // Lets a tap on the swatch through to the tile, which carries the button in the standard list;
  // the badge does the same.
  swatch->SetRaycastTarget(false);
  hs::Image* badge = UI::Panel(tile->transform(), "Status", UI::At(1, 1, -4, -4, 70, 26), hs::Color::white);
  badge->SetSprite(badgeSprite);
  badge->SetRaycastTarget(false);
  // An empty word asks for a badge whose text follows its sprite; any other word stays fixed
  // whatever the sprite.
  if (badgeWord.empty())
    Caption(badge, "Text", 14, kBadgeWords);
  else
    UI::Label(badge->transform(), "Text", UI::Fill(), badgeWord, 14);
  UI::Label(tile->transform(), "Name", UI::At(0.5f, 0, 0, 28, 136, 24), paint.name, 17);
  UI::Label(tile->transform(), "Price", UI::At(0.5f, 0, 0, 5, 136, 22), price, 16);
  return tile;
}

// A category panel whose first child is the scrolling list; returns the list's content.
hs::Transform* CategoryPanel(hs::Transform* page, const std::string& name, int count, hs::GameObject*& panel) {
  // The three categories are given this same rectangle and so lie on top of each other; which one
  // shows is decided through the panels in the Result.
  hs::Image* inset = UI::Panel(page, name, UI::At(0, 0, 20, 20, 960, 170), kInsetColor);
  panel = inset->gameObject();
  hs::GameObject* list = UI::Element(inset->transform(), "List", UI::At(0.5f, 0.5f, 0, 0, 940, 160));
  // Cuts off the tiles that reach beyond the 940 wide list.
  list->AddComponent<hs::RectMask>();
  // Includes a margin of 10 at both ends: eight tiles take 1210, which is wider than the list and
  // scrolls, while six take 910 and fit.
  const float width = 10 + kItemSpacing * static_cast<float>(count);
  hs::GameObject* content = UI::Element(list->transform(), "Content", UI::At(0, 0.5f, 0, 0, width, 160));
  auto* scroll = list->AddComponent<hs::ScrollRect>();
  scroll->SetContent(content->GetComponent<hs::RectTransform>());
  scroll->SetVertical(false);
  return content->transform();
}

void BuildLists(hs::Transform* page, const std::vector<PaintShopPage::Paint>& standard,
                const std::vector<std::string>& prices, Result& r) {
  hs::Transform* content = CategoryPanel(page, "StandardItemPanel", static_cast<int>(standard.size()), r.standardPanel);
  for (size_t i = 0; i < standard.size(); ++i) {
    // Prices pair with paints by index. With ten paints and eight prices the last two tiles get an
    // empty price label rather than a read past the end.
    const std::string price = i < prices.size() ? Money(prices[i]) : std::string();
    // The index keeps object names distinct even if two paints share a name.
    hs::Image* tile = Tile(content, standard[i].name + "_" + std::to_string(i), standard[i], price, static_cast<int>(i),
                           r.sprites.lock, "");
    // Only the standard tiles get a tag and a button; the pro and legendary tiles have neither.
    tile->gameObject()->SetTag("StandardItem");
    tile->gameObject()->AddComponent<hs::Button>();
  }
  content = CategoryPanel(page, "ProItemPanel", static_cast<int>(std::size(kProPaints)), r.proPanel);
  // Prices run from $8000 to $15000 over the eight paints. The badge word is fixed, as these tiles
  // have no state to follow.
  for (size_t i = 0; i < std::size(kProPaints); ++i)
    Tile(content, "Pro" + std::to_string(i), kProPaints[i], "$" + std::to_string(8000 + 1000 * i), static_cast<int>(i),
         r.sprites.lock, "SOON");
  content = CategoryPanel(page, "LegendaryItemPanel", static_cast<int>(std::size(kLegendaryPaints)), r.legendaryPanel);
  // Prices run from $20000 to $55000 in steps of $5000.
  for (size_t i = 0; i < std::size(kLegendaryPaints); ++i)
    Tile(content, "Legendary" + std::to_string(i), kLegendaryPaints[i], "$" + std::to_string(20000 + 5000 * i),
         static_cast<int>(i), r.sprites.lock, "SOON");
}

void BuildTabs(hs::Transform* page, Result& r) {
  auto tab = [&](const char* name, float x, const char* caption, bool selected) {
    // At 198 the tabs stand 8 above the category panels, which end at 20 + 170 = 190.
    hs::Button* b = UI::Button(page, name, UI::At(0, 0, x, 198, 200, 48), caption, hs::Color::white);
    b->image()->SetSprite(selected ? r.sprites.tabSelected : r.sprites.tabIdle);
    return b;
  };
  // Only the tab's sprite marks the standard list as chosen; the panels themselves are not shown
  // or hidden here.
  r.standardTab = tab("StandardTab", 20, "STANDARD", true);
  r.proTab = tab("ProTab", 240, "PRO", false);
  r.legendaryTab = tab("LegendaryTab", 460, "LEGENDARY", false);
}

void BuildPreview(hs::Transform* page, Result& r) {
  // Starts at 520, leaving 20 beside the model view, which ends at 20 + 480 = 500.
  hs::Image* panel = UI::Panel(page, "PreviewPanel", UI::At(0, 1, 520, -80, 460, 380), kInsetColor);
  r.previewPanel = panel->gameObject();
  hs::Transform* t = panel->transform();
  // White and without a name or cost until a paint is chosen, since nothing is selected while the
  // page is being built.
  r.previewSwatch = UI::Panel(t, "PreviewImgForground", UI::At(0, 1, 20, -20, 140, 140), hs::Color::white);
  r.previewSwatch->SetSprite(hs::Sprite::Create("PaintSwatch", hs::Color::white, {86, 86}, hs::SpriteShape::Circle));
  r.previewStatus = UI::Panel(t, "PreviewImgStatus", UI::At(0, 1, 20, -170, 140, 34), hs::Color::white);
  Caption(r.previewStatus, "Text", 18, kBadgeWords);
  r.itemName = UI::Label(t, "ItemName", UI::At(0, 1, 180, -30, 260, 50), "", 32);
  r.costTitle = UI::Label(t, "CostTitle", UI::At(0, 1, 180, -100, 90, 40), "", 24);
  r.costValue = UI::Label(t, "CostValue", UI::At(0, 1, 270, -100, 170, 40), "", 28);
  r.unlockButton = UI::Button(t, "UnlockButton", UI::At(0, 0, 20, 70, 200, 64), "", hs::Color::white);
  r.unlockButton->image()->SetSprite(r.sprites.unlock);
  // The table covers both sprites this button can be given, so changing the sprite is enough to
  // change the word.
  Caption(r.unlockButton->image(), "Text", 24, {{"UnlockFace", "UNLOCK"}, {"UnlockedFace", "UNLOCKED"}});
  r.equipButton = UI::Button(t, "EquipButton", UI::At(1, 0, -20, 70, 200, 64), "", hs::Color::white);
  r.equipButton->image()->SetSprite(r.sprites.equip);
  Caption(r.equipButton->image(), "Text", 24, {{"EquipFace", "EQUIP"}, {"EquipedFace", "EQUIPPED"}});
  r.status = UI::Label(t, "ShopingStatusText", UI::At(0.5f, 0, 0, 14, 440, 40), "", 20);
  r.status->SetColor(kStatusColor);
  // Hidden from the start, so showing a message takes activating this object as well as setting
  // its text.
  r.status->gameObject()->SetActive(false);
}

void BuildModelView(hs::Transform* page, const std::shared_ptr<hs::RenderTexture>& modelView) {
  auto* picture =
      UI::Element(page, "PaintShopModelView", UI::At(0, 1, 20, -80, 480, 360))->AddComponent<hs::RawImage>();
  // The picture shows the texture itself, so whatever is rendered into it later appears without
  // touching the page.
  picture->SetTexture(modelView);
  picture->SetRaycastTarget(false);
}

}  // namespace

// `standard` and `prices` run in parallel and may differ in length; `modelView` is only displayed
// here, not rendered to.
PaintShopPage::Result PaintShopPage::Build(hs::GameObject* layer, const std::shared_ptr<hs::RenderTexture>& modelView,
                                           const std::vector<Paint>& standard, const std::vector<std::string>& prices) {
  Result r;
  r.sprites = MakeSprites();
  // The page covers the play interface, so a tap on it never reaches the riding controls.
  hs::Image* page = UI::Panel(layer->transform(), "PaintShopPanel", UI::Fill(), kPageColor);
  r.root = page->gameObject();
  hs::Transform* t = page->transform();
  UI::Label(t, "Title", UI::At(0.5f, 1, 0, -12, 600, 56), "PAINT SHOP", 40);
  r.closeButton = UI::Button(t, "CloseButton", UI::At(1, 1, -10, -10, 150, 56), "CLOSE");
  BuildModelView(t, modelView);
  BuildPreview(t, r);
  BuildTabs(t, r);
  BuildLists(t, standard, prices, r);
  return r;
}

}  // namespace scenes
