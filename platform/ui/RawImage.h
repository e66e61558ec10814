#pragma once
#include <memory>

#include "platform/render/Rect.h"
#include "platform/render/Texture.h"
#include "platform/ui/Graphic.h"

namespace hs {

// A texture on a canvas, typically a camera's render target (the minimap picture).
class RawImage final : public Graphic {
  HS_COMPONENT(RawImage)

 public:
  static void Describe(TypeBuilder<RawImage>& b);

  const std::shared_ptr<Texture>& texture() const { return texture_; }
  void SetTexture(std::shared_ptr<Texture> texture) { texture_ = std::move(texture); }
  // The part of the texture shown, in texture coordinates.
  Rect uvRect() const { return uvRect_; }
  void SetUVRect(Rect uv) { uvRect_ = uv; }

 private:
  std::shared_ptr<Texture> texture_;
  Rect uvRect_{0, 0, 1, 1};
};

}  // namespace hs
