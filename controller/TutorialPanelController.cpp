/*
 * Shows one tutorial page at a time and closes the tutorial. Page changes go through
 * PanelController, while panelNo remembers the page for the next and previous steps. Enabling
 * resets both, so a reopened tutorial does not resume where it was left.
 */
#include "controller/TutorialPanelController.h"

#include "platform/runtime/Time.h"
#include "platform/ui/Button.h"

namespace hs::game {

namespace {
// Pages count from 0, so 2 stands for the third entry of tPanels.
constexpr int kLastPage = 2;
}  // namespace

void TutorialPanelController::Start() { tPanelParent->SetActive(false); }

void TutorialPanelController::OnEnable() {
  panelNo = 0;
  PanelController(0);
}

void TutorialPanelController::PanelController(int n) {
  // An out-of-range page leaves the shown page and the buttons as they were.
  if (n < 0 || n > kLastPage) return;
  for (int i = 0; i < static_cast<int>(tPanels.size()); ++i) tPanels[i]->SetActive(i == n);
  if (nextButton) nextButton->SetInteractable(n < kLastPage);
  if (previousButton) previousButton->SetInteractable(n > 0);
}

void TutorialPanelController::PanelIncrement() {
  // From page 1 a press moves to 2; a further press changes nothing.
  if (panelNo >= kLastPage) return;
  PanelController(++panelNo);
}

void TutorialPanelController::PanelDecrement() {
  if (panelNo <= 0) return;
  PanelController(--panelNo);
}

void TutorialPanelController::CloseTutorial() {
  tPanelParent->SetActive(false);
  // The settings panel beneath keeps the game stopped; its own close restarts the time.
  if (Time::timeScale() == 0 && !audioPanel->activeInHierarchy()) Time::SetTimeScale(1);
}

void TutorialPanelController::Describe(TypeBuilder<TutorialPanelController>& b) {
  using T = TutorialPanelController;
  b.Field("tPanels", &T::tPanels);
  b.Field("tPanelParent", &T::tPanelParent);
  b.Field("audioPanel", &T::audioPanel);
  b.Field("panelNo", &T::panelNo);
  b.Field("nextButton", &T::nextButton);
  b.Field("previousButton", &T::previousButton);
  b.Op("PanelIncrement", &T::PanelIncrement);
  b.Op("PanelDecrement", &T::PanelDecrement);
  b.Op("CloseTutorial", &T::CloseTutorial);
}

HS_REGISTER(TutorialPanelController);

}  // namespace hs::game
