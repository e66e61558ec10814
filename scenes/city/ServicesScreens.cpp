/*
 * Builds two hidden full-screen panels, achievements and leaderboard, on one canvas that also
 * carries the ServicesScreenPanel component. Both builders go through Screen, which returns the
 * window for content and hands back the darkened backdrop as the root to switch on and off. The
 * texts start empty, and the component receives pointers to them and to both roots so that it can
 * fill and show them later.
 */
#include "scenes/city/ServicesScreens.h"

#include <string>

#include "missions/AchievementBands.h"
#include "missions/ServicesScreenPanel.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/city/UiFactory.h"

namespace scenes {
namespace {

using UI = UiFactory;

// Over the scene's own interface, under the ads.
constexpr int kServicesCanvasOrder = 20;
// Two columns of 18 hold at most 36 bands. Index 19, for example, goes to x 530 and y -112 - 26 *
// 1 = -138; an index of 36 would wrap onto the place of index 18.
constexpr int kRowsPerColumn = 18;
constexpr float kRowHeight = 26;
constexpr hs::Color kWindowColor{0.07f, 0.07f, 0.1f, 1};
constexpr hs::Color kBackdropColor{0, 0, 0, 0.7f};

// A screen darkens and blocks everything under it; its window holds the content.
hs::Transform* Screen(hs::Transform* canvas, const char* name, const char* title, float width, float height,
                      hs::GameObject** root) {
  // The window is a child of the backdrop, so switching the root off hides both.
  hs::Image* backdrop = UI::Panel(canvas, name, UI::Fill(), kBackdropColor);
  hs::Image* window = UI::Panel(backdrop->transform(), "Window", UI::At(0.5f, 0.5f, 0, 0, width, height), kWindowColor);
  UI::Label(window->transform(), "Title", UI::At(0.5f, 1, 0, -20, width - 40, 50), title, 38);
  *root = backdrop->gameObject();
  (*root)->SetActive(false);
  return window->transform();
}

void CloseButton(hs::Transform* screen, game::ServicesScreenPanel* panel) {
  UI::Button(screen, "CloseButton", UI::At(0.5f, 0, 0, 14, 220, 52), "CLOSE")
      ->AddListener([panel] { panel->CloseScreen(); }, panel);
}

void BuildAchievements(hs::Transform* canvas, game::ServicesScreenPanel* panel) {
  hs::GameObject* root = nullptr;
  hs::Transform* screen = Screen(canvas, "AchievementsScreen", "ACHIEVEMENTS", 1000, 660, &root);
  panel->achievementsPanel = root;
  panel->achievementsSummary = UI::Label(screen, "Summary", UI::At(0.5f, 1, 0, -72, 900, 30), "", 22);
  for (int i = 0; i < game::AchievementBands::kBandCount; ++i) {
    const float x = i < kRowsPerColumn ? 60.f : 530.f;
    const float y = -112.f - kRowHeight * static_cast<float>(i % kRowsPerColumn);
    hs::Text* row = UI::Label(screen, "Row" + std::to_string(i + 1), UI::At(0, 1, x, y, 420, kRowHeight), "", 19);
    row->SetAlignment(hs::TextAnchor::MiddleLeft);
    // Rows are appended in band order, so achievementRows[i] is the object named "Row" plus i + 1.
    panel->achievementRows.emplace_back(row);
  }
  CloseButton(screen, panel);
}

void BuildLeaderboard(hs::Transform* canvas, game::ServicesScreenPanel* panel) {
  hs::GameObject* root = nullptr;
  hs::Transform* screen = Screen(canvas, "LeaderboardScreen", "LEADERBOARD", 620, 360, &root);
  UI::Label(screen, "Board", UI::At(0.5f, 1, 0, -72, 560, 30), "Skill total", 22);
  panel->leaderboardPanel = root;
  panel->leaderboardPlace = UI::Label(screen, "Place", UI::At(0.5f, 0.5f, 0, 20, 560, 50), "", 34);
  panel->leaderboardScore = UI::Label(screen, "Score", UI::At(0.5f, 0.5f, 0, -35, 560, 40), "", 26);
  CloseButton(screen, panel);
}

}  // namespace

game::ServicesScreenPanel* ServicesScreens::Build(hs::Scene& scene) {
  hs::GameObject* canvas = UI::Canvas(scene, "ServicesCanvas", kServicesCanvasOrder);
  // The component comes first because both builders store into it and their close buttons capture
  // it.
  auto* panel = canvas->AddComponent<game::ServicesScreenPanel>();
  BuildAchievements(canvas->transform(), panel);
  BuildLeaderboard(canvas->transform(), panel);
  return panel;
}

}  // namespace scenes
