#pragma once
#include <memory>
#include <string>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/runtime/ValueTraits.h"

namespace hs {

// The simple shapes the renderer draws a sprite as (the art is procedural).
enum class SpriteShape { Rectangle, RoundedRectangle, Circle, Triangle, Star };

// A named picture for images: a shape with its own colour (multiplied by the image's colour) and
// a natural size in canvas units. Game logic compares sprites by name ("StatusSelected").
class Sprite {
 public:
  Sprite(std::string name, Color color, Vector2 size, SpriteShape shape);
  Sprite(const Sprite&) = delete;
  Sprite& operator=(const Sprite&) = delete;

  // A sprite with exactly these properties: an equal live one is shared rather than made again,
  // so scenes that build their sprites on every load do not pile them up.
  static std::shared_ptr<Sprite> Create(const std::string& name, Color color = Color::white,
                                        Vector2 size = Vector2(100, 100), SpriteShape shape = SpriteShape::Rectangle);
  // The first live sprite of that name, or null.
  static std::shared_ptr<Sprite> Find(const std::string& name);

  const std::string& name() const { return name_; }
  Color color() const { return color_; }
  Vector2 size() const { return size_; }
  SpriteShape shape() const { return shape_; }

 private:
  std::string name_;
  Color color_;
  Vector2 size_;
  SpriteShape shape_;
};

// Sprites appear in registry fields by name and are assigned by the name of a live sprite.
template <>
struct ValueTraits<std::shared_ptr<Sprite>> {
  static Value To(const std::shared_ptr<Sprite>& s) { return s ? Value::Text(s->name()) : Value(); }
  static bool From(const Value& v, std::shared_ptr<Sprite>& out, std::string* err);
};

}  // namespace hs
