#pragma once
#include <memory>

#include "app/desktop/GlApi.h"

namespace hs {

// An offscreen framebuffer: an RGBA8 colour texture and, when asked for, a depth texture that
// image effects can sample (the fog reads the camera's depth); or the window's back buffer.
class GlTarget {
 public:
  GlTarget(int width, int height, bool depth);
  // The window's own back buffer (framebuffer 0) at its drawable size: drawing there directly
  // saves copying a finished frame into it.
  static std::unique_ptr<GlTarget> Window(int width, int height);
  ~GlTarget();
  GlTarget(const GlTarget&) = delete;
  GlTarget& operator=(const GlTarget&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  bool hasDepth() const { return depth_ != 0; }
  GLuint framebuffer() const { return framebuffer_; }
  GLuint colorTexture() const { return color_; }
  GLuint depthTexture() const { return depth_; }
  void Bind() const;

 private:
  struct WindowTag {};
  GlTarget(WindowTag, int width, int height) : width_(width), height_(height) {}

  int width_;
  int height_;
  GLuint framebuffer_ = 0;
  GLuint color_ = 0;
  GLuint depth_ = 0;
};

}  // namespace hs
