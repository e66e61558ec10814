/*
 * Each frame, switches a symbol object on or off to match the accessibility setting and,
 * optionally, a graphic's visibility.
 */
#include "platform/ui/ColourSymbol.h"

#include "platform/runtime/GameObject.h"
#include "platform/ui/Accessibility.h"
#include "platform/ui/Graphic.h"

namespace hs {

void ColourSymbol::Describe(TypeBuilder<ColourSymbol>& b) {
  b.Field("symbol", &ColourSymbol::symbol);
  b.Field("with", &ColourSymbol::with);
}

void ColourSymbol::LateUpdate() {
  if (!symbol) return;
  const bool shown = Accessibility::colourSymbols() && (!with || with->isDrawn());
  // SetActive is called only on a change, not every frame.
  if (symbol->activeSelf() != shown) symbol->SetActive(shown);
}

HS_REGISTER(ColourSymbol);

}  // namespace hs
