#pragma once
#include <vector>

#include "app/desktop/LightCells.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

namespace hs {

class Frustum;
class Light;

// The lights one camera draws with: the sun (RenderSettings.sun, else the brightest
// directional light), the ambient light of the render settings and the point and spot lights
// whose reach touches the view (the nearest kMaxLocal of them), with the ground grid telling
// each place which of them light it.
class LightSet {
 public:
  struct Local {
    Vector3 position;
    float inverseRange = 0;
    Vector3 direction;
    float cosHalfAngle = -2;  // -2 marks a point light
    Vector3 color;            // colour times the shading intensity
  };

  // More lit lamps than this in one view are not expected; the farthest ones beyond it stay dark.
  static constexpr int kMaxLocal = 1023;  // plus the dark record: 1024 texels, the smallest limit GL allows

  void Gather(Vector3 cameraPosition, const Frustum& frustum);
  // A steady daylight from high up and no local lights, whatever the hour (a map's own light).
  void GatherSteady();

  bool hasSun() const { return hasSun_; }
  // The direction towards the sun (the light shines along its forward axis).
  Vector3 sunToward() const { return sunToward_; }
  Vector3 sunColor() const { return sunColor_; }
  Vector3 ambientSky() const { return ambient_[0]; }
  Vector3 ambientEquator() const { return ambient_[1]; }
  Vector3 ambientGround() const { return ambient_[2]; }
  const std::vector<Local>& locals() const { return locals_; }
  // Which locals light each ground cell; light index i is locals()[i - 1].
  const LightCells& cells() const { return cells_; }
  // Changes with every Gather, so that uploads of the same set happen once.
  unsigned generation() const { return generation_; }

  // Light intensities are authored for a renderer with physical falloff (street lamps at 300);
  // above 1 they are compressed so a lamp lights a pool instead of washing the street white.
  static float ShadingIntensity(float intensity);
  // The sun light of the render settings, else the brightest enabled directional light.
  static const Light* FindSun();

 private:
  void GatherAmbient();
  void GatherLocal(Vector3 cameraPosition, const Frustum& frustum);

  bool hasSun_ = false;
  Vector3 sunToward_{0, 1, 0};
  Vector3 sunColor_;
  Vector3 ambient_[3];
  std::vector<Local> locals_;
  std::vector<LightCells::Source> sources_;
  LightCells cells_;
  unsigned generation_ = 0;
  std::vector<std::pair<float, const Light*>> candidates_;
};

}  // namespace hs
