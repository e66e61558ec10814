/*
 * Holds a value and a shown flag, and copies both to two images in Refresh. The setters store
 * first and then refresh, so the images may be given before or after the values. AddTo builds the
 * images and connects them in one go.
 */
#include "platform/services/character/ProgressBar.h"

#include "platform/math/Mathf.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace hs {
namespace {

constexpr Color kBackgroundColor{0.1f, 0.1f, 0.1f, 0.75f};

Image* AddImage(GameObject* parent, const char* name, Color color) {
  GameObject* child = GameObject::Create(name, parent->transform());
  child->AddComponent<RectTransform>()->Stretch();
  auto* image = child->AddComponent<Image>();
  image->SetColor(color);
  // The bar is for display, so its images are not offered as raycast targets.
  image->SetRaycastTarget(false);
  return image;
}

}  // namespace

HS_REGISTER(ProgressBar);

ProgressBar* ProgressBar::AddTo(GameObject* object, Color fillColor) {
  auto* bar = object->AddComponent<ProgressBar>();
  Image* background = AddImage(object, "Background", kBackgroundColor);
  Image* fill = AddImage(object, "Fill", fillColor);
  fill->SetType(ImageType::Filled);
  fill->SetFillMethod(FillMethod::Horizontal);
  bar->SetImages(background, fill);
  return bar;
}

void ProgressBar::SetValue(float value) {
  // Clamping here keeps the fill amount within 0 to 1.
  value_ = Mathf::Clamp(value, 0.f, kMax);
  Refresh();
}

void ProgressBar::SetShown(bool shown) {
  shown_ = shown;
  Refresh();
}

void ProgressBar::SetImages(Image* background, Image* fill) {
  background_ = background;
  fill_ = fill;
  Refresh();
}

void ProgressBar::Refresh() {
  if (background_) background_->SetEnabled(shown_);
  if (!fill_) return;
  fill_->SetEnabled(shown_);
  // The fill is updated while hidden too, so showing the bar again needs no catching up; a value
  // of 25 fills 0.25.
  fill_->SetFillAmount(value_ / kMax);
}

void ProgressBar::Describe(TypeBuilder<ProgressBar>& b) {
  b.Property(
      "value", [](ProgressBar& p) { return p.value(); }, [](ProgressBar& p, float v) { p.SetValue(v); });
  b.Property(
      "isShown", [](ProgressBar& p) { return p.isShown(); }, [](ProgressBar& p, bool v) { p.SetShown(v); });
  b.Op("Show", &ProgressBar::Show);
  b.Op("Hide", &ProgressBar::Hide);
}

}  // namespace hs
