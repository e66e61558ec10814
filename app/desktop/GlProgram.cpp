/*
 * Compiles a vertex and a fragment shader, links them and hands out the program only if each step
 * succeeded. A failure returns null with the driver's log in *error, prefixed by the program's
 * name, and deletes the GL objects made so far. Uniform locations are cached by name on first
 * request, and SetSampler goes through the same cache.
 */
#include "app/desktop/GlProgram.h"

#include <vector>

namespace hs {
namespace {

std::string InfoLog(GLuint object, bool isProgram) {
  GLint length = 0;
  if (isProgram)
    glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
  else
    glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  // The reported length counts the terminating zero. At least one byte is kept, so a missing log
  // reads as an empty string.
  std::vector<char> text(static_cast<size_t>(length > 0 ? length : 1), '\0');
  if (isProgram)
    glGetProgramInfoLog(object, length, nullptr, text.data());
  else
    glGetShaderInfoLog(object, length, nullptr, text.data());
  return text.data();
}

GLuint Compile(GLenum stage, const std::string& source, std::string* error) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok == GL_TRUE) return shader;
  *error = (stage == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") + InfoLog(shader, false);
  // The log belongs to the shader object, so it is read before the shader is deleted.
  glDeleteShader(shader);
  return 0;
}

}  // namespace

std::unique_ptr<GlProgram> GlProgram::Build(const std::string& name, const std::string& vertex,
                                            const std::string& fragment, std::string* error) {
  const GLuint vs = Compile(GL_VERTEX_SHADER, vertex, error);
  if (!vs) {
    *error = name + " " + *error;
    return nullptr;
  }
  const GLuint fs = Compile(GL_FRAGMENT_SHADER, fragment, error);
  if (!fs) {
    // No program holds the vertex shader yet, so it has to be deleted here or it would leak.
    glDeleteShader(vs);
    *error = name + " " + *error;
    return nullptr;
  }
  const GLuint program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  glLinkProgram(program);
  // Flagged for deletion; they go when the program does.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (ok != GL_TRUE) {
    *error = name + " link: " + InfoLog(program, true);
    glDeleteProgram(program);
    return nullptr;
  }
  // The constructor is private, which rules out std::make_unique.
  return std::unique_ptr<GlProgram>(new GlProgram(program));
}

GlProgram::~GlProgram() { glDeleteProgram(id_); }

GLint GlProgram::Uniform(const char* name) {
  const auto it = uniforms_.find(name);
  if (it != uniforms_.end()) return it->second;
  const GLint location = glGetUniformLocation(id_, name);
  // A location of -1 is cached too, so a uniform the program lacks is not looked up again.
  uniforms_.emplace(name, location);
  return location;
}

void GlProgram::SetSampler(const char* name, int unit) {
  // glUniform1i writes to the program in use, so this one is made current first and stays current
  // afterwards.
  Use();
  glUniform1i(Uniform(name), unit);
}

}  // namespace hs
