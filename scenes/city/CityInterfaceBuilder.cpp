#include "scenes/city/CityInterfaceBuilder.h"

#include <string>

#include "platform/render/RenderTexture.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/services/character/ProgressBar.h"
#include "platform/ui/Button.h"
#include "platform/ui/ColourSymbol.h"
#include "platform/ui/ControlHighlight.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "rides/FixedTouchField.h"
#include "scenes/city/GraphicsSettingsPage.h"
#include "scenes/city/SettingsPanel.h"
#include "scenes/city/UiFactory.h"

namespace scenes {
namespace {

using UI = UiFactory;
using Result = CityInterfaceBuilder::Result;

constexpr hs::Color kBlack{0, 0, 0, 1};
constexpr hs::Color kMenuColor{0.05f, 0.05f, 0.08f, 0.92f};
constexpr hs::Color kStarColor{1, 0.85f, 0.1f, 1};
// The riding controls: dark see-through faces that light up deep orange (still dark enough
// for their white captions) while in use.
constexpr hs::Color kControlColor{0.1f, 0.11f, 0.14f, 0.7f};
constexpr hs::Color kControlLitTint{7.5f, 2.73f, 0.14f, 1.36f};
constexpr hs::Color kDialColor{0.2f, 0.22f, 0.27f, 1};

const char* const kTutorialPages[3] = {
    "Walk to your bike and press Ride to get on. Pizza places glow on the map: ride into one to pick up a delivery.",
    "Deliver before the clock runs out. Stay on the road, keep to the lawful direction and stop at red lights.",
    "Break the rules and the police come after you. Hide in a garage until they give up. Nitro is sold at the bike shop.",
};
// The same pages' keys for a keyboard or pad.
const char* const kTutorialKeys[3] = {
    "Keys: W A S D or the arrows walk, F or Enter gets on and off the bike (pad: A).",
    "Keys: W or Up rides, S or Down brakes, A D or Left Right steer, Space is the hand brake.",
    "Keys: Shift fires the nitro, C changes the view, H sounds the horn, Esc twice pauses.",
};

// What lights an on-screen control besides a pointer: the keys and pad of the same action.
struct Lights {
  const char* axis = nullptr;
  float direction = 1;
  const char* button = nullptr;
  hs::KeyCode key = hs::KeyCode::None;
  hs::KeyCode otherKey = hs::KeyCode::None;
};

void LightWith(hs::GameObject* control, const Lights& l) {
  auto* h = control->AddComponent<hs::ControlHighlight>();
  if (l.axis) h->axis = l.axis;
  h->axisDirection = l.direction;
  if (l.button) h->button = l.button;
  h->key = l.key;
  h->otherKey = l.otherKey;
}

// An on-screen riding control: the scene builder binds its pointer events to the bike's input.
hs::EventTrigger* Control(hs::Transform* parent, const std::string& name, const UI::Layout& layout,
                          const std::string& caption, const Lights& lights) {
  hs::Button* button = UI::Button(parent, name, layout, caption, kControlColor);
  button->SetPressedColor(kControlLitTint);
  LightWith(button->gameObject(), lights);
  return button->gameObject()->AddComponent<hs::EventTrigger>();
}

// One hand's layout of the riding controls: throttle, brakes and nitro under one thumb, steering
// under the other; the left-handed layout mirrors the right-handed one.
hs::GameObject* ControlLayout(hs::Transform* parent, const std::string& side, bool left,
                              CityInterfaceBuilder::RidingControls& c) {
  hs::GameObject* layout = UI::Element(parent, side + "Control", UI::Fill());
  hs::Transform* t = layout->transform();
  const float pedals = left ? 0.f : 1.f;
  const float steering = 1 - pedals;
  const float in = left ? 1.f : -1.f;  // from the pedals' edge towards the middle
  c.accelerate = Control(t, side + "Accelerate", UI::At(pedals, 0, 40 * in, 40, 130, 130), "GO", {"Vertical", 1});
  c.brake = Control(t, side + "Brake", UI::At(pedals, 0, 190 * in, 40, 110, 110), "BRAKE", {"Vertical", -1});
  c.nitro = Control(t, side + "Nitro", UI::At(pedals, 0, 40 * in, 190, 100, 100), "NOS",
                    {nullptr, 1, nullptr, hs::KeyCode::LeftShift, hs::KeyCode::RightShift});
  c.handBrake =
      Control(t, side + "HandBrake", UI::At(pedals, 0, 190 * in, 190, 100, 100), "HAND", {nullptr, 1, "Jump"});
  c.steerLeft =
      Control(t, side + "SteerLeft", UI::At(steering, 0, left ? -180.f : 40.f, 40, 120, 120), "<", {"Horizontal", -1});
  c.steerRight =
      Control(t, side + "SteerRight", UI::At(steering, 0, left ? -40.f : 180.f, 40, 120, 120), ">", {"Horizontal", 1});
  return layout;
}

// Rev dial, speed and gear, in the top left corner below the information panel.
void BuildDashboard(hs::Transform* bikeUI, Result& r) {
  hs::Image* panel = UI::Panel(bikeUI, "Dashboard", UI::At(0, 1, 10, -120, 320, 110), UI::kPanelColor);
  panel->SetRaycastTarget(false);
  hs::Transform* t = panel->transform();
  hs::Image* dial = UI::Panel(t, "Tachometer", UI::At(0, 0.5f, 10, 0, 90, 90), kDialColor);
  dial->SetSprite(hs::Sprite::Create("TachometerDial", hs::Color::white, {90, 90}, hs::SpriteShape::Circle));
  dial->SetRaycastTarget(false);
  r.tachometerNeedle = UI::Panel(dial->transform(), "TachometerNeedle", UI::At(0.5f, 0.5f, 0, 0, 4, 40), kStarColor);
  r.tachometerNeedle->SetRaycastTarget(false);
  // Turns about its foot, at the dial's centre.
  r.tachometerNeedle->gameObject()->GetComponent<hs::RectTransform>()->SetPivot({0.5f, 0});
  r.speedText = UI::Label(t, "SpeedText", UI::At(0, 0.5f, 110, 10, 120, 60), "0", 44);
  UI::Label(t, "SpeedUnit", UI::At(0, 0.5f, 110, -30, 120, 30), "SPEED", 18)->SetColor(UI::kDimTextColor);
  r.gearText = UI::Label(t, "GearText", UI::At(1, 0.5f, -10, 10, 70, 60), "N", 44);
  UI::Label(t, "GearUnit", UI::At(1, 0.5f, -10, -30, 70, 30), "GEAR", 18)->SetColor(UI::kDimTextColor);
}

// The nitro left in the burning charge: a bar that shrinks towards its left end as the charge
// burns (the bike scales it), on a track that shows its full length, and the count of charges
// beside it. The count stays outside the bar so that it never shrinks with it.
void BuildNitroMeter(hs::Transform* bikeUI, Result& r) {
  hs::Image* track = UI::Panel(bikeUI, "NitroTrack", UI::At(0.5f, 0, 40, 20, 300, 40), UI::kPanelColor);
  track->SetRaycastTarget(false);
  hs::Image* bar = UI::Panel(track->transform(), "NitroBar", UI::At(0, 0.5f, 4, 0, 292, 32), {0.2f, 0.6f, 1, 0.95f});
  bar->SetRaycastTarget(false);
  r.nitroBar = bar->gameObject();
  hs::Image* count = UI::Panel(bikeUI, "NitroCount", UI::At(0.5f, 0, -160, 20, 100, 40), UI::kPanelColor);
  count->SetRaycastTarget(false);
  UI::Label(count->transform(), "Caption", UI::At(0, 0.5f, 6, 0, 56, 40), "NOS", 18)->SetColor(UI::kDimTextColor);
  r.nitroValue = UI::Label(count->transform(), "NitroValue", UI::At(1, 0.5f, -6, 0, 40, 40), "0", 24);
}

void BuildMenu(hs::Transform* canvas, Result& r) {
  hs::Image* menu = UI::Panel(canvas, "MenuPanel", UI::Fill(), kMenuColor);
  r.menuPanel = menu->gameObject();
  hs::Transform* t = menu->transform();
  UI::Label(t, "Title", UI::At(0.5f, 0.8f, 0, 0, 800, 120), "HOT SLICE", 72);
  r.playButton = UI::Button(t, "PlayButton", UI::At(0.5f, 0.45f, 0, 0, 280, 90), "PLAY");
  hs::Image* pause = UI::Panel(t, "SubMenuPanel", UI::At(0.5f, 0.45f, 0, 0, 420, 330), UI::kPanelColor);
  r.subMenuPanel = pause->gameObject();
  r.resumeButton = UI::Button(pause->transform(), "ResumeButton", UI::At(0.5f, 1, 0, -30, 300, 70), "RESUME");
  r.replayButton = UI::Button(pause->transform(), "ReplayButton", UI::At(0.5f, 0.5f, 0, 0, 300, 70), "REPLAY");
  r.quitButton = UI::Button(pause->transform(), "QuitButton", UI::At(0.5f, 0, 0, 30, 300, 70), "QUIT");
  r.subMenuPanel->SetActive(false);
}

void BuildSettings(hs::Transform* canvas, Result& r) {
  r.settings = SettingsPanel::Build(canvas, true, "ON", "OFF");
  r.onIcon = r.settings.onIcon;
  r.offIcon = r.settings.offIcon;
  r.audioPanel = r.settings.panel;
  r.soundButton = r.settings.soundButton;
  r.leftHandButton = r.settings.leftHandButton;
  r.rightHandButton = r.settings.rightHandButton;
  r.tutorialButton = r.settings.tutorialButton;
  r.closeAudioButton = r.settings.closeButton;
  // In the top-right corner beside the wanted stars, clear of the clock and the score line.
  r.settingsButton = UI::Button(canvas, "SettingsButton", UI::At(1, 1, -200, -10, 140, 50), "SETTINGS")->gameObject();
  GraphicsSettingsPage::Build(SettingsPanel::AddPage(r.settings, "GraphicsPage", "GRAPHICS"));
}

void BuildTutorial(hs::Transform* canvas, Result& r) {
  hs::Image* root = UI::Panel(canvas, "TutorialPanel", UI::Fill(), kMenuColor);
  r.tutorialRoot = root->gameObject();
  hs::Transform* t = root->transform();
  for (int i = 0; i < 3; ++i) {
    hs::Image* page =
        UI::Panel(t, "Page" + std::to_string(i + 1), UI::At(0.5f, 0.55f, 0, 0, 900, 380), UI::kPanelColor);
    hs::Transform* p = page->transform();
    UI::Label(p, "Text", UI::At(0.5f, 1, 0, -30, 840, 200), kTutorialPages[i], 30);
    UI::Label(p, "Keys", UI::At(0.5f, 0, 0, 60, 840, 80), kTutorialKeys[i], 22)->SetColor(UI::kDimTextColor);
    UI::Label(p, "PageNumber", UI::At(0.5f, 0, 0, 14, 200, 36), std::to_string(i + 1) + " / 3", 22)
        ->SetColor(UI::kDimTextColor);
    r.tutorialPages.push_back(page->gameObject());
  }
  r.previousPageButton = UI::Button(t, "PreviousButton", UI::At(0.5f, 0, -300, 60, 220, 70), "BACK");
  r.nextPageButton = UI::Button(t, "NextButton", UI::At(0.5f, 0, 0, 60, 220, 70), "NEXT");
  r.closeTutorialButton = UI::Button(t, "CloseButton", UI::At(0.5f, 0, 300, 60, 220, 70), "GOT IT");
}

// The free-ride city's own score panel.
void BuildScorePanel(hs::Transform* canvas, Result& r) {
  hs::Image* score = UI::Panel(canvas, "ScorePanel", UI::At(0.5f, 0.5f, 0, 0, 640, 360), UI::kPanelColor);
  r.scorePanel = score->gameObject();
  UI::Label(score->transform(), "Title", UI::At(0.5f, 1, 0, -30, 600, 60), "DELIVERED!", 44);
  r.closeScoreButton = UI::Button(score->transform(), "CloseButton", UI::At(0.5f, 0, 0, 30, 260, 70), "NEXT ORDER");
  r.scorePanel->SetActive(false);
}

void BuildOutcomePanels(hs::Transform* canvas, bool missions, Result& r) {
  hs::Image* restart = UI::Panel(canvas, "RestartPanel", UI::At(0.5f, 0.5f, 0, 0, 640, 360), UI::kPanelColor);
  r.restartPanel = restart->gameObject();
  UI::Label(restart->transform(), "Title", UI::At(0.5f, 1, 0, -30, 600, 60), "MISSION FAILED", 44);
  r.failReason = UI::Label(restart->transform(), "FailReason", UI::At(0.5f, 0.5f, 0, 10, 600, 80), "", 28);
  r.closeRestartButton = UI::Button(restart->transform(), "CloseButton", UI::At(0.5f, 0, 0, 30, 260, 70), "TRY AGAIN");
  r.restartPanel->SetActive(false);
  // The mission city's scoreboard comes with the deliveries, in this place of the order.
  if (missions)
    r.missionPanelLayer = UI::Element(canvas, "MissionPanels", UI::Fill());
  else
    BuildScorePanel(canvas, r);
  hs::Image* crashed = UI::Panel(canvas, "CrashedPanel", UI::At(0.5f, 0.5f, 0, 0, 640, 360), UI::kPanelColor);
  r.crashedPanel = crashed->gameObject();
  UI::Label(crashed->transform(), "Title", UI::At(0.5f, 1, 0, -30, 600, 60), "CRASHED AGAIN!", 44);
  r.goOnButton = UI::Button(crashed->transform(), "GoOnButton", UI::At(0.5f, 0, -150, 30, 260, 70), "GO ON");
  r.giveUpButton = UI::Button(crashed->transform(), "GiveUpButton", UI::At(0.5f, 0, 150, 30, 260, 70), "GIVE UP");
  r.crashedPanel->SetActive(false);
}

// The free-ride city's own clock and information panel.
void BuildClockAndInfoPanel(hs::Transform* canvas, Result& r) {
  r.clock = UI::Element(canvas, "Clock", UI::At(0.5f, 1, 0, -10, 340, 90));
  hs::Transform* clock = r.clock->transform();
  r.timeFrame = UI::Panel(clock, "TimeFrame", UI::At(0.5f, 1, 0, 0, 300, 40), UI::kPanelColor)->gameObject();
  r.time = UI::Label(r.timeFrame->transform(), "Time", UI::Fill(), "06:00:00", 26);
  r.countDownFrame = UI::Panel(clock, "CountDownFrame", UI::At(0.5f, 0, 0, 0, 340, 40), UI::kPanelColor)->gameObject();
  r.countDown = UI::Label(r.countDownFrame->transform(), "CountDown", UI::Fill(), "Time Left: 00:00:00", 26);

  hs::Image* info = UI::Panel(canvas, "InfoPanel", UI::At(0, 1, 10, -10, 320, 100), UI::kPanelColor);
  r.infoPanel = info->gameObject();
  UI::Label(info->transform(), "Caption", UI::At(0.5f, 1, 0, -8, 300, 26), "FREE RIDE", 18)
      ->SetColor(UI::kDimTextColor);
  UI::Label(info->transform(), "ScoreLine", UI::At(0.5f, 0, 0, 10, 300, 56), "", 22);
}

void BuildInfo(hs::Transform* canvas, bool missions, Result& r) {
  // The mission city's clock and score line come with the deliveries, in this place of the order.
  if (missions)
    r.missionInfoLayer = UI::Element(canvas, "MissionInfo", UI::Fill());
  else
    BuildClockAndInfoPanel(canvas, r);

  hs::GameObject* lines = UI::Element(canvas, "StatusLines", UI::Fill());
  r.gameStatus = UI::Label(lines->transform(), "GameStatus", UI::At(0.5f, 0.8f, 0, 0, 1000, 50), "", 32);
  r.missionStatus = UI::Label(lines->transform(), "MissionStatus", UI::At(0.5f, 0.72f, 0, 0, 1000, 50), "", 36);

  hs::GameObject* stars = UI::Element(canvas, "WantedStars", UI::At(1, 1, -10, -10, 180, 56));
  auto star = hs::Sprite::Create("WantedStar", hs::Color::white, {56, 56}, hs::SpriteShape::Star);
  for (int i = 0; i < 3; ++i) {
    hs::Image* image =
        UI::Panel(stars->transform(), "Star" + std::to_string(i + 1), UI::At(0, 0.5f, i * 62.f, 0, 56, 56), kStarColor);
    image->SetSprite(star);
    r.stars.push_back(image);
  }
}

void BuildMinimap(hs::Transform* canvas, const std::shared_ptr<hs::RenderTexture>& texture, Result& r) {
  hs::Image* frame = UI::Panel(canvas, "MiniMapPanel", UI::At(1, 1, -10, -76, 230, 230), UI::kPanelColor);
  r.miniMapPanel = frame->gameObject();
  // The picture sits in one of two holders: full frame on foot, a little inset on the bike.
  r.minMapForPlayer = UI::Element(frame->transform(), "MinMapForPlayer", UI::At(0.5f, 0.5f, 0, 0, 220, 220));
  r.minMapForVehicle = UI::Element(frame->transform(), "MinMapForVehicle", UI::At(0.5f, 0.5f, 0, 0, 200, 200));
  r.minMap = UI::Element(r.minMapForPlayer->transform(), "MinMap", UI::Fill());
  auto* picture = r.minMap->AddComponent<hs::RawImage>();
  picture->SetTexture(texture);
  picture->SetRaycastTarget(false);
}

void BuildControls(hs::Transform* canvas, Result& r) {
  r.playerController = UI::Element(canvas, "PlayerController", UI::Fill());
  // Drags anywhere the walking controls leave free turn the walking camera: the area lies
  // under every other control, and is hidden with the walking controls.
  r.touchField =
      UI::Panel(r.playerController->transform(), "FixedTouchField", UI::Fill(), hs::Color::clear)->gameObject();
  r.touchField->AddComponent<game::FixedTouchField>();
  r.stick = UI::Stick(r.playerController->transform(), "MobileSingleStickControl", UI::At(0, 0, 40, 40, 220, 220));

  // The skateboard's controls: nothing drives them yet, they are kept for scenes that ride it.
  r.skateBoardController = UI::Element(canvas, "SkateBoardController", UI::Fill());
  r.skateBoardController->SetActive(false);

  r.bikeController = UI::Element(canvas, "BikeController", UI::Fill());
  hs::Transform* bike = r.bikeController->transform();
  r.rightControl = ControlLayout(bike, "Right", false, r.rightRiding);
  r.leftControl = ControlLayout(bike, "Left", true, r.leftRiding);
  r.rightNitro = r.rightRiding.nitro->gameObject();
  r.leftNitro = r.leftRiding.nitro->gameObject();
  r.leftControl->SetActive(false);
  // One above the other left of the pedal controls, in the bottom corner with them and clear of
  // the minimap and its legend whatever the window's height; above the nitro meter's row.
  UI::VirtualButton(bike, "ReSpwanButton", UI::At(1, 0, -320, 170, 90, 90), "ReSpwan", "RESET");
  UI::VirtualButton(bike, "HornButton", UI::At(1, 0, -320, 70, 90, 90), "Horn", "HORN");

  r.bikeUI = UI::Element(canvas, "BikeUI", UI::Fill());
  BuildNitroMeter(r.bikeUI->transform(), r);
  BuildDashboard(r.bikeUI->transform(), r);

  r.rideButton = UI::VirtualButton(canvas, "RideOnButton", UI::At(0.5f, 0, 0, 80, 130, 130), "Ride", "RIDE");
  r.missionButton = UI::Element(canvas, "StartMission", UI::At(0.5f, 1, 0, -110, 400, 30));
}

// A rule bar's name beside it while the colour-blind symbols are on, so that the bar does not
// speak by its colour alone.
void BarSymbol(hs::ProgressBar* bar, const std::string& word) {
  hs::GameObject* owner = bar->gameObject();
  hs::Image* plate = UI::Panel(owner->transform(), "Symbol", UI::At(0, 0.5f, -136, 0, 128, 26), UI::kPanelColor);
  plate->SetRaycastTarget(false);
  UI::Label(plate->transform(), "Text", UI::Fill(), word, 17);
  auto* sw = owner->AddComponent<hs::ColourSymbol>();
  sw->symbol = plate->gameObject();
  sw->with = bar->background();
}

void BuildShopButtonsAndBars(hs::Scene& scene, hs::Transform* canvas, Result& r) {
  // The shops switch these on while the bike stands in their zone.
  r.bikeShopOpenButton =
      UI::Button(canvas, "BikeShopOpenButton", UI::At(0.5f, 0.5f, 0, -120, 300, 64), "BIKE SHOP")->gameObject();
  r.paintShopOpenButton =
      UI::Button(canvas, "PaintShopOpenButton", UI::At(0.5f, 0.5f, 0, -200, 300, 64), "PAINT SHOP")->gameObject();
  r.bikeShopOpenButton->SetActive(false);
  r.paintShopOpenButton->SetActive(false);
  r.bikeShopPanel =
      UI::Panel(canvas, "BikeShopPanel", UI::At(0.5f, 0.5f, 0, 0, 480, 320), UI::kPanelColor)->gameObject();
  UI::Label(r.bikeShopPanel->transform(), "Title", UI::At(0.5f, 1, 0, -30, 440, 60), "BIKE SHOP", 40);
  r.bikeShopPanel->SetActive(false);
  // Empty: the paint shop's page goes here, drawn with the panels over the play interface.
  r.shopLayer = UI::Element(canvas, "ShopPanels", UI::Fill());

  hs::GameObject* bars = UI::Element(canvas, "RuleBars", UI::Fill());
  r.offRoadBar = hs::ProgressBar::AddTo(UI::Element(bars->transform(), "OffRoadBar", UI::At(0.5f, 1, 0, -140, 360, 22)),
                                        {1, 0.45f, 0.1f, 1});
  r.wrongWayBar = hs::ProgressBar::AddTo(
      UI::Element(bars->transform(), "WrongWayBar", UI::At(0.5f, 1, 0, -172, 360, 22)), {1, 0.1f, 0.1f, 1});
  r.offRoadBar->Hide();
  r.wrongWayBar->Hide();
  BarSymbol(r.offRoadBar, "OFF ROAD");
  BarSymbol(r.wrongWayBar, "WRONG WAY");

  // The hide bar is found by its path from a root object, so it has a canvas of its own.
  hs::GameObject* hideRoot = UI::Canvas(scene, "PlayerHideProgressbar", 1);
  r.hideBar = hs::ProgressBar::AddTo(
      UI::Element(hideRoot->transform(), "UI ProgressBar", UI::At(0.5f, 1, 0, -204, 360, 22)), {0.2f, 0.7f, 1, 1});
  r.hideBar->Hide();
  BarSymbol(r.hideBar, "HIDING");
}

void BuildOverlays(hs::Transform* canvas, Result& r) {
  r.fadeImage = UI::Panel(canvas, "FadeImage", UI::Fill(), kBlack);
  r.missionPauseImage = UI::Panel(canvas, "MissionPauseImage", UI::Fill(), kBlack);
  r.fadeImage->SetRaycastTarget(false);
  r.missionPauseImage->SetRaycastTarget(false);
}

}  // namespace

CityInterfaceBuilder::Result CityInterfaceBuilder::Build(hs::Scene& scene,
                                                         const std::shared_ptr<hs::RenderTexture>& minimapTexture,
                                                         bool missions) {
  Result r;
  r.canvas = UI::Canvas(scene, "GameCanvas", 0);
  hs::Transform* canvas = r.canvas->transform();
  // Sibling order is drawing order: the play interface first, then the panels over it, the
  // menu, settings and tutorial over those, and the fades on top of everything.
  BuildInfo(canvas, missions, r);
  BuildMinimap(canvas, minimapTexture, r);
  BuildControls(canvas, r);
  BuildShopButtonsAndBars(scene, canvas, r);
  r.playOverlayLayer = UI::Element(canvas, "PlayOverlays", UI::Fill());
  BuildOutcomePanels(canvas, missions, r);
  BuildMenu(canvas, r);
  BuildSettings(canvas, r);
  BuildTutorial(canvas, r);
  BuildOverlays(canvas, r);
  return r;
}

}  // namespace scenes
