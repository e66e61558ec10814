#pragma once
#include "app/desktop/GlApi.h"

namespace hs {

// A grid of quads over the viewport, with each vertex's position in [0, 1]^2 as attribute 0:
// effects that work out smooth values per vertex (the fog colour) draw on it.
class FullScreenGrid {
 public:
  FullScreenGrid(int columns, int rows);
  ~FullScreenGrid();
  FullScreenGrid(const FullScreenGrid&) = delete;
  FullScreenGrid& operator=(const FullScreenGrid&) = delete;

  void Draw() const;

 private:
  GLuint vao_ = 0;
  GLuint vertices_ = 0;
  GLuint indices_ = 0;
  int indexCount_ = 0;
};

}  // namespace hs
