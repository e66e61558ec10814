#pragma once
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

namespace hs {

class Frustum;
class Light;

// The lights one camera draws with: the sun (RenderSettings.sun, else the brightest
// directional light), the ambient light of the render settings and the nearest few point and
// spot lights whose reach touches the view.
class LightSet {
 public:
  struct Local {
    Vector3 position;
    float inverseRange = 0;
    Vector3 direction;
    float cosHalfAngle = -2;  // -2 marks a point light
    Vector3 color;            // colour times the shading intensity
  };

  void Gather(Vector3 cameraPosition, const Frustum& frustum, int maxLocal);

  bool hasSun() const { return hasSun_; }
  // The direction towards the sun (the light shines along its forward axis).
  Vector3 sunToward() const { return sunToward_; }
  Vector3 sunColor() const { return sunColor_; }
  Vector3 ambientSky() const { return ambient_[0]; }
  Vector3 ambientEquator() const { return ambient_[1]; }
  Vector3 ambientGround() const { return ambient_[2]; }
  const std::vector<Local>& locals() const { return locals_; }

  // Light intensities are authored for a renderer with physical falloff (street lamps at 300);
  // above 1 they are compressed so a lamp lights a pool instead of washing the street white.
  static float ShadingIntensity(float intensity);
  // The sun light of the render settings, else the brightest enabled directional light.
  static const Light* FindSun();

 private:
  void GatherAmbient();
  void GatherLocal(Vector3 cameraPosition, const Frustum& frustum, int maxLocal);

  bool hasSun_ = false;
  Vector3 sunToward_{0, 1, 0};
  Vector3 sunColor_;
  Vector3 ambient_[3];
  std::vector<Local> locals_;
  std::vector<std::pair<float, const Light*>> candidates_;
};

}  // namespace hs
