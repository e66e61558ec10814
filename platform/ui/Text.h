#pragma once
#include <string>

#include "platform/ui/Graphic.h"

namespace hs {

// Where a text sits within its rectangle.
enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};
enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

// A line or block of text on a canvas. The font size is in canvas units.
class Text final : public Graphic {
  HS_COMPONENT(Text)

 public:
  static void Describe(TypeBuilder<Text>& b);
  Text();

  const std::string& text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  int fontSize() const { return fontSize_; }
  // At least 1.
  void SetFontSize(int size);
  TextAnchor alignment() const { return alignment_; }
  void SetAlignment(TextAnchor alignment) { alignment_ = alignment; }
  FontStyle fontStyle() const { return fontStyle_; }
  void SetFontStyle(FontStyle style) { fontStyle_ = style; }

 private:
  std::string text_;
  int fontSize_ = 14;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  FontStyle fontStyle_ = FontStyle::Normal;
};

}  // namespace hs
