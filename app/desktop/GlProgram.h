#pragma once
#include <memory>
#include <string>
#include <unordered_map>

#include "app/desktop/GlApi.h"

namespace hs {

// A linked vertex + fragment shader program with its uniform locations looked up once.
class GlProgram {
 public:
  // Null with *error holding the compiler's or linker's log.
  static std::unique_ptr<GlProgram> Build(const std::string& name, const std::string& vertex,
                                          const std::string& fragment, std::string* error);
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  void Use() const { glUseProgram(id_); }
  GLuint id() const { return id_; }
  // -1 for a uniform the program does not have (the driver may optimise unused ones away).
  GLint Uniform(const char* name);
  // Binds a sampler uniform to a texture unit.
  void SetSampler(const char* name, int unit);

 private:
  explicit GlProgram(GLuint id) : id_(id) {}
  GLuint id_;
  std::unordered_map<std::string, GLint> uniforms_;
};

}  // namespace hs
