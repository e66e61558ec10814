/*
 * Checks the tutorial's paging and what closing it does to the game time, using the city fixture
 * unchanged. The game controller opens the tutorial, the tutorial's own methods turn pages and
 * close it, and the tests compare its page number with the panels actually switched on.
 */
#include "controller/TutorialPanelController.h"

#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "tests/controller/SpineScene.h"

namespace hs::game::test {
namespace {

using TutorialTest = SpineScene;

// Returns the index of the single page that is on, -1 if none is, or -2 if several are: pages 0
// and 2 together give -2. It reads each page's own switch, so a hidden root does not matter.
int ShownPage(const TutorialPanelController& t) {
  int shown = -1;
  for (int i = 0; i < static_cast<int>(t.tPanels.size()); ++i)
    if (t.tPanels[i]->activeSelf()) shown = shown == -1 ? i : -2;
  return shown;
}

TEST_F(TutorialTest, PagesStopAtBothEndsAndEveryOpeningStartsOnPageZero) {
  Load();
  EXPECT_FALSE(Active(tutorial->tPanelParent)) << "its first start hides the tutorial";
  Scene* scene = SceneManager::GetActiveScene();
  // The city has no paging buttons, so they are added after Load and before the opening that sets
  // their state.
  Button* next = scene->CreateGameObject("NextButton")->AddComponent<Button>();
  Button* previous = scene->CreateGameObject("PreviousButton")->AddComponent<Button>();
  tutorial->nextButton = next;
  tutorial->previousButton = previous;
  cc->EnableTutorial();
  EXPECT_EQ(ShownPage(*tutorial), 0);

  struct Step {
    void (TutorialPanelController::*op)();
    int page;
  };
  // The first step tries to leave page 0 backwards and the fourth to pass page 2. The last step
  // ends on page 2, so the reopening below has a page to reset.
  const Step steps[] = {{&TutorialPanelController::PanelDecrement, 0}, {&TutorialPanelController::PanelIncrement, 1},
                        {&TutorialPanelController::PanelIncrement, 2}, {&TutorialPanelController::PanelIncrement, 2},
                        {&TutorialPanelController::PanelDecrement, 1}, {&TutorialPanelController::PanelIncrement, 2}};
  for (const Step& s : steps) {
    (tutorial->*s.op)();
    EXPECT_EQ(tutorial->panelNo, s.page);
    EXPECT_EQ(ShownPage(*tutorial), s.page);
    EXPECT_EQ(next->interactable(), s.page < 2) << "next leads somewhere only before the last page";
    EXPECT_EQ(previous->interactable(), s.page > 0);
  }

  tutorial->CloseTutorial();
  cc->EnableTutorial();
  EXPECT_EQ(tutorial->panelNo, 0);
  EXPECT_EQ(ShownPage(*tutorial), 0);
}

TEST_F(TutorialTest, ClosingRestartsTheGameTimeOnlyWhenItStoodStillWithoutTheSettingsPanel) {
  struct Case {
    const char* name;
    float scale;
    bool settingsOpen;
    float after;
  };
  for (const Case& c : {Case{"stopped", 0, false, 1}, Case{"over the settings panel", 0, true, 0},
                        Case{"running", 0.5f, false, 0.5f}}) {
    Load();
    cc->EnableTutorial();
    cc->audioPanel->SetActive(c.settingsOpen);
    // Set after the opening, so the case's value is the one in force when the tutorial closes.
    Time::SetTimeScale(c.scale);
    tutorial->CloseTutorial();
    EXPECT_FALSE(Active(tutorial->tPanelParent)) << c.name;
    EXPECT_EQ(Time::timeScale(), c.after) << c.name;
  }
}

}  // namespace
}  // namespace hs::game::test
