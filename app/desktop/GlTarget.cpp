#include "app/desktop/GlTarget.h"

#include <algorithm>

#include "app/desktop/GlBindingGuard.h"
#include "app/desktop/GlContext.h"

namespace hs {
namespace {

GLuint MakeTexture(GLint internalFormat, GLenum format, GLenum type, int width, int height) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexImage2D(GL_TEXTURE_2D, 0, internalFormat, width, height, 0, format, type, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return texture;
}

// New storage holds whatever the driver left there; a picture shown before its camera first
// draws (the minimap at load) shows black instead.
void ClearNew(int width, int height, bool depth) {
  glViewport(0, 0, width, height);
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | (depth ? GL_DEPTH_BUFFER_BIT : 0));
}

}  // namespace

GlTarget::GlTarget(int width, int height, bool depth) : width_(std::max(1, width)), height_(std::max(1, height)) {
  // Made on first use, in the middle of other passes (the interface asks for the minimap's
  // picture while it draws).
  const GlBindingGuard saved;
  color_ = MakeTexture(GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE, width_, height_);
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
  if (depth) {
    // Sampled as a plain depth value, not compared, so the comparison mode stays off.
    depth_ = MakeTexture(GL_DEPTH_COMPONENT24, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, width_, height_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
  }
  ClearNew(width_, height_, depth);
  glBindTexture(GL_TEXTURE_2D, 0);
}

std::unique_ptr<GlTarget> GlTarget::Window(int width, int height) {
  return std::unique_ptr<GlTarget>(new GlTarget(WindowTag(), std::max(1, width), std::max(1, height)));
}

GlTarget::~GlTarget() {
  if (!GlContext::alive() || framebuffer_ == 0) return;
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteTextures(1, &color_);
  if (depth_) glDeleteTextures(1, &depth_);
}

void GlTarget::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, width_, height_);
}

}  // namespace hs
