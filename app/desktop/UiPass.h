#pragma once
#include <string>
#include <vector>

#include "app/desktop/UiFonts.h"
#include "imgui.h"
#include "platform/math/Color.h"
#include "platform/render/Rect.h"
#include "platform/ui/UiAffine.h"

namespace hs {

class GlTextures;
class Graphic;
class Image;
class RawImage;
class Text;

// Draws the interface model with Dear ImGui: every root canvas by sorting order, its graphics
// back to front, each turned and scaled as its element's transforms say. Images are sprite
// shapes (or plain rectangles) in their tint, raw images show their texture (the minimap's
// camera picture), texts are laid out in their rectangle by their alignment. Only drawing
// happens here: pointer input reaches the interface through Input. The button with the
// keyboard's focus gets a ring around it.
class UiPass {
 public:
  // One line of text as drawn: its box in screen pixels (top-left origin, y down); whether a
  // control it labels is switched off (greyed out); whether something opaque drawn after it
  // covers it whole.
  struct DrawnText {
    std::string text;
    Color color;
    float x0, y0, x1, y1;
    bool disabled = false;
    bool covered = false;
  };

  explicit UiPass(GlTextures& textures);

  // Adds the interface fonts to ImGui's atlas; call before the first ImGui frame.
  void AddFonts() { fonts_.Add(); }
  // Draws into `list`, which covers a screen of `screenHeight` pixels.
  void Draw(ImDrawList* list, float screenHeight);
  // A short message of the desktop's own (not of the game's interface) in a dark box near the
  // bottom of the screen, over everything the last Draw drew.
  void DrawBanner(const std::string& message);
  // Texts are left out of the drawing (to see what lies behind them); each line is still
  // laid out and listed.
  void SetDrawTexts(bool draw) { drawTexts_ = draw; }
  // The text lines of the last Draw, in drawing order.
  const std::vector<DrawnText>& drawnTexts();

 private:
  void DrawGraphic(const Graphic& graphic);
  void DrawFocus();
  void DrawImage(const Image& image, Rect r);
  void DrawRawImage(const RawImage& image, Rect r);
  void DrawText(const Text& text, Rect r, const UiAffine& transform);
  void TransformVertices(int from, const UiAffine& transform);
  ImVec2 Top(float x, float y) const { return ImVec2(x, screenHeight_ - y); }

  GlTextures& textures_;
  UiFonts fonts_;
  ImDrawList* list_ = nullptr;
  float screenHeight_ = 0;
  bool drawTexts_ = true;
  // Boxes of the opaque images drawn so far, each with the number of text lines before it.
  struct Cover {
    float x0, y0, x1, y1;
    size_t textsBefore;
  };
  std::vector<DrawnText> drawn_;
  std::vector<Cover> covers_;
  bool coversApplied_ = false;
};

}  // namespace hs
