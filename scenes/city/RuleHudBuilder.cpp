#include "scenes/city/RuleHudBuilder.h"

#include <string>

#include "controller/ComponentsController.h"
#include "controller/CrashNotice.h"
#include "controller/PoliceAlert.h"
#include "controller/RuleHud.h"
#include "law/PoliceCarController.h"
#include "platform/render/Material.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/services/character/ProgressBar.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "scenes/city/CityBuild.h"
#include "scenes/city/CityMapBuilder.h"
#include "scenes/city/ColourBatch.h"
#include "scenes/city/FlatMaterial.h"
#include "scenes/city/PoliceBeaconArt.h"
#include "scenes/city/UiFactory.h"

namespace scenes {
namespace {

using UI = UiFactory;

constexpr hs::Color kShadow{0, 0, 0, 0.9f};
constexpr hs::Color kWarningColor{0.55f, 0.12f, 0.05f, 0.9f};
constexpr hs::Color kTagColor{0.7f, 0.08f, 0.08f, 0.95f};
constexpr hs::Color kMarkerColor{1, 0.85f, 0.1f, 1};
constexpr int kCaptionSize = 18;

const char* const kTutorialRule = "Off the road (grass, footpaths): 30 s in all per delivery, then it fails.";

// A rounded panel with a centred text; the text is returned, its parent is the panel.
hs::Text* Pill(hs::Transform* parent, const std::string& name, const UI::Layout& layout, hs::Color color,
               int fontSize) {
  hs::Image* face = UI::Panel(parent, name, layout, color);
  face->SetSprite(hs::Sprite::Create(name + "Face", hs::Color::white, layout.size, hs::SpriteShape::RoundedRectangle));
  face->SetRaycastTarget(false);
  return UI::Label(face->transform(), "Text", UI::Fill(), "", fontSize);
}

// A caption across a bar, over a dark copy of itself a little lower and to the right so that it
// reads on the bar's fill and on its dark track alike.
hs::Text* BarCaption(hs::ProgressBar* bar) {
  hs::GameObject* g = bar->gameObject();
  hs::Text* shadow =
      UI::Label(g->transform(), "CaptionShadow", UI::At(0.5f, 0.5f, 1.5f, -1.5f, 360, 22), "", kCaptionSize);
  shadow->SetColor(kShadow);
  hs::Text* caption =
      UI::Label(shadow->transform(), "Caption", UI::At(0.5f, 0.5f, -1.5f, 1.5f, 360, 22), "", kCaptionSize);
  shadow->SetEnabled(false);
  caption->SetEnabled(false);
  return caption;
}

game::RuleHud* AddRuleHud(CityBuild& city, hs::Transform* overlay) {
  auto* hud = city.gameController->AddComponent<game::RuleHud>();
  hud->offRoadBar = city.ui.offRoadBar;
  hud->wrongWayBar = city.ui.wrongWayBar;
  hud->offRoadLabel = BarCaption(city.ui.offRoadBar);
  hud->wrongWayLabel = BarCaption(city.ui.wrongWayBar);
  // Above the rider, clear of the status lines over it.
  hud->ruleWarning = Pill(overlay, "RuleWarning", UI::At(0.5f, 0.635f, 0, 0, 620, 44), kWarningColor, 26);
  hud->warningTag = hud->ruleWarning->transform()->parent()->gameObject();
  // Under the wanted stars, right-aligned with them.
  hud->violationLabel = Pill(overlay, "ViolationTag", UI::At(1, 1, -10, -68, 180, 34), kTagColor, 22);
  hud->violationTag = hud->violationLabel->transform()->parent()->gameObject();
  hud->warningTag->SetActive(false);
  hud->violationTag->SetActive(false);
  return hud;
}

game::PoliceAlert* AddPoliceAlert(CityBuild& city, hs::Transform* overlay) {
  auto* alert = city.gameController->AddComponent<game::PoliceAlert>();
  // Under the dashboard: the middle of the view is kept for the road, where the cars come from.
  alert->alertLabel = Pill(overlay, "PoliceAlert", UI::At(0, 1, 10, -236, 240, 30), kTagColor, 18);
  hs::GameObject* tag = alert->alertLabel->transform()->parent()->gameObject();
  alert->alertTag = tag;
  alert->alertFace = tag->GetComponent<hs::Image>();
  for (game::PoliceCarController* car : city.law.policeCars) {
    alert->policeCars.emplace_back(car);
    PoliceBeaconArt::Add(car->gameObject());
  }
  tag->SetActive(false);
  return alert;
}

// A yellow arrow pointing down at the bike, glowing so that it is seen at night too.
hs::GameObject* BikeMarker(hs::Scene& scene) {
  hs::GameObject* marker = scene.CreateGameObject("BikeMarker");
  ColourBatch arrow;
  arrow.AddCone({0, 0.6f, 0}, 0.4f, -0.6f, 16, kMarkerColor);
  arrow.AddBox({0, 0.9f, 0}, {0.22f, 0.6f, 0.22f}, kMarkerColor, true);
  auto material = FlatMaterial::Make("BikeMarker", hs::Color::white);
  material->SetColor("_EmissionColor", {0.9f, 0.75f, 0.1f, 1});
  arrow.BuildObject(marker->transform(), "Arrow", material);
  marker->SetActive(false);
  return marker;
}

game::CrashNotice* AddCrashNotice(hs::Scene& scene, CityBuild& city, hs::Transform* overlay) {
  auto* notice = city.gameController->AddComponent<game::CrashNotice>();
  notice->componentsController = city.components;
  notice->message = Pill(overlay, "CrashMessage", UI::At(0.5f, 0, 0, 222, 940, 50), UI::kPanelColor, 26);
  notice->messageTag = notice->message->transform()->parent()->gameObject();
  notice->messageTag->SetActive(false);
  notice->bikeMarker = BikeMarker(scene);
  return notice;
}

// One line on the page about the road, between its text and its keys.
void AddTutorialRule(CityBuild& city) {
  if (city.ui.tutorialPages.size() < 2) return;
  UI::Label(city.ui.tutorialPages[1]->transform(), "RuleLine", UI::At(0.5f, 1, 0, -168, 860, 44), kTutorialRule, 24)
      ->SetColor(UI::kButtonColor);
}

}  // namespace

void RuleHudBuilder::Build(hs::Scene& scene, CityBuild& city) {
  hs::Transform* overlay = city.ui.playOverlayLayer->transform();
  const game::RuleHud* hud = AddRuleHud(city, overlay);
  const game::PoliceAlert* alert = AddPoliceAlert(city, overlay);
  const game::CrashNotice* notice = AddCrashNotice(scene, city, overlay);
  AddTutorialRule(city);
  // The guidance arrow keeps off these lines and tags while they show.
  for (hs::GameObject* tag :
       {hud->warningTag.get(), hud->violationTag.get(), alert->alertTag.get(), notice->messageTag.get()})
    CityMapBuilder::AddCover(city.map, tag);
}

}  // namespace scenes
