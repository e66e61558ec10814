/*
 * Swaps the sprites of all images below its object between plain and symbol versions, following
 * the accessibility setting each frame.
 */
#include "platform/ui/SymbolSprites.h"

#include "platform/runtime/GameObject.h"
#include "platform/ui/Accessibility.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"

namespace hs {

void SymbolSprites::Describe(TypeBuilder<SymbolSprites>&) {}

void SymbolSprites::LateUpdate() {
  const bool symbols = Accessibility::colourSymbols();
  for (Image* image : gameObject()->GetComponentsInChildren<Image>(true))
    for (const auto& [plain, symbol] : table) {
      const std::shared_ptr<Sprite>& from = symbols ? plain : symbol;
      // Without the null check, an empty table entry would match images that have no sprite.
      if (from && image->sprite() == from) image->SetSprite(symbols ? symbol : plain);
    }
}

HS_REGISTER(SymbolSprites);

}  // namespace hs
