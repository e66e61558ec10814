/*
 * Stores one shader value as a tag plus a separate slot per type. Each factory starts from a
 * default property, sets the kind and fills the one matching slot, so a reader must check the kind
 * before choosing a slot.
 */
#pragma once
#include <memory>

#include "platform/math/Color.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Vector4.h"

namespace hs {

class Texture;

// One shader parameter value: a global (Shader) or a material's own.
struct ShaderProperty {
  enum class Kind { None, Float, Vector, Color, Matrix, Texture };

  Kind kind = Kind::None;
  float number = 0;
  Vector4 vector;
  Color color;
  Matrix4x4 matrix = Matrix4x4::identity;
  std::shared_ptr<Texture> texture;

  static ShaderProperty OfFloat(float f) {
    ShaderProperty p;
    p.kind = Kind::Float;
    p.number = f;
    return p;
  }
  static ShaderProperty OfVector(Vector4 v) {
    ShaderProperty p;
    p.kind = Kind::Vector;
    p.vector = v;
    return p;
  }
  static ShaderProperty OfColor(Color c) {
    ShaderProperty p;
    p.kind = Kind::Color;
    p.color = c;
    return p;
  }
  static ShaderProperty OfMatrix(const Matrix4x4& m) {
    ShaderProperty p;
    p.kind = Kind::Matrix;
    p.matrix = m;
    return p;
  }
  // A null texture still gives Kind::Texture, so the kind alone does not prove there is a texture.
  static ShaderProperty OfTexture(std::shared_ptr<Texture> t) {
    ShaderProperty p;
    p.kind = Kind::Texture;
    p.texture = std::move(t);
    return p;
  }
};

}  // namespace hs
