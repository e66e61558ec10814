#pragma once

#include <vector>

#include "platform/math/Color.h"

namespace hs {

// A colour ramp over [0,1]: colour and alpha keys blended linearly and separately.
class Gradient {
 public:
  struct ColorKey {
    Color color;
    float time = 0;
  };
  struct AlphaKey {
    float alpha = 1;
    float time = 0;
  };

  void SetKeys(std::vector<ColorKey> colorKeys, std::vector<AlphaKey> alphaKeys);
  const std::vector<ColorKey>& colorKeys() const { return colorKeys_; }
  const std::vector<AlphaKey>& alphaKeys() const { return alphaKeys_; }

  // Clamped to the first/last key outside the key range. Without colour keys the
  // colour is white; without alpha keys the alpha is 1.
  Color Evaluate(float time) const;

 private:
  std::vector<ColorKey> colorKeys_;
  std::vector<AlphaKey> alphaKeys_;
};

}  // namespace hs
