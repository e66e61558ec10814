#pragma once
#include <vector>

#include "imgui.h"
#include "platform/render/Rect.h"

namespace hs {

class GlTextures;
class Graphic;
class Image;
class RawImage;
class Text;

// Draws the interface model with Dear ImGui: every root canvas by sorting order, its graphics
// back to front. Images are sprite shapes (or plain rectangles) in their tint, raw images show
// their texture (the minimap's camera picture), texts are laid out in their rectangle by their
// alignment. Only drawing happens here: pointer input reaches the interface through Input.
class UiPass {
 public:
  explicit UiPass(GlTextures& textures);

  // Adds the interface fonts to ImGui's atlas; call before the first ImGui frame.
  void AddFonts();
  // Draws into `list`, which covers a screen of `screenHeight` pixels.
  void Draw(ImDrawList* list, float screenHeight);

 private:
  void DrawGraphic(const Graphic& graphic);
  void DrawImage(const Image& image, Rect r);
  void DrawRawImage(const RawImage& image, Rect r);
  void DrawText(const Text& text, Rect r);
  ImFont* FontFor(float pixels) const;
  ImVec2 Top(float x, float y) const { return ImVec2(x, screenHeight_ - y); }

  GlTextures& textures_;
  std::vector<ImFont*> fonts_;
  ImDrawList* list_ = nullptr;
  float screenHeight_ = 0;
};

}  // namespace hs
