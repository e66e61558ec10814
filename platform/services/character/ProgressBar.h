#pragma once
#include "platform/math/Color.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Registry.h"

namespace hs {

class GameObject;
class Image;

// A horizontal bar for values from 0 to 100 (what it is given is clamped to that range), shown
// or hidden. Hiding switches its images off and keeps its object active, so that the bar can
// still be found by name while hidden.
class ProgressBar final : public Component {
  HS_COMPONENT(ProgressBar)

 public:
  static constexpr float kMax = 100.f;

  // Gives `object` (which needs a RectTransform) a bar with "Background" and "Fill" images.
  static ProgressBar* AddTo(GameObject* object, Color fillColor);

  float value() const { return value_; }
  void SetValue(float value);
  bool isShown() const { return shown_; }
  void SetShown(bool shown);
  void Show() { SetShown(true); }
  void Hide() { SetShown(false); }

  Image* background() const { return background_.get(); }
  Image* fill() const { return fill_.get(); }
  void SetImages(Image* background, Image* fill);

  static void Describe(TypeBuilder<ProgressBar>& b);

 private:
  void Refresh();

  Ref<Image> background_;
  Ref<Image> fill_;
  float value_ = 0;
  bool shown_ = true;
};

}  // namespace hs
