/*
 * Holds the sprite and fill settings on top of Graphic's colour and raycast flag; code that sets
 * them here only stores values.
 */
#include "platform/ui/Image.h"

#include "platform/math/Mathf.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace hs {

void Image::Describe(TypeBuilder<Image>& b) {
  b.Base<Graphic>();
  b.Property(
      "sprite", [](Image& i) { return i.sprite(); },
      [](Image& i, std::shared_ptr<Sprite> v) { i.SetSprite(std::move(v)); });
  // Bound writes go through SetFillAmount, so they are clamped as well: 1.3 is stored as 1.
  b.Property(
      "fillAmount", [](Image& i) { return i.fillAmount(); }, [](Image& i, float v) { i.SetFillAmount(v); });
  b.Property(
      "type", [](Image& i) { return i.type(); }, [](Image& i, ImageType v) { i.SetType(v); });
}

void Image::SetFillAmount(float amount) { fillAmount_ = Mathf::Clamp01(amount); }

void Image::SetNativeSize() {
  RectTransform* r = rectTransform();
  // The rectangle matches the sprite only while both anchors are equal; otherwise the span between
  // them is added.
  if (sprite_ && r) r->SetSizeDelta(sprite_->size());
}

void Image::CopyFrom(const Image& other) {
  CopyGraphicFrom(other);
  // Both images then share one sprite object.
  sprite_ = other.sprite_;
  type_ = other.type_;
  fillMethod_ = other.fillMethod_;
  fillOrigin_ = other.fillOrigin_;
  fillClockwise_ = other.fillClockwise_;
  fillAmount_ = other.fillAmount_;
  preserveAspect_ = other.preserveAspect_;
}

HS_REGISTER(Image);

}  // namespace hs
