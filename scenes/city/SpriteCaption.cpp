/*
 * Each late update looks up the image's sprite name in the map and writes the matching words, or
 * clears the text when no entry exists.
 */
#include "scenes/city/SpriteCaption.h"

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace scenes {

void SpriteCaption::LateUpdate() {
  if (!image || !caption) return;
  const auto found = captions.find(image->spriteName());
  caption->SetText(found == captions.end() ? std::string() : found->second);
}

void SpriteCaption::Describe(hs::TypeBuilder<SpriteCaption>& b) {
  b.Field("image", &SpriteCaption::image);
  b.Field("caption", &SpriteCaption::caption);
}

HS_REGISTER(SpriteCaption);

}  // namespace scenes
