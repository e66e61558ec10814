/*
 * Stores shader parameters as tagged values in one map keyed by integer id. The typed setters all
 * end in Set, which also advances the version, and the typed getters all go through Get, which
 * checks the stored kind. The overloads taking a name first turn it into an id with
 * Shader::PropertyToID, so code that runs often can look up the id once and reuse it.
 */
#include "platform/render/Material.h"

#include "platform/render/Shader.h"

namespace hs {

Material::Material(std::string name, Shader* shader) : name_(std::move(name)), shader_(shader) {}

// The new material starts without a shared owner of its own and with version 1, whatever the
// other's version. Parameter values are copied, but textures are shared with the original.
Material::Material(const Material& other)
    : std::enable_shared_from_this<Material>(),
      name_(other.name_),
      shader_(other.shader_),
      properties_(other.properties_) {}

std::shared_ptr<Material> Material::Create(const std::string& name, const std::string& shaderName) {
  // make_shared provides the shared owner that Graphics::Blit demands of a material.
  return std::make_shared<Material>(name, Shader::Find(shaderName));
}

// Parameters stay as they are, including those set for the previous shader.
void Material::SetShader(Shader* shader) {
  shader_ = shader;
  ++version_;
}

int Material::ColorId() {
  // Looked up on the first call and then kept, so color() and SetColor(Color) do not repeat the
  // name lookup.
  static const int id = Shader::PropertyToID("_Color");
  return id;
}

int Material::MainTexId() {
  static const int id = Shader::PropertyToID("_MainTex");
  return id;
}

// An id holds one value of one kind: SetFloat on an id that held a colour replaces the colour. The
// version advances even if the new value equals the old.
void Material::Set(int id, ShaderProperty value) {
  properties_[id] = std::move(value);
  ++version_;
}

// A value of another kind counts as unset, so GetFloat on an id holding a colour returns 0. The
// pointer leads into the map and must not be kept across changes to the material.
const ShaderProperty* Material::Get(int id, ShaderProperty::Kind kind) const {
  auto it = properties_.find(id);
  return it != properties_.end() && it->second.kind == kind ? &it->second : nullptr;
}

void Material::SetFloat(int id, float value) { Set(id, ShaderProperty::OfFloat(value)); }
void Material::SetVector(int id, Vector4 value) { Set(id, ShaderProperty::OfVector(value)); }
void Material::SetColor(int id, Color value) { Set(id, ShaderProperty::OfColor(value)); }
void Material::SetMatrix(int id, const Matrix4x4& value) { Set(id, ShaderProperty::OfMatrix(value)); }
void Material::SetTexture(int id, std::shared_ptr<Texture> value) {
  Set(id, ShaderProperty::OfTexture(std::move(value)));
}
void Material::SetFloat(const std::string& name, float value) { SetFloat(Shader::PropertyToID(name), value); }
void Material::SetVector(const std::string& name, Vector4 value) { SetVector(Shader::PropertyToID(name), value); }
void Material::SetColor(const std::string& name, Color value) { SetColor(Shader::PropertyToID(name), value); }
void Material::SetMatrix(const std::string& name, const Matrix4x4& value) {
  SetMatrix(Shader::PropertyToID(name), value);
}
void Material::SetTexture(const std::string& name, std::shared_ptr<Texture> value) {
  SetTexture(Shader::PropertyToID(name), std::move(value));
}

float Material::GetFloat(int id) const {
  const ShaderProperty* p = Get(id, ShaderProperty::Kind::Float);
  return p ? p->number : 0.f;
}
Vector4 Material::GetVector(int id) const {
  const ShaderProperty* p = Get(id, ShaderProperty::Kind::Vector);
  return p ? p->vector : Vector4();
}
Color Material::GetColor(int id) const {
  const ShaderProperty* p = Get(id, ShaderProperty::Kind::Color);
  return p ? p->color : Color::white;
}
Matrix4x4 Material::GetMatrix(int id) const {
  const ShaderProperty* p = Get(id, ShaderProperty::Kind::Matrix);
  return p ? p->matrix : Matrix4x4::identity;
}
std::shared_ptr<Texture> Material::GetTexture(int id) const {
  const ShaderProperty* p = Get(id, ShaderProperty::Kind::Texture);
  return p ? p->texture : nullptr;
}
float Material::GetFloat(const std::string& name) const { return GetFloat(Shader::PropertyToID(name)); }
Vector4 Material::GetVector(const std::string& name) const { return GetVector(Shader::PropertyToID(name)); }
Color Material::GetColor(const std::string& name) const { return GetColor(Shader::PropertyToID(name)); }
Matrix4x4 Material::GetMatrix(const std::string& name) const { return GetMatrix(Shader::PropertyToID(name)); }
std::shared_ptr<Texture> Material::GetTexture(const std::string& name) const {
  return GetTexture(Shader::PropertyToID(name));
}
// Tells whether the id is present with any kind, so it can be true where a typed getter still
// returns its default. A texture set to null also counts as present.
bool Material::HasProperty(const std::string& name) const { return HasProperty(Shader::PropertyToID(name)); }

// Replaces the whole map: parameters that only this material had are lost, not merged.
void Material::CopyPropertiesFrom(const Material& other) {
  properties_ = other.properties_;
  ++version_;
}

// Accepts a null value or the text "null" or "none". Anything else fails and leaves out untouched;
// err may be null if the caller wants no message.
bool ValueTraits<std::shared_ptr<Material>>::From(const Value& v, std::shared_ptr<Material>& out, std::string* err) {
  const bool isNull = v.isNull() || (v.kind() == Value::Kind::Text && (v.asText() == "null" || v.asText() == "none"));
  if (!isNull) {
    if (err) *err = "a material can only be cleared (null), not assigned by name";
    return false;
  }
  out = nullptr;
  return true;
}

}  // namespace hs
