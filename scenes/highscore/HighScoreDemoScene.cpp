/*
 * Builds a canvas of labels and buttons around one interface script, then puts two more scripts on
 * objects of their own. The script receives the two number texts it is to write to, and the button
 * listeners call back into that same script. Small helpers stack the elements: a button is an
 * image, a button component and a caption label. Registration hands the scene manager the build
 * function under the scene's name.
 */
#include "scenes/highscore/HighScoreDemoScene.h"

#include <string>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "profile/ManagerScript.h"
#include "profile/PlayGamesScript.h"
#include "profile/UIScript.h"

namespace scenes {
namespace {

using hs::Button;
using hs::Color;
using hs::GameObject;
using hs::Scene;
using hs::Text;
using hs::Vector2;

constexpr Color kButtonColor{0.95f, 0.55f, 0.12f, 1};
const Vector2 kButtonSize{260, 80};
const Vector2 kLineSize{500, 60};
constexpr int kFontSize = 32;

// An element centred at `position` (canvas units from the centre of the screen).
GameObject* Element(Scene& scene, const std::string& name, GameObject* parent, Vector2 position, Vector2 size) {
  GameObject* element = scene.CreateGameObject(name, parent->transform());
  auto* rect = element->AddComponent<hs::RectTransform>();
  rect->SetAnchoredPosition(position);
  rect->SetSizeDelta(size);
  return element;
}

// The box has a fixed size and the text is centred in it, so `position` is the middle of the words
// whatever their length.
Text* Label(Scene& scene, const std::string& name, GameObject* parent, Vector2 position, const std::string& text) {
  auto* label = Element(scene, name, parent, position, kLineSize)->AddComponent<Text>();
  label->SetText(text);
  label->SetFontSize(kFontSize);
  label->SetAlignment(hs::TextAnchor::MiddleCenter);
  return label;
}

// Returns the button, not its object, so a caller can attach the listener in the same statement.
Button* AddButton(Scene& scene, const std::string& name, GameObject* parent, Vector2 position,
                  const std::string& caption) {
  GameObject* object = Element(scene, name, parent, position, kButtonSize);
  object->AddComponent<hs::Image>()->SetColor(kButtonColor);
  auto* button = object->AddComponent<Button>();
  Label(scene, "Text", object, Vector2(), caption);
  return button;
}

// The interface first: the trio's counter shows the high score from its start, which needs the
// interface's script to have started before it.
game::UIScript* BuildInterface(Scene& scene) {
  // The canvas object carries the script as well, so one object is both the parent of the elements
  // and the target of the buttons.
  GameObject* canvas = scene.CreateGameObject("Canvas");
  canvas->AddComponent<hs::RectTransform>();
  canvas->AddComponent<hs::Canvas>();
  auto* ui = canvas->AddComponent<game::UIScript>();
  Label(scene, "Title", canvas, Vector2(0, 280), "High Score");
  Label(scene, "PointsLabel", canvas, Vector2(-160, 160), "Points");
  // The script gets this text and the high score below; the other labels are fixed captions. Boxes
  // 500 wide centred at -160 and 160 overlap between -90 and 90, but short centred words stay
  // apart.
  ui->pointsTxt = Label(scene, "PointsText", canvas, Vector2(160, 160), "0");
  Label(scene, "HighscoreLabel", canvas, Vector2(-160, 80), "High score");
  ui->highscoreTxt = Label(scene, "HighscoreText", canvas, Vector2(160, 80), "0");
  // The listeners capture a bare pointer, so the script has to be alive whenever one runs. Centres
  // at -150 and 150 with a width of 260 leave a gap of 40 between the columns.
  AddButton(scene, "GetPointButton", canvas, Vector2(-150, -60), "Get point")
      ->AddListener([ui] { ui->GetPoint(); }, ui);
  AddButton(scene, "RestartButton", canvas, Vector2(150, -60), "Restart")->AddListener([ui] { ui->Restart(); }, ui);
  AddButton(scene, "AchievementsButton", canvas, Vector2(-150, -180), "Achievements")
      ->AddListener([ui] { ui->ShowAchievements(); }, ui);
  AddButton(scene, "LeaderboardsButton", canvas, Vector2(150, -180), "Leaderboard")
      ->AddListener([ui] { ui->ShowLeaderboards(); }, ui);
  return ui;
}

}  // namespace

void HighScoreDemoScene::Build(Scene& scene) {
  BuildInterface(scene);
  scene.CreateGameObject("PlayGamesScript")->AddComponent<game::PlayGamesScript>();
  scene.CreateGameObject("ManagerScript")->AddComponent<game::ManagerScript>();
}

void RegisterHighScoreDemoScene() {
  if (!hs::SceneManager::Exists(HighScoreDemoScene::kName)) {
    hs::SceneManager::Register(HighScoreDemoScene::kName, HighScoreDemoScene::Build);
  }
}

}  // namespace scenes
