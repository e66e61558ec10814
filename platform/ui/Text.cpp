#include "platform/ui/Text.h"

#include <algorithm>

namespace hs {

void Text::Describe(TypeBuilder<Text>& b) {
  b.Base<Graphic>();
  b.Property(
      "text", [](Text& t) { return t.text(); }, [](Text& t, std::string v) { t.SetText(std::move(v)); });
  b.Property(
      "fontSize", [](Text& t) { return t.fontSize(); }, [](Text& t, int v) { t.SetFontSize(v); });
  b.Property(
      "alignment", [](Text& t) { return t.alignment(); }, [](Text& t, TextAnchor v) { t.SetAlignment(v); });
}

// Texts default to a dark grey that reads on the light panels.
Text::Text() { SetColor(Color(0.196f, 0.196f, 0.196f, 1)); }

void Text::SetFontSize(int size) { fontSize_ = std::max(1, size); }

HS_REGISTER(Text);

}  // namespace hs
