/*
 * Draws three vertices without attributes from an empty vertex array, which is deleted only if the
 * GL context is still alive.
 */
#include "app/desktop/FullScreenTriangle.h"

#include "app/desktop/GlContext.h"

namespace hs {

FullScreenTriangle::FullScreenTriangle() { glGenVertexArrays(1, &vao_); }

FullScreenTriangle::~FullScreenTriangle() {
  if (GlContext::alive()) glDeleteVertexArrays(1, &vao_);
}

void FullScreenTriangle::Draw() const {
  glBindVertexArray(vao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
}

}  // namespace hs
