/*
 * Loads a regular and a bold face into ImGui's atlas at a fixed ladder of pixel sizes, then
 * answers each request with a fitting size. A missing regular file puts the built-in font in both
 * weights; a missing bold file makes the regular face serve for both.
 */
#include "app/desktop/UiFonts.h"

#include <fstream>
#include <iterator>

#include "platform/runtime/Log.h"

namespace hs {
namespace {

// Must stay ascending, because Nearest takes the first size that is large enough.
constexpr float kSizes[] = {14, 18, 24, 32, 44, 60, 80};

bool ReadFile(const std::string& path, std::vector<char>& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !out.empty();
}

ImFont* Nearest(const std::vector<ImFont*>& fonts, float pixels) {
  // A font up to five percent too small is still accepted: 25 pixels needs 23.75 and gets 24,
  // while 26 needs 24.7 and gets 32.
  for (ImFont* f : fonts)
    if (f->FontSize >= pixels * 0.95f) return f;
  return fonts.empty() ? ImGui::GetFont() : fonts.back();
}

}  // namespace

void UiFonts::Add(const std::string& regularPath, const std::string& boldPath) {
  // Added first because ImGui takes the first font in the atlas as its default.
  ImGui::GetIO().Fonts->AddFontDefault();
  regular_ = AddFace(regularPath, regularData_);
  if (regular_.empty()) {
    Log::Warning("interface font " + regularPath + " not found: using the built-in pixel font");
    regular_ = AddBuiltIn();
    bold_ = regular_;
    return;
  }
  trueType_ = true;
  bold_ = AddFace(boldPath, boldData_);
  if (bold_.empty()) bold_ = regular_;
}

std::vector<ImFont*> UiFonts::AddFace(const std::string& path, std::vector<char>& data) {
  if (!ReadFile(path, data)) return {};
  std::vector<ImFont*> fonts;
  for (float size : kSizes) {
    ImFontConfig config;
    // The sizes share one buffer, which the caller's vector owns, so the atlas must not free it.
    config.FontDataOwnedByAtlas = false;
    // Whole-pixel glyph placement keeps small text crisp on a software rasteriser.
    config.PixelSnapH = true;
    config.OversampleH = 2;
    config.OversampleV = 1;
    ImFont* font =
        ImGui::GetIO().Fonts->AddFontFromMemoryTTF(data.data(), static_cast<int>(data.size()), size, &config);
    if (!font) return {};
    fonts.push_back(font);
  }
  return fonts;
}

std::vector<ImFont*> UiFonts::AddBuiltIn() {
  std::vector<ImFont*> fonts;
  for (float size : kSizes) {
    ImFontConfig config;
    config.SizePixels = size;
    fonts.push_back(ImGui::GetIO().Fonts->AddFontDefault(&config));
  }
  return fonts;
}

ImFont* UiFonts::For(float pixels, bool bold) const { return Nearest(bold ? bold_ : regular_, pixels); }

}  // namespace hs
