/*
 * Polls the name of the image's sprite and writes the matching caption, so the game need not
 * report a change of state.
 */
#include "platform/ui/SwitchCaption.h"

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace hs {

void SwitchCaption::Describe(TypeBuilder<SwitchCaption>& b) {
  b.Field("image", &SwitchCaption::image);
  b.Field("caption", &SwitchCaption::caption);
  b.Field("onSprite", &SwitchCaption::onSprite);
  b.Field("onCaption", &SwitchCaption::onCaption);
  b.Field("offCaption", &SwitchCaption::offCaption);
}

void SwitchCaption::LateUpdate() {
  // With either reference empty the caption is left as it was.
  if (!image || !caption) return;
  caption->SetText(image->spriteName() == onSprite ? onCaption : offCaption);
}

HS_REGISTER(SwitchCaption);

}  // namespace hs
