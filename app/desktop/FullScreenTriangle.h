#pragma once
#include "app/desktop/GlApi.h"

namespace hs {

// One triangle that covers the viewport; the vertex shader makes its corners from the vertex
// index, so it needs no buffers, only the vertex array the core profile insists on.
class FullScreenTriangle {
 public:
  FullScreenTriangle();
  ~FullScreenTriangle();
  FullScreenTriangle(const FullScreenTriangle&) = delete;
  FullScreenTriangle& operator=(const FullScreenTriangle&) = delete;

  void Draw() const;

 private:
  GLuint vao_ = 0;
};

}  // namespace hs
