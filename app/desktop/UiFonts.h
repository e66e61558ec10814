#pragma once
#include <string>
#include <vector>

#include "imgui.h"

namespace hs {

// The interface's typeface in ImGui's atlas: a regular and a bold face of a TrueType font at a
// few pixel sizes, drawn from the nearest larger size so big headings stay sharp without one
// atlas entry per size. Without the font file the interface falls back to ImGui's built-in
// pixel font, with one line in the log.
class UiFonts {
 public:
  // Where the faces are looked for (the Debian package's place by default).
  static constexpr const char* kRegularPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  static constexpr const char* kBoldPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

  // Adds the faces to the atlas; call before the first ImGui frame. The font ImGui uses for its
  // own windows (the console) stays the built-in one.
  void Add(const std::string& regularPath = kRegularPath, const std::string& boldPath = kBoldPath);
  ImFont* For(float pixels, bool bold) const;
  // Whether the TrueType faces loaded (false: the built-in font stands in).
  bool trueType() const { return trueType_; }

 private:
  std::vector<ImFont*> AddFace(const std::string& path, std::vector<char>& data);
  static std::vector<ImFont*> AddBuiltIn();

  // ImGui reads the font files' bytes whenever it rebuilds the atlas, so they live here.
  std::vector<char> regularData_;
  std::vector<char> boldData_;
  std::vector<ImFont*> regular_;
  std::vector<ImFont*> bold_;
  bool trueType_ = false;
};

}  // namespace hs
