#pragma once
#include "app/desktop/GlApi.h"

namespace hs {

// Keeps the bound framebuffer, the viewport and the scissor (box and switch) of the pass that is
// drawing while something else draws into a target of its own (a shadow map, the sky texture, a
// target made on first use), and puts them back when it goes out of scope.
class GlBindingGuard {
 public:
  GlBindingGuard();
  ~GlBindingGuard();
  GlBindingGuard(const GlBindingGuard&) = delete;
  GlBindingGuard& operator=(const GlBindingGuard&) = delete;

 private:
  GLint framebuffer_ = 0;
  GLint viewport_[4] = {};
  GLint box_[4] = {};
  bool scissor_ = false;
};

}  // namespace hs
