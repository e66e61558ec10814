/*
 * Holds the shader records and the global shader parameters in one shared state. A parameter name
 * is turned into an id once, and the id then indexes the value list directly. All typed setters go
 * through SetGlobal, which checks the id and raises the version, while the typed getters go
 * through GlobalOfKind, which checks the kind. Nothing here locks, so calls from several threads
 * need outside ordering.
 */
#include "platform/render/Shader.h"

#include <map>
#include <unordered_map>
#include <vector>

#include "platform/render/Texture.h"
#include "platform/runtime/Log.h"

namespace hs {
namespace {

struct Globals {
  // Maps a name to its index in both `names` and `values`, which must therefore keep equal length
  // and never shrink or be reordered.
  std::unordered_map<std::string, int> ids;
  std::vector<std::string> names;
  std::vector<ShaderProperty> values;  // indexed by id
  std::map<std::string, std::unique_ptr<Shader>> shaders;
  uint64_t version = 0;
};

// Built on first use, so static initialisers in other files can already ask for ids.
Globals& G() {
  static Globals g;
  return g;
}

// Looks the name up without issuing an id, so reading an unknown global leaves no trace.
const ShaderProperty* GlobalOfKind(const std::string& name, ShaderProperty::Kind kind) {
  auto it = G().ids.find(name);
  if (it == G().ids.end()) return nullptr;
  const ShaderProperty* p = Shader::FindGlobal(it->second);
  return p && p->kind == kind ? p : nullptr;
}

Value MatrixValue(const Matrix4x4& m) {
  std::vector<Value> items;
  for (int row = 0; row < 4; ++row)
    for (int column = 0; column < 4; ++column) items.push_back(Value::Number(m(row, column)));
  // Row by row: the element at row 1, column 2 ends up at index 6.
  return Value::List(std::move(items));
}

}  // namespace

Shader* Shader::Find(const std::string& name) {
  // Must come before the map access, which would insert an entry for the empty name.
  if (name.empty()) return nullptr;
  auto& slot = G().shaders[name];
  if (!slot) slot = std::make_unique<Shader>(name);
  return slot.get();
}

int Shader::PropertyToID(const std::string& name) {
  Globals& g = G();
  // The next id is the current number of names: the first name gets 0, the second 1, and asking
  // for the first again returns 0 and adds nothing.
  auto [it, added] = g.ids.try_emplace(name, static_cast<int>(g.names.size()));
  if (added) {
    g.names.push_back(name);
    // Adds an unset value for the new id, so that SetGlobal and FindGlobal accept it at once.
    g.values.emplace_back();
  }
  return it->second;
}

// The reference points into the name list, so copy it if new names may be registered while it is
// held.
const std::string& Shader::PropertyName(int id) {
  static const std::string kNone;
  const auto& names = G().names;
  return id >= 0 && id < static_cast<int>(names.size()) ? names[static_cast<size_t>(id)] : kNone;
}

void Shader::SetGlobal(int id, ShaderProperty value) {
  Globals& g = G();
  if (id < 0 || id >= static_cast<int>(g.values.size())) {
    Log::Error("Shader.SetGlobal: " + std::to_string(id) + " is not an id from Shader.PropertyToID");
    return;
  }
  g.values[static_cast<size_t>(id)] = std::move(value);
  // Rises even when the new value equals the old one; a rejected id returns earlier and leaves it
  // alone.
  ++g.version;
}

void Shader::SetGlobalFloat(int id, float value) { SetGlobal(id, ShaderProperty::OfFloat(value)); }
void Shader::SetGlobalVector(int id, Vector4 value) { SetGlobal(id, ShaderProperty::OfVector(value)); }
void Shader::SetGlobalColor(int id, Color value) { SetGlobal(id, ShaderProperty::OfColor(value)); }
void Shader::SetGlobalMatrix(int id, const Matrix4x4& value) { SetGlobal(id, ShaderProperty::OfMatrix(value)); }
void Shader::SetGlobalTexture(int id, std::shared_ptr<Texture> value) {
  SetGlobal(id, ShaderProperty::OfTexture(std::move(value)));
}

float Shader::GetGlobalFloat(const std::string& name) {
  const ShaderProperty* p = GlobalOfKind(name, ShaderProperty::Kind::Float);
  return p ? p->number : 0.f;
}
Vector4 Shader::GetGlobalVector(const std::string& name) {
  const ShaderProperty* p = GlobalOfKind(name, ShaderProperty::Kind::Vector);
  return p ? p->vector : Vector4();
}
Color Shader::GetGlobalColor(const std::string& name) {
  const ShaderProperty* p = GlobalOfKind(name, ShaderProperty::Kind::Color);
  return p ? p->color : Color::clear;
}
Matrix4x4 Shader::GetGlobalMatrix(const std::string& name) {
  const ShaderProperty* p = GlobalOfKind(name, ShaderProperty::Kind::Matrix);
  return p ? p->matrix : Matrix4x4::identity;
}
std::shared_ptr<Texture> Shader::GetGlobalTexture(const std::string& name) {
  const ShaderProperty* p = GlobalOfKind(name, ShaderProperty::Kind::Texture);
  return p ? p->texture : nullptr;
}

// The pointer leads into the value list. Registering a new name can move that list, so don't keep
// the pointer across PropertyToID.
const ShaderProperty* Shader::FindGlobal(int id) {
  const auto& values = G().values;
  if (id < 0 || id >= static_cast<int>(values.size())) return nullptr;
  const ShaderProperty& p = values[static_cast<size_t>(id)];
  return p.kind == ShaderProperty::Kind::None ? nullptr : &p;
}

Value Shader::GlobalValue(const std::string& name) {
  auto it = G().ids.find(name);
  const ShaderProperty* p = it == G().ids.end() ? nullptr : FindGlobal(it->second);
  if (!p) return Value();
  switch (p->kind) {
    case ShaderProperty::Kind::Float:
      return Value::Number(p->number);
    case ShaderProperty::Kind::Vector:
      // The w component is left out.
      return Value::Vec(Vector3(p->vector.x, p->vector.y, p->vector.z));
    case ShaderProperty::Kind::Color:
      return Value::Col(p->color);
    case ShaderProperty::Kind::Matrix:
      return MatrixValue(p->matrix);
    case ShaderProperty::Kind::Texture:
      // A texture global that was set to null reads the same as an unset one.
      return p->texture ? Value::Text(p->texture->name()) : Value();
    case ShaderProperty::Kind::None:
      break;
  }
  return Value();
}

uint64_t Shader::globalsVersion() { return G().version; }

// Ids stay issued: code that cached them keeps working after a clear.
void Shader::ClearGlobals() {
  // Resets the values in place. Emptying the list instead would put the issued ids out of range.
  for (auto& v : G().values) v = ShaderProperty{};
  ++G().version;
}

}  // namespace hs
