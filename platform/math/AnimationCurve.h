#pragma once

#include <vector>

namespace hs {

// A 1D curve through keyframes, cubic Hermite between keys, held constant
// outside the key range.
class AnimationCurve {
 public:
  struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
  };

  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> keys);

  // Inserts in time order; returns the index of the new key.
  int AddKey(Keyframe key);
  int AddKey(float time, float value);
  const std::vector<Keyframe>& keys() const { return keys_; }
  int length() const { return static_cast<int>(keys_.size()); }

  // An empty curve evaluates to 0.
  float Evaluate(float time) const;

  // Straight line from (t0,v0) to (t1,v1).
  static AnimationCurve Linear(float t0, float v0, float t1, float v1);
  // Smooth S from (t0,v0) to (t1,v1), flat at both ends.
  static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
  static AnimationCurve Constant(float t0, float t1, float value);

 private:
  std::vector<Keyframe> keys_;
};

}  // namespace hs
