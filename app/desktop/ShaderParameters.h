#pragma once
#include <vector>

#include "app/desktop/GlApi.h"

namespace hs {

class GlProgram;
class Material;

// Feeds a program's uniforms that are named like shader parameters ("_SunDirection",
// "_FrustumCorners") from the material's own values, else from the global ones the game sets
// (Shader::SetGlobal*), so the sky and fog programs follow whatever the sky publishes.
class ShaderParameters {
 public:
  explicit ShaderParameters(const GlProgram& program);
  // Expects the program in use. A parameter that nobody set keeps its previous value, except
  // matrices, which start as the identity so that an unset rotation does not collapse rays.
  void Upload(const Material* material) const;
  // The material's float of that name, else the global one, else `fallback`.
  static float Number(const Material* material, const char* name, float fallback);
  // Whether the global parameter of that name has been set.
  static bool IsGlobalSet(const char* name);

 private:
  struct Slot {
    GLint location;
    GLenum type;
    int propertyId;
  };
  std::vector<Slot> slots_;
};

}  // namespace hs
