/*
 * Builds an indexed grid of triangles once, in static buffers, and draws it with a single call.
 * The vertex array remembers the layout and the index buffer, so Draw binds nothing else; program,
 * textures and viewport are the caller's to set.
 */
#include "app/desktop/FullScreenGrid.h"

#include <vector>

#include "app/desktop/GlContext.h"

namespace hs {

// Needs at least one column and one row, as positions are divided by them. Cells share corners: 32
// by 18 cells give 33 * 19 = 627 vertices and 32 * 18 * 6 = 3456 indices.
FullScreenGrid::FullScreenGrid(int columns, int rows) {
  std::vector<float> corners;
  for (int y = 0; y <= rows; ++y)
    for (int x = 0; x <= columns; ++x) {
      corners.push_back(static_cast<float>(x) / static_cast<float>(columns));
      corners.push_back(static_cast<float>(y) / static_cast<float>(rows));
    }
  std::vector<unsigned> indices;
  // Each row holds columns + 1 vertices; with 32 columns, corner (1, 2) is vertex 2 * 33 + 1 = 67.
  const auto at = [columns](int x, int y) { return static_cast<unsigned>(y * (columns + 1) + x); };
  for (int y = 0; y < rows; ++y)
    for (int x = 0; x < columns; ++x)
      indices.insert(indices.end(),
                     {at(x, y), at(x + 1, y), at(x + 1, y + 1), at(x, y), at(x + 1, y + 1), at(x, y + 1)});
  indexCount_ = static_cast<int>(indices.size());
  glGenVertexArrays(1, &vao_);
  glBindVertexArray(vao_);
  glGenBuffers(1, &vertices_);
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(corners.size() * sizeof(float)), corners.data(),
               GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
  glGenBuffers(1, &indices_);
  // The vertex array records this binding, so it must be made while the array is bound.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(unsigned)), indices.data(),
               GL_STATIC_DRAW);
  glBindVertexArray(0);
}

FullScreenGrid::~FullScreenGrid() {
  if (!GlContext::alive()) return;
  glDeleteBuffers(1, &vertices_);
  glDeleteBuffers(1, &indices_);
  glDeleteVertexArrays(1, &vao_);
}

void FullScreenGrid::Draw() const {
  glBindVertexArray(vao_);
  glDrawElements(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr);
  glBindVertexArray(0);
}

}  // namespace hs
