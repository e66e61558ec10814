/*
 * Keeps a texture's size at least 1 by 1 and raises its version on each later change, which is how
 * the backend learns that its copy is stale. The setters do not compare old and new values, so
 * setting the same colour again also counts as a change.
 */
#include "platform/render/Texture.h"

#include <algorithm>

namespace hs {

Texture::Texture(std::string name, int width, int height, TextureDimension dimension)
    : name_(std::move(name)), width_(std::max(1, width)), height_(std::max(1, height)), dimension_(dimension) {}

std::shared_ptr<Texture> Texture::Create(const std::string& name, int width, int height, TexturePattern pattern,
                                         Color color, TextureDimension dimension) {
  // The fields are written directly, without Touch, so a new texture starts at version 1.
  auto t = std::make_shared<Texture>(name, width, height, dimension);
  t->pattern_ = pattern;
  t->color_ = color;
  return t;
}

void Texture::SetPattern(TexturePattern pattern) {
  pattern_ = pattern;
  Touch();
}

void Texture::SetColor(Color color) {
  color_ = color;
  Touch();
}

void Texture::Resize(int width, int height) {
  width_ = std::max(1, width);
  height_ = std::max(1, height);
  Touch();
}

bool ValueTraits<std::shared_ptr<Texture>>::From(const Value& v, std::shared_ptr<Texture>& out, std::string* err) {
  // The kind is tested before the text is read.
  const bool isNull = v.isNull() || (v.kind() == Value::Kind::Text && (v.asText() == "null" || v.asText() == "none"));
  if (!isNull) {
    // On failure, out keeps its old texture.
    if (err) *err = "a texture can only be cleared (null), not assigned by name";
    return false;
  }
  out = nullptr;
  return true;
}

}  // namespace hs
