/*
 * Reads the framebuffer, viewport and scissor state from GL on construction and writes the same
 * values back on destruction, so both must run with the same context current.
 */
#include "app/desktop/GlBindingGuard.h"

namespace hs {

GlBindingGuard::GlBindingGuard() {
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer_);
  glGetIntegerv(GL_VIEWPORT, viewport_);
  glGetIntegerv(GL_SCISSOR_BOX, box_);
  scissor_ = glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE;
}

GlBindingGuard::~GlBindingGuard() {
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(framebuffer_));
  glViewport(viewport_[0], viewport_[1], viewport_[2], viewport_[3]);
  glScissor(box_[0], box_[1], box_[2], box_[3]);
  if (scissor_)
    glEnable(GL_SCISSOR_TEST);
  else
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace hs
