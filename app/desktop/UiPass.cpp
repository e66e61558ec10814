#include "app/desktop/UiPass.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "app/desktop/GlTextures.h"
#include "app/desktop/SpriteShapes.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiNavigation.h"

namespace hs {
namespace {

// An image at least this opaque hides what lies under it.
constexpr float kCoveringAlpha = 0.75f;

// Whether the text labels a control that is switched off: a selectable on it or above it that
// is not interactable.
bool InDisabledControl(const Text& text) {
  // Starts at the text's own object and climbs to the root; one switched-off control on the way is
  // enough.
  for (const Transform* t = text.transform(); t; t = t->parent())
    for (const Selectable* s : t->gameObject()->GetComponents<Selectable>())
      if (!s->interactable()) return true;
  return false;
}

ImU32 ToImColor(Color c) {
  auto byte = [](float v) { return static_cast<int>(std::clamp(v, 0.f, 1.f) * 255 + 0.5f); };
  return IM_COL32(byte(c.r), byte(c.g), byte(c.b), byte(c.a));
}

// The rectangle of a `natural`-shaped picture fitted inside `r`, centred.
Rect FitAspect(Rect r, Vector2 natural) {
  // Sizes of zero or less cannot give a usable scale, so the rectangle comes back as it is.
  // Otherwise the tighter side decides: a 50 by 50 picture in a 200 by 100 rectangle scales by 2
  // and leaves 50 pixels free on either side.
  if (natural.x <= 0 || natural.y <= 0 || r.width <= 0 || r.height <= 0) return r;
  const float scale = std::min(r.width / natural.x, r.height / natural.y);
  const float w = natural.x * scale, h = natural.y * scale;
  return Rect(r.x + (r.width - w) / 2, r.y + (r.height - h) / 2, w, h);
}

// Horizontal and vertical fills show a part of the rectangle, from the origin edge.
Rect LinearFill(Rect r, FillMethod method, int origin, float amount) {
  // Origin 1 anchors the part at the right or top edge, other values at the left or bottom. A
  // width of 200 at 0.25 from origin 1 shows the 50 pixels starting at 150.
  if (method == FillMethod::Horizontal) {
    const float w = r.width * amount;
    return Rect(origin == 1 ? r.xMax() - w : r.x, r.y, w, r.height);
  }
  const float h = r.height * amount;
  return Rect(r.x, origin == 1 ? r.yMax() - h : r.y, r.width, h);
}

// Fractions of the free space to the left of and below the text, by alignment.
void AlignmentFractions(TextAnchor a, float& fx, float& fy) {
  // Relies on the anchors being numbered row by row from the top left, three to a row: 5 is column
  // 2 of row 1, giving fx 1 and fy 0.5.
  const int i = static_cast<int>(a);
  fx = static_cast<float>(i % 3) * 0.5f;
  fy = 1.f - static_cast<float>(i / 3) * 0.5f;
}

// Points into the string given to WrapLines, which must outlive the lines.
struct Line {
  const char* begin;
  const char* end;
  float width;
};

// Splits at line breaks, then wraps each paragraph at word boundaries to `width` pixels.
std::vector<Line> WrapLines(ImFont* font, float size, const std::string& s, float width) {
  std::vector<Line> lines;
  const float scale = size / font->FontSize;
  const char* p = s.data();
  const char* end = p + s.size();
  for (;;) {
    const char* stop = std::find(p, end, '\n');
    const char* from = p;
    // Runs at least once, so an empty paragraph still yields a line and two breaks in a row leave
    // a blank line between the texts.
    do {
      const char* wrap = from < stop ? font->CalcWordWrapPositionA(scale, from, stop, width) : stop;
      // Without this step the loop would make no progress and never end.
      if (wrap == from && from < stop) wrap = from + 1;  // a word wider than the box
      lines.push_back(Line{from, wrap, font->CalcTextSizeA(size, FLT_MAX, 0, from, wrap).x});
      from = wrap;
      while (from < stop && *from == ' ') ++from;
    } while (from < stop);
    if (stop == end) return lines;
    p = stop + 1;
  }
}

}  // namespace

UiPass::UiPass(GlTextures& textures) : textures_(textures) {}

void UiPass::Draw(ImDrawList* list, float screenHeight) {
  list_ = list;
  screenHeight_ = screenHeight;
  drawn_.clear();
  covers_.clear();
  coversApplied_ = false;
  for (const Canvas* canvas : Canvas::rootCanvases())
    for (const Graphic* g : canvas->graphics())
      if (g->isDrawn()) DrawGraphic(*g);
  DrawFocus();
}

// A bright ring around the focused button, a dark one outside it, so it shows on any face and
// any background; the button's own face stays as it is.
void UiPass::DrawFocus() {
  const Button* focused = UiNavigation::focused();
  const RectTransform* rt = focused ? focused->GetComponent<RectTransform>() : nullptr;
  if (!rt) return;
  const Rect r = rt->screenRect();
  const float ring = std::max(3.f, r.height * 0.06f);
  const ImVec2 lo = Top(r.x - ring, r.yMax() + ring), hi = Top(r.xMax() + ring, r.y - ring);
  list_->AddRect(ImVec2(lo.x - ring, lo.y - ring), ImVec2(hi.x + ring, hi.y + ring), IM_COL32(10, 12, 20, 235),
                 ring * 2.5f, 0, ring * 1.2f);
  list_->AddRect(lo, hi, IM_COL32(255, 240, 90, 255), ring * 2, 0, ring);
}

const std::vector<UiPass::DrawnText>& UiPass::drawnTexts() {
  // The marking runs once per Draw, at the first request. The returned list is rewritten by the
  // next Draw.
  if (coversApplied_) return drawn_;
  coversApplied_ = true;
  // Only lines listed before the image can lie under it, and a line counts as covered only when a
  // single image holds its whole box.
  for (const Cover& c : covers_)
    for (size_t i = 0; i < c.textsBefore; ++i) {
      DrawnText& t = drawn_[i];
      if (t.x0 >= c.x0 && t.x1 <= c.x1 && t.y0 >= c.y0 && t.y1 <= c.y1) t.covered = true;
    }
  return drawn_;
}

void UiPass::DrawBanner(const std::string& message) {
  if (message.empty() || !list_) return;
  // This is 3.5 percent of the height but at least 16: a height of 720 gives 25.2, and 400 gives
  // 16.
  const float size = std::max(16.f, screenHeight_ * 0.035f);
  ImFont* font = fonts_.For(size, true);
  const ImVec2 extent = font->CalcTextSizeA(size, FLT_MAX, 0, message.c_str());
  const ImVec2 at((ImGui::GetIO().DisplaySize.x - extent.x) / 2, screenHeight_ * 0.78f);
  const float pad = size * 0.5f;
  list_->AddRectFilled(ImVec2(at.x - pad, at.y - pad * 0.6f),
                       ImVec2(at.x + extent.x + pad, at.y + extent.y + pad * 0.6f), IM_COL32(16, 18, 24, 230),
                       size * 0.3f);
  if (drawTexts_) list_->AddText(font, size, at, IM_COL32_WHITE, message.c_str());
  drawn_.push_back(DrawnText{message, Color::white, at.x, at.y, at.x + extent.x, at.y + extent.y});
}

void UiPass::DrawGraphic(const Graphic& g) {
  const Rect r = g.screenRect();
  // Leaves before the clip push, so pushes and pops stay paired.
  if (r.width <= 0 || r.height <= 0) return;
  const RectTransform* rt = g.rectTransform();
  const UiAffine transform = rt ? rt->screenTransform() : UiAffine::Identity();
  Rect clip;
  const bool clipped = g.clipRect(clip);
  if (clipped) list_->PushClipRect(Top(clip.x, clip.yMax()), Top(clip.xMax(), clip.y), true);
  const int firstVertex = list_->VtxBuffer.Size;
  if (const auto* image = dynamic_cast<const Image*>(&g)) {
    DrawImage(*image, r);
    // A cover is an upright box, so turned or scaled images are left out. Its y is flipped to run
    // downwards: on a screen 720 high, a rectangle from 100 to 150 covers 570 to 620.
    if (image->drawColor().a >= kCoveringAlpha && transform.isIdentity())
      covers_.push_back(Cover{r.x, screenHeight_ - r.yMax(), r.xMax(), screenHeight_ - r.y, drawn_.size()});
  } else if (const auto* raw = dynamic_cast<const RawImage*>(&g))
    DrawRawImage(*raw, r);
  else if (const auto* text = dynamic_cast<const Text*>(&g))
    DrawText(*text, r, transform);
  if (!transform.isIdentity()) TransformVertices(firstVertex, transform);
  if (clipped) list_->PopClipRect();
}

// The shapes are drawn in the element's laid-out rectangle and then moved where its rotation
// and scale put them: every vertex the graphic added goes through the element's transform.
void UiPass::TransformVertices(int from, const UiAffine& transform) {
  for (int i = from; i < list_->VtxBuffer.Size; ++i) {
    ImVec2& pos = list_->VtxBuffer[i].pos;
    // Vertices already have ImGui's downward y, so each is flipped back before the transform and
    // again after it.
    const Vector2 moved = transform.Apply(Vector2(pos.x, screenHeight_ - pos.y));
    pos = Top(moved.x, moved.y);
  }
}

void UiPass::DrawImage(const Image& image, Rect r) {
  const Sprite* sprite = image.sprite().get();
  const Color color = sprite ? image.drawColor() * sprite->color() : image.drawColor();
  if (color.a <= 0) return;
  const SpriteShape shape = sprite ? sprite->shape() : SpriteShape::Rectangle;
  if (sprite && image.preserveAspect()) r = FitAspect(r, sprite->size());
  const ImU32 c = ToImColor(color);
  const bool filled = image.type() == ImageType::Filled;
  const FillMethod method = image.fillMethod();
  if (filled && (method == FillMethod::Horizontal || method == FillMethod::Vertical)) {
    // The shape keeps its full size; only the filled part of it shows.
    const Rect part = LinearFill(r, method, image.fillOrigin(), image.fillAmount());
    list_->PushClipRect(Top(part.x, part.yMax()), Top(part.xMax(), part.y), true);
    SpriteShapes::Fill(list_, shape, Top(r.x, r.yMax()), Top(r.xMax(), r.y), c);
    list_->PopClipRect();
    return;
  }
  if (filled) {
    SpriteShapes::Radial(list_, shape, Top(r.x, r.yMax()), Top(r.xMax(), r.y), c, method, image.fillOrigin(),
                         image.fillClockwise(), image.fillAmount());
    return;
  }
  SpriteShapes::Fill(list_, shape, Top(r.x, r.yMax()), Top(r.xMax(), r.y), c);
}

// GL textures have their first row at the bottom, so the top of the rectangle shows the top
// of the uv rect.
void UiPass::DrawRawImage(const RawImage& image, Rect r) {
  const Color color = image.drawColor();
  if (!image.texture()) {
    list_->AddRectFilled(Top(r.x, r.yMax()), Top(r.xMax(), r.y), ToImColor(color));
    return;
  }
  const GLuint texture = textures_.TextureFor(*image.texture());
  const Rect uv = image.uvRect();
  // The GL texture name goes by way of intptr_t to match the width of a pointer.
  const auto id = reinterpret_cast<ImTextureID>(static_cast<intptr_t>(texture));
  list_->AddImage(id, Top(r.x, r.yMax()), Top(r.xMax(), r.y), ImVec2(uv.x, uv.yMax()), ImVec2(uv.xMax(), uv.y),
                  ToImColor(color));
}

void UiPass::DrawText(const Text& text, Rect r, const UiAffine& transform) {
  const Color color = text.drawColor();
  if (text.text().empty() || color.a <= 0) return;
  const RectTransform* rt = text.rectTransform();
  const float size = static_cast<float>(text.fontSize()) * (rt ? rt->scaleFactor() : 1.f);
  const bool bold = text.fontStyle() == FontStyle::Bold || text.fontStyle() == FontStyle::BoldAndItalic;
  ImFont* font = fonts_.For(size, bold);
  const std::vector<Line> lines = WrapLines(font, size, text.text(), std::max(r.width, 1.f));
  float fx = 0, fy = 0;
  AlignmentFractions(text.alignment(), fx, fy);
  const float lineHeight = size;
  // The space above the block is the share of the free height that does not lie below it: two 20
  // pixel lines in a height of 100 leave 60, so middle alignment starts 30 below the top. With
  // text taller than the rectangle the free height is negative and the block spills out.
  const float blockTop = r.yMax() - (r.height - lineHeight * static_cast<float>(lines.size())) * (1 - fy);
  const ImU32 c = ToImColor(color);
  const bool disabled = InDisabledControl(text);
  for (size_t i = 0; i < lines.size(); ++i) {
    const Line& line = lines[i];
    // Blank lines keep their place in the spacing but are neither drawn nor listed.
    if (line.begin == line.end) continue;
    const float x = r.x + (r.width - line.width) * fx;
    const ImVec2 at = Top(x, blockTop - lineHeight * static_cast<float>(i));
    if (drawTexts_) list_->AddText(font, size, at, c, line.begin, line.end);
    // Listed where it shows: an unturned line's box, else the box around its turned corners.
    Vector2 lo(at.x, screenHeight_ - at.y - lineHeight), hi(at.x + line.width, screenHeight_ - at.y);
    // The glyphs are moved later by DrawGraphic, so the listed box has to be transformed
    // separately here.
    if (!transform.isIdentity()) {
      // All four corners count, since a turn can make any of them the outermost: a 100 by 20 line
      // turned a quarter gives a box 20 by 100.
      const Vector2 corners[4] = {transform.Apply(lo), transform.Apply(hi), transform.Apply(Vector2(lo.x, hi.y)),
                                  transform.Apply(Vector2(hi.x, lo.y))};
      lo = hi = corners[0];
      for (const Vector2& p : corners) {
        lo = Vector2(std::min(lo.x, p.x), std::min(lo.y, p.y));
        hi = Vector2(std::max(hi.x, p.x), std::max(hi.y, p.y));
      }
    }
    // Flipping y swaps the ends, so the upper edge hi.y becomes y0.
    drawn_.push_back(DrawnText{std::string(line.begin, line.end), color, lo.x, screenHeight_ - hi.y, hi.x,
                               screenHeight_ - lo.y, disabled});
  }
}

}  // namespace hs
