#include "app/desktop/PngWriter.h"

// The writer's functions stay private to this file: the stb library the interface package
// links may carry its own copy.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>

namespace hs {

bool PngWriter::Write(const std::string& path, int width, int height, const std::vector<uint8_t>& rows,
                      std::string* error) {
  if (width <= 0 || height <= 0 || rows.size() < static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
    *error = "no picture to write";
    return false;
  }
  if (stbi_write_png(path.c_str(), width, height, 4, rows.data(), width * 4) == 0) {
    *error = "cannot write " + path;
    return false;
  }
  return true;
}

}  // namespace hs
