/*
 * Gives each button its own sound component and connects that to hover and click, adding
 * components on every call, so run it once per root.
 */
#include "scenes/city/SceneButtons.h"

#include "audio/btnFX.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/EventTrigger.h"

namespace scenes {

void SceneButtons::AddButtonSounds(hs::GameObject* root) {
  for (hs::Button* button : root->GetComponentsInChildren<hs::Button>(true)) {
    hs::GameObject* object = button->gameObject();
    auto* fx = object->AddComponent<game::btnFX>();
    // A control that already listens for pointer events keeps its trigger and subscriptions.
    hs::EventTrigger* trigger = object->GetComponent<hs::EventTrigger>();
    if (!trigger) trigger = object->AddComponent<hs::EventTrigger>();
    trigger->onPointerEnter.Subscribe(fx, [fx](const hs::PointerEventData&) { fx->onHoverSound(); });
    Bind(button, fx, &game::btnFX::onClickSound);
  }
}

}  // namespace scenes
