/*
 * Builds the ad side of the city scene: one object that carries the ad components and the
 * controller, and a canvas with the loading, offline and ad screens. The components come first,
 * because the panels are then stored in the controller and in the ad screen's view, and the
 * buttons call back into those two. The revive button goes onto the crash panel, so that panel has
 * to be in the city's interface before Build runs.
 */
#include "scenes/city/CityAdsBuilder.h"

#include "ads/AdScreenPanel.h"
#include "ads/InitializeMobileAds.h"
#include "ads/InterstitialAdWrapper.h"
#include "ads/PavoAdController.h"
#include "ads/PavoInterstitialAd.h"
#include "ads/PavoRewardedAd.h"
#include "ads/RewardedVideoAdWrapper.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/city/CityBuild.h"
#include "scenes/city/UiFactory.h"

namespace scenes {
namespace {

using UI = UiFactory;

// Over every other interface, the pause and fade overlays included.
constexpr int kAdCanvasOrder = 50;
constexpr hs::Color kScreenColor{0.05f, 0.05f, 0.08f, 0.97f};

// Returns the object rather than the image, so that the caller can hang a button under it or store
// it as one thing to show and hide.
hs::GameObject* MessagePanel(hs::Transform* canvas, const char* name, const char* message) {
  hs::Image* panel = UI::Panel(canvas, name, UI::At(0.5f, 0.5f, 0, 0, 520, 220), UI::kPanelColor);
  UI::Label(panel->transform(), "Message", UI::At(0.5f, 1, 0, -40, 480, 90), message, 30);
  return panel->gameObject();
}

void BuildPanels(hs::Transform* canvas, game::PavoAdController& controller) {
  controller.loadingpanel = MessagePanel(canvas, "AdLoadingPanel", "Loading an ad…");
  hs::GameObject* offline = MessagePanel(canvas, "NoInternetPanel", "No internet connection");
  hs::Button* close = UI::Button(offline->transform(), "CloseButton", UI::At(0.5f, 0, 0, 25, 220, 64), "OK");
  // The reference is to the component on the ad object, not to a local of Build, so it stays valid
  // after Build returns for as long as that component lives.
  close->AddListener([&controller] { controller.CloseNoInternetPanel(); }, &controller);
  controller.noInternetPanel = offline;
}

hs::GameObject* BuildAdScreen(hs::Transform* canvas, hs::GameObject* adObject) {
  hs::Image* screen = UI::Panel(canvas, "AdScreen", UI::Fill(), kScreenColor);
  // The view sits on the ad object, not on the screen it controls: the screen is switched off
  // below, and a component on it would go inactive too.
  auto* view = adObject->AddComponent<game::AdScreenPanel>();
  view->panel = screen->gameObject();
  view->title = UI::Label(screen->transform(), "Title", UI::At(0.5f, 0.5f, 0, 60, 900, 80), "", 44);
  view->countdown = UI::Label(screen->transform(), "Countdown", UI::At(0.5f, 0.5f, 0, -20, 900, 60), "", 30);
  hs::Button* close = UI::Button(screen->transform(), "CloseAdButton", UI::At(1, 1, -20, -20, 160, 64), "CLOSE");
  close->AddListener([view] { view->CloseAd(); }, view);
  screen->gameObject()->SetActive(false);
  return screen->gameObject();
}

}  // namespace

CityAdsBuilder::Result CityAdsBuilder::Build(hs::Scene& scene, CityBuild& city) {
  Result r;
  r.adObject = scene.CreateGameObject("AdManager");
  // The clients and wrappers first: the controller finds them when it starts.
  r.adObject->AddComponent<game::InitializeMobileAds>();
  r.adObject->AddComponent<game::PavoInterstitialAd>();
  r.adObject->AddComponent<game::PavoRewardedAd>();
  r.adObject->AddComponent<game::InterstitialAdWrapper>();
  r.adObject->AddComponent<game::RewardedVideoAdWrapper>();
  r.controller = r.adObject->AddComponent<game::PavoAdController>();
  hs::Transform* canvas = UI::Canvas(scene, "AdCanvas", kAdCanvasOrder)->transform();
  BuildPanels(canvas, *r.controller);
  r.adScreen = BuildAdScreen(canvas, r.adObject);
  // The crash panel offers to watch an ad to go on: the reward is the revive.
  if (city.ui.crashedPanel) {
    // As a child of the crash panel the button shows and hides with it; with no such panel, no
    // button is made.
    r.watchAdButton = UI::Button(city.ui.crashedPanel->transform(), "WatchAdButton", UI::At(0.5f, 0, 0, 115, 360, 70),
                                 "WATCH AD TO REVIVE");
    // Copied out of `r` so that the click handler holds the pointer itself; a reference to the
    // local `r` could dangle once Build has returned.
    game::PavoAdController* controller = r.controller;
    r.watchAdButton->AddListener([controller] { controller->ShowRewardedAd(); }, controller);
  }
  return r;
}

}  // namespace scenes
