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

// Texts default to white, which reads on the game's dark panels.
Text::Text() { SetColor(Color::white); }

void Text::SetFontSize(int size) { fontSize_ = std::max(1, size); }

HS_REGISTER(Text);

}  // namespace hs
