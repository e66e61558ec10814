#pragma once
#include <algorithm>
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/render/Rect.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Registry.h"

namespace hs {

class Graphic;

// The root of an on-screen interface. Its children are laid out in canvas units over a canvas
// the size of the reference resolution (1280 x 720), scaled to the screen: the scale blends the
// width and height ratios (matchWidthOrHeight 0 = width, 1 = height), so the canvas keeps the
// reference height at 16:9 and grows in the other direction on other aspect ratios. Canvases
// draw in sortingOrder (higher on top). A Canvas below another canvas is treated as part of it.
class Canvas final : public Component {
  HS_COMPONENT(Canvas)

 public:
  static constexpr Vector2 kReferenceResolution{1280, 720};

  static void Describe(TypeBuilder<Canvas>& b);
  ~Canvas() override;

  // Enabled root canvases on active objects, bottom first (ties in enabling order).
  static std::vector<Canvas*> rootCanvases();

  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  Vector2 referenceResolution() const { return referenceResolution_; }
  void SetReferenceResolution(Vector2 resolution) { referenceResolution_ = resolution; }
  float matchWidthOrHeight() const { return match_; }
  void SetMatchWidthOrHeight(float match);
  // The fewest canvas units across the screen (0: no minimum): a narrower screen scales the
  // whole canvas down instead of letting its anchored elements run into each other.
  float minimumWidth() const { return minimumWidth_; }
  void SetMinimumWidth(float units) { minimumWidth_ = std::max(0.f, units); }
  // The same from bottom to top: a short screen scales the canvas down so that what is anchored
  // to its top and bottom stays apart, and the tallest panel fits.
  float minimumHeight() const { return minimumHeight_; }
  void SetMinimumHeight(float units) { minimumHeight_ = std::max(0.f, units); }

  // The player's interface size, a factor on every canvas's scale, kept within
  // [kMinInterfaceScale, kMaxInterfaceScale]; a narrow screen's minimum width still holds.
  static constexpr float kMinInterfaceScale = 0.75f;
  static constexpr float kMaxInterfaceScale = 1.25f;
  static float interfaceScale();
  static void SetInterfaceScale(float scale);

  // Screen pixels per canvas unit, for the current screen size and interface size.
  float scaleFactor() const;
  // The canvas in canvas units: origin at the bottom left of the screen.
  Rect rect() const;
  bool isRootCanvas() const;

  // The graphics that draw, back to front: depth first through the hierarchy, parents before
  // children, siblings in order (later ones on top).
  std::vector<Graphic*> graphics() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  int sortingOrder_ = 0;
  Vector2 referenceResolution_ = kReferenceResolution;
  float match_ = 0.5f;
  float minimumWidth_ = 0;
  float minimumHeight_ = 0;
};

}  // namespace hs
