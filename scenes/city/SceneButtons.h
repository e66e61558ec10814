#pragma once
#include "platform/ui/Button.h"

namespace hs {
class GameObject;
}  // namespace hs

namespace scenes {

// How the scenes bind their on-screen buttons to the behaviours' public operations.
class SceneButtons {
 public:
  // A click calls `method` on `owner`; the binding ends with the owner.
  template <class T>
  static void Bind(hs::Button* button, T* owner, void (T::*method)()) {
    button->AddListener([owner, method] { (owner->*method)(); }, owner);
  }
  // Gives every button under `root` (inactive ones too) its hover and click sounds.
  static void AddButtonSounds(hs::GameObject* root);
};

}  // namespace scenes
