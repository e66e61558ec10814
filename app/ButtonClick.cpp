/*
 * Takes the target as a button or looks for one on its game object, then clicks it unless it is
 * inactive, disabled or not interactable, returning the first such reason found.
 */
#include "app/ButtonClick.h"

#include "app/ScenarioError.h"
#include "platform/runtime/ValueTraits.h"
#include "platform/ui/Button.h"

namespace hs {

std::string ButtonClick::Click(Object* target) {
  auto* button = dynamic_cast<Button*>(target);
  GameObject* object = AsGameObject(target);
  if (!button && object) button = object->GetComponent<Button>();
  if (!button) Malformed(object->name() + " has no Button");
  if (!button->gameObject()->activeInHierarchy()) return "the button is inactive";
  if (!button->isEnabled()) return "the button is disabled";
  if (!button->interactable()) return "the button is not interactable";
  button->Click();
  return "";
}

}  // namespace hs
