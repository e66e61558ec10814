#pragma once
#include "imgui.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"

namespace hs {

// Draws the procedural sprite shapes into an ImGui draw list. Rectangles are in ImGui's
// coordinates (top-left origin, y down); fill angles follow the interface's convention (y up,
// counter-clockwise positive).
class SpriteShapes {
 public:
  static void Fill(ImDrawList* list, SpriteShape shape, ImVec2 min, ImVec2 max, ImU32 color);
  // The part of the shape a radial fill shows (Radial90, Radial180, Radial360).
  static void Radial(ImDrawList* list, SpriteShape shape, ImVec2 min, ImVec2 max, ImU32 color, FillMethod method,
                     int origin, bool clockwise, float amount);

 private:
  static void Ellipse(ImDrawList* list, ImVec2 min, ImVec2 max, ImU32 color);
  static void Star(ImDrawList* list, ImVec2 min, ImVec2 max, ImU32 color);
};

}  // namespace hs
