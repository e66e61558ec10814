#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "platform/render/ShaderProperty.h"
#include "platform/runtime/ValueTraits.h"

namespace hs {

class Shader;
class Texture;

// A shader and the parameter values one set of surfaces is drawn with. Parameters are keyed by
// the ids of Shader::PropertyToID; the main colour is "_Color" and the main texture "_MainTex".
// Renderers share materials: changing one changes every renderer that holds it.
class Material : public std::enable_shared_from_this<Material> {
 public:
  explicit Material(std::string name, Shader* shader = nullptr);
  // A copy with the same shader and parameters (the game's "new Material(other)").
  Material(const Material& other);
  Material& operator=(const Material&) = delete;

  static std::shared_ptr<Material> Create(const std::string& name, const std::string& shaderName = "Standard");

  const std::string& name() const { return name_; }
  void SetName(const std::string& name) { name_ = name; }
  Shader* shader() const { return shader_; }
  void SetShader(Shader* shader);

  Color color() const { return GetColor(ColorId()); }
  void SetColor(Color color) { SetColor(ColorId(), color); }
  std::shared_ptr<Texture> mainTexture() const { return GetTexture(MainTexId()); }
  void SetMainTexture(std::shared_ptr<Texture> texture) { SetTexture(MainTexId(), std::move(texture)); }

  void SetFloat(int id, float value);
  void SetVector(int id, Vector4 value);
  void SetColor(int id, Color value);
  void SetMatrix(int id, const Matrix4x4& value);
  void SetTexture(int id, std::shared_ptr<Texture> value);
  void SetFloat(const std::string& name, float value);
  void SetVector(const std::string& name, Vector4 value);
  void SetColor(const std::string& name, Color value);
  void SetMatrix(const std::string& name, const Matrix4x4& value);
  void SetTexture(const std::string& name, std::shared_ptr<Texture> value);

  // Reads give the kind's zero value (white for colours, identity for matrices) when unset.
  float GetFloat(int id) const;
  Vector4 GetVector(int id) const;
  Color GetColor(int id) const;
  Matrix4x4 GetMatrix(int id) const;
  std::shared_ptr<Texture> GetTexture(int id) const;
  float GetFloat(const std::string& name) const;
  Vector4 GetVector(const std::string& name) const;
  Color GetColor(const std::string& name) const;
  Matrix4x4 GetMatrix(const std::string& name) const;
  std::shared_ptr<Texture> GetTexture(const std::string& name) const;
  bool HasProperty(int id) const { return properties_.count(id) != 0; }
  bool HasProperty(const std::string& name) const;

  // Copies every parameter of `other` (the shader stays).
  void CopyPropertiesFrom(const Material& other);
  const std::map<int, ShaderProperty>& properties() const { return properties_; }
  // Bumped on every change, for the backend.
  uint64_t version() const { return version_; }

 private:
  static int ColorId();
  static int MainTexId();
  void Set(int id, ShaderProperty value);
  const ShaderProperty* Get(int id, ShaderProperty::Kind kind) const;

  std::string name_;
  Shader* shader_;
  std::map<int, ShaderProperty> properties_;
  uint64_t version_ = 1;
};

// Materials appear in registry fields by name; only "null" can be assigned from a scenario.
template <>
struct ValueTraits<std::shared_ptr<Material>> {
  static Value To(const std::shared_ptr<Material>& m) { return m ? Value::Text(m->name()) : Value(); }
  static bool From(const Value& v, std::shared_ptr<Material>& out, std::string* err);
};

}  // namespace hs
