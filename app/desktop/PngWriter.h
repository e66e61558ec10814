#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace hs {

// Writes RGBA8 pixels as a PNG file (a plain file with the user's normal permissions).
class PngWriter {
 public:
  // `rows` run from the top of the picture down. False with *error set on failure.
  static bool Write(const std::string& path, int width, int height, const std::vector<uint8_t>& rows,
                    std::string* error);
};

}  // namespace hs
