#pragma once
#include <memory>

#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"

namespace hs {

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

// A sprite (or a plain rectangle when it has none) tinted by the graphic's colour. A Filled
// image shows only the fillAmount part of itself: meters, bars and radial countdowns.
class Image final : public Graphic {
  HS_COMPONENT(Image)

 public:
  static void Describe(TypeBuilder<Image>& b);

  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
  // The sprite's name, empty without a sprite (how the game tells states apart).
  std::string spriteName() const { return sprite_ ? sprite_->name() : std::string(); }
  ImageType type() const { return type_; }
  void SetType(ImageType type) { type_ = type; }
  FillMethod fillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod method) { fillMethod_ = method; }
  // Which edge or corner the fill starts from (0 = left / bottom / first corner).
  int fillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(int origin) { fillOrigin_ = origin; }
  bool fillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool clockwise) { fillClockwise_ = clockwise; }
  float fillAmount() const { return fillAmount_; }
  // Kept within [0, 1].
  void SetFillAmount(float amount);
  bool preserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool preserve) { preserveAspect_ = preserve; }

  // Sizes the rectangle to the sprite's natural size.
  void SetNativeSize();
  // Takes every setting of `other` (for copies of icons).
  void CopyFrom(const Image& other);

 private:
  std::shared_ptr<Sprite> sprite_;
  ImageType type_ = ImageType::Simple;
  FillMethod fillMethod_ = FillMethod::Radial360;
  int fillOrigin_ = 0;
  bool fillClockwise_ = true;
  float fillAmount_ = 1;
  bool preserveAspect_ = false;
};

}  // namespace hs
