/*
 * Exposes the texture for reading only, beside the properties inherited from Graphic.
 */
#include "platform/ui/RawImage.h"

namespace hs {

void RawImage::Describe(TypeBuilder<RawImage>& b) {
  b.Base<Graphic>();
  b.Property("texture", [](RawImage& i) { return i.texture(); });
}

HS_REGISTER(RawImage);

}  // namespace hs
