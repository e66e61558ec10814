#pragma once
#include <vector>

#include "base/GameNamespace.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Registry.h"

namespace hs {
class Button;
}  // namespace hs

namespace hs::game {

// The three tutorial pages: starts on page 0 every time it opens, pages with the next and
// previous buttons, and closes, restarting the game time unless the settings panel is open.
// It sits on the tutorial root, so its start hides the tutorial once and every showing of the
// root enables it again. The next and previous buttons, when given, can be pressed only where
// they lead somewhere: next is greyed out on the last page, previous on the first.
class TutorialPanelController : public Behaviour {
  HS_COMPONENT(TutorialPanelController)

 public:
  std::vector<Ref<GameObject>> tPanels;
  Ref<GameObject> tPanelParent;
  Ref<GameObject> audioPanel;
  int panelNo = 0;
  Ref<Button> nextButton;
  Ref<Button> previousButton;

  void Start() override;
  void OnEnable() override;

  void PanelIncrement();
  void PanelDecrement();
  void CloseTutorial();

  static void Describe(TypeBuilder<TutorialPanelController>& b);

 private:
  void PanelController(int panelNo);
};

}  // namespace hs::game
