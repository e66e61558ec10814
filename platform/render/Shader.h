#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/math/Color.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Vector4.h"
#include "platform/render/ShaderProperty.h"
#include "platform/runtime/Value.h"

namespace hs {

class Texture;

// A shader by name, plus the global parameters every shader sees. Parameter names map to small
// integer ids, stable for the whole run, so that per-frame code sets globals without string work.
// Shaders are records the backend interprets: Find creates the record on first use.
class Shader {
 public:
  explicit Shader(std::string name) : name_(std::move(name)) {}
  Shader(const Shader&) = delete;
  Shader& operator=(const Shader&) = delete;

  const std::string& name() const { return name_; }

  // The record of that name (created on first request); null for an empty name.
  static Shader* Find(const std::string& name);

  static int PropertyToID(const std::string& name);
  // The name behind an id, or empty for an id never issued.
  static const std::string& PropertyName(int id);

  static void SetGlobalFloat(int id, float value);
  static void SetGlobalVector(int id, Vector4 value);
  static void SetGlobalColor(int id, Color value);
  static void SetGlobalMatrix(int id, const Matrix4x4& value);
  static void SetGlobalTexture(int id, std::shared_ptr<Texture> value);
  static void SetGlobalFloat(const std::string& name, float value) { SetGlobalFloat(PropertyToID(name), value); }
  static void SetGlobalVector(const std::string& name, Vector4 value) { SetGlobalVector(PropertyToID(name), value); }
  static void SetGlobalColor(const std::string& name, Color value) { SetGlobalColor(PropertyToID(name), value); }
  static void SetGlobalMatrix(const std::string& name, const Matrix4x4& value) {
    SetGlobalMatrix(PropertyToID(name), value);
  }
  static void SetGlobalTexture(const std::string& name, std::shared_ptr<Texture> value) {
    SetGlobalTexture(PropertyToID(name), std::move(value));
  }

  // Reads give the kind's zero value (identity for matrices) when the global is unset or of
  // another kind.
  static float GetGlobalFloat(const std::string& name);
  static Vector4 GetGlobalVector(const std::string& name);
  static Color GetGlobalColor(const std::string& name);
  static Matrix4x4 GetGlobalMatrix(const std::string& name);
  static std::shared_ptr<Texture> GetGlobalTexture(const std::string& name);
  // The global with that id, or null when unset (the backend's per-draw upload).
  static const ShaderProperty* FindGlobal(int id);
  // For the scenario `shader NAME` query: a number, a vector (x, y, z), a colour, a texture's
  // name, a matrix as 16 numbers row by row, or none when unset.
  static Value GlobalValue(const std::string& name);
  // Bumped on every global write, so a backend can skip unchanged frames.
  static uint64_t globalsVersion();
  static void ClearGlobals();

 private:
  static void SetGlobal(int id, ShaderProperty value);
  std::string name_;
};

}  // namespace hs
