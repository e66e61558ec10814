#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/math/Color.h"
#include "platform/runtime/ValueTraits.h"

namespace hs {

enum class TextureDimension { Tex2D, Cube };

// How the desktop backend fills a procedural texture (the game ships no image files).
enum class TexturePattern { Solid, Noise, Stars, Disk, Checker };

// A texture asset: size, shape and a procedural description. The desktop backend keeps its GPU
// copy in the backend slot and re-creates it when `version` changes.
class Texture : public std::enable_shared_from_this<Texture> {
 public:
  Texture(std::string name, int width, int height, TextureDimension dimension = TextureDimension::Tex2D);
  virtual ~Texture() = default;
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  static std::shared_ptr<Texture> Create(const std::string& name, int width, int height,
                                         TexturePattern pattern = TexturePattern::Solid, Color color = Color::white,
                                         TextureDimension dimension = TextureDimension::Tex2D);

  const std::string& name() const { return name_; }
  int width() const { return width_; }
  int height() const { return height_; }
  TextureDimension dimension() const { return dimension_; }
  TexturePattern pattern() const { return pattern_; }
  void SetPattern(TexturePattern pattern);
  Color color() const { return color_; }
  void SetColor(Color color);
  uint64_t version() const { return version_; }

  // Opaque storage owned by the rendering backend (GPU objects); released with the texture.
  const std::shared_ptr<void>& backendData() const { return backendData_; }
  void SetBackendData(std::shared_ptr<void> data) const { backendData_ = std::move(data); }

 protected:
  void Resize(int width, int height);
  void Touch() { ++version_; }

 private:
  std::string name_;
  int width_;
  int height_;
  TextureDimension dimension_;
  TexturePattern pattern_ = TexturePattern::Solid;
  Color color_ = Color::white;
  uint64_t version_ = 1;
  mutable std::shared_ptr<void> backendData_;
};

// Textures appear in registry fields by name; only "null" can be assigned from a scenario.
template <>
struct ValueTraits<std::shared_ptr<Texture>> {
  static Value To(const std::shared_ptr<Texture>& t) { return t ? Value::Text(t->name()) : Value(); }
  static bool From(const Value& v, std::shared_ptr<Texture>& out, std::string* err);
};

}  // namespace hs
