/*
 * Builds a canvas whose buttons report to the given probe in three states: usable, not
 * interactable and inside an inactive panel. Each of the three has the same click listener, so the
 * probe's one counter shows whether a click got through. A status text is handed to the probe for
 * its click message, and a separate image acts as the "Ride" virtual button.
 */
#include "scenes/runner/RunnerTestUi.h"

#include "platform/runtime/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/VirtualButton.h"
#include "scenes/runner/RunnerProbe.h"

namespace hs {
namespace {

GameObject* Element(Scene& scene, const std::string& name, GameObject* parent, Vector2 position, Vector2 size) {
  GameObject* g = scene.CreateGameObject(name, parent->transform());
  auto* rect = g->AddComponent<RectTransform>();
  rect->SetAnchoredPosition(position);
  rect->SetSizeDelta(size);
  return g;
}

// Stretches over its parent instead of taking a size, so children placed from its centre are
// placed from the canvas centre.
GameObject* Panel(Scene& scene, const std::string& name, GameObject* parent) {
  GameObject* g = scene.CreateGameObject(name, parent->transform());
  g->AddComponent<RectTransform>()->Stretch();
  return g;
}

// The object's name doubles as its caption, and the label fills the button's 200 by 80 area.
Button* AddButton(Scene& scene, const std::string& name, GameObject* parent, Vector2 position) {
  GameObject* g = Element(scene, name, parent, position, Vector2(200, 80));
  g->AddComponent<Image>();
  auto* button = g->AddComponent<Button>();
  Element(scene, "Label", g, Vector2(), Vector2(200, 80))->AddComponent<Text>()->SetText(name);
  return button;
}

}  // namespace

void RunnerTestUi::Build(Scene& scene, RunnerProbe& probe) {
  GameObject* canvas = scene.CreateGameObject("Canvas");
  canvas->AddComponent<RectTransform>();
  canvas->AddComponent<Canvas>();

  GameObject* menu = Panel(scene, "menuPanel", canvas);
  probe.panel = menu;
  // The lambda holds the probe by reference, so the probe must still exist whenever a click
  // arrives.
  AddButton(scene, "PlayButton", menu, Vector2())->AddListener([&probe] { probe.Click(); }, &probe);
  Button* locked = AddButton(scene, "LockedButton", menu, Vector2(0, -200));
  locked->SetInteractable(false);
  // The listener is attached although the button is locked: without it, an unchanged click count
  // would prove nothing.
  locked->AddListener([&probe] { probe.Click(); }, &probe);

  GameObject* hidden = Panel(scene, "hiddenPanel", canvas);
  AddButton(scene, "HiddenButton", hidden, Vector2(0, 200))->AddListener([&probe] { probe.Click(); }, &probe);
  // Only the panel is switched off; the button inside keeps its own active state and would appear
  // along with the panel.
  hidden->SetActive(false);

  auto* status = Element(scene, "StatusText", canvas, Vector2(0, 300), Vector2(600, 60))->AddComponent<Text>();
  status->SetText("idle");
  // From here on the probe's Click replaces "idle" with its running count, such as "clicked 1".
  probe.stats.status = status;

  GameObject* ride = Element(scene, "RideButton", canvas, Vector2(-400, -250), Vector2(120, 120));
  ride->AddComponent<Image>();
  // The name must match the one the input probe asks for, or its ride counters would not see this
  // button.
  ride->AddComponent<VirtualButton>()->SetButtonName("Ride");
}

}  // namespace hs
