/*
 * Connects a GL program's uniforms to the engine's shader properties. The constructor scans the
 * active uniforms once and stores location, type and property id; Upload then looks up the current
 * value for each stored slot and sends it in the form the uniform's type asks for. The static
 * queries use the same ids without needing a program.
 */
#include "app/desktop/ShaderParameters.h"

#include "app/desktop/GlProgram.h"
#include "platform/render/Material.h"
#include "platform/render/Shader.h"

namespace hs {
namespace {

// A value on the material hides the global of the same id; a null material leaves just the
// globals.
const ShaderProperty* Lookup(const Material* material, int id) {
  if (material && material->HasProperty(id)) return &material->properties().at(id);
  return Shader::FindGlobal(id);
}

// The uniform's type decides how much is sent: a vec3 drops w, and types not listed here are left
// untouched.
void UploadVector(GLint location, GLenum type, float x, float y, float z, float w) {
  if (type == GL_FLOAT)
    glUniform1f(location, x);
  else if (type == GL_FLOAT_VEC3)
    glUniform3f(location, x, y, z);
  else if (type == GL_FLOAT_VEC4)
    glUniform4f(location, x, y, z, w);
}

void UploadProperty(GLint location, GLenum type, const ShaderProperty& p) {
  switch (p.kind) {
    case ShaderProperty::Kind::Float:
      // A single number fills every component: 0.5 reaches a vec4 as (0.5, 0.5, 0.5, 0.5).
      UploadVector(location, type, p.number, p.number, p.number, p.number);
      break;
    case ShaderProperty::Kind::Vector:
      UploadVector(location, type, p.vector.x, p.vector.y, p.vector.z, p.vector.w);
      break;
    case ShaderProperty::Kind::Color:
      UploadVector(location, type, p.color.r, p.color.g, p.color.b, p.color.a);
      break;
    case ShaderProperty::Kind::Matrix:
      // Engine matrices are column-major like GL's, so they go up as they are.
      if (type == GL_FLOAT_MAT4) glUniformMatrix4fv(location, 1, GL_FALSE, p.matrix.data());
      break;
    default:
      break;
  }
}

}  // namespace

ShaderParameters::ShaderParameters(const GlProgram& program) {
  GLint count = 0;
  glGetProgramiv(program.id(), GL_ACTIVE_UNIFORMS, &count);
  for (GLint i = 0; i < count; ++i) {
    char name[128];
    GLsizei length = 0;
    GLint size = 0;
    GLenum type = 0;
    glGetActiveUniform(program.id(), static_cast<GLuint>(i), sizeof name, &length, &size, &type, name);
    // Keeps `_Kr` but skips `uZenith`, which other code must set, and a lone underscore.
    if (length < 2 || name[0] != '_') continue;
    slots_.push_back(Slot{glGetUniformLocation(program.id(), name), type, Shader::PropertyToID(name)});
  }
}

void ShaderParameters::Upload(const Material* material) const {
  for (const Slot& s : slots_) {
    const ShaderProperty* p = Lookup(material, s.propertyId);
    if (p)
      UploadProperty(s.location, s.type, *p);
    else if (s.type == GL_FLOAT_MAT4)
      glUniformMatrix4fv(s.location, 1, GL_FALSE, Matrix4x4::identity.data());
  }
}

float ShaderParameters::Number(const Material* material, const char* name, float fallback) {
  const ShaderProperty* p = Lookup(material, Shader::PropertyToID(name));
  // A value of another kind gives `fallback`.
  return p && p->kind == ShaderProperty::Kind::Float ? p->number : fallback;
}

bool ShaderParameters::IsGlobalSet(const char* name) {
  return Shader::FindGlobal(Shader::PropertyToID(name)) != nullptr;
}

}  // namespace hs
