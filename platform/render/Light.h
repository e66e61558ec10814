#pragma once
#include <vector>

#include "platform/math/Color.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Registry.h"

namespace hs {

enum class LightType { Spot, Directional, Point };
enum class LightShadows { None, Hard, Soft };

// A light source: the sun, street lamps, traffic-light lamps, brake and police lights.
// It shines along its object's forward axis (directional and spot lights).
class Light final : public Component {
  HS_COMPONENT(Light)

 public:
  static void Describe(TypeBuilder<Light>& b);
  ~Light() override;

  // The lights that are enabled on active objects, for the backend.
  static const std::vector<Light*>& enabledLights();

  LightType type() const { return type_; }
  void SetType(LightType type) { type_ = type; }
  Color color() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  float intensity() const { return intensity_; }
  // Negative intensities are taken as 0.
  void SetIntensity(float intensity);
  float range() const { return range_; }
  void SetRange(float range);
  // The full cone angle of a spot light, in degrees, kept within [1, 179].
  float spotAngle() const { return spotAngle_; }
  void SetSpotAngle(float degrees);
  LightShadows shadows() const { return shadows_; }
  void SetShadows(LightShadows shadows) { shadows_ = shadows; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  LightType type_ = LightType::Point;
  Color color_ = Color::white;
  float intensity_ = 1;
  float range_ = 10;
  float spotAngle_ = 30;
  LightShadows shadows_ = LightShadows::None;
};

}  // namespace hs
