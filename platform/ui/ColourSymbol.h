#pragma once
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Registry.h"

namespace hs {

class GameObject;
class Graphic;

// Shows a symbol object while the colour-blind symbols are on (Accessibility) and, when `with`
// is set, only while that graphic is drawn (a bar's symbol goes with the bar). It sits on an
// object that stays active, beside the symbol it switches.
class ColourSymbol final : public Behaviour {
  HS_COMPONENT(ColourSymbol)

 public:
  static void Describe(TypeBuilder<ColourSymbol>& b);

  Ref<GameObject> symbol;
  Ref<Graphic> with;

  void Start() override { LateUpdate(); }
  void LateUpdate() override;
};

}  // namespace hs
