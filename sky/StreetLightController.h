#pragma once
#include <vector>

#include "base/GameNamespace.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Registry.h"

namespace hs::game {

class SkyController;

// One street lamp: it follows the sky's clock, lighting its spot and point lights (and every
// object tagged "ExperimentLight") in the evening and putting them out in the morning. A
// vehicle that runs into the lamp breaks it for good.
class StreetLightController : public Behaviour {
  HS_COMPONENT(StreetLightController)

 public:
  static constexpr float kSpotOn = 50;
  static constexpr float kPointOn = 300;

  Ref<GameObject> SpotLight;
  Ref<GameObject> PointLight;
  std::vector<Ref<GameObject>> experimentLight;
  Ref<SkyController> skyController;
  bool day = true;  // switched on (true) or off (false) by the last switch

  void Start() override;
  void Update() override;
  void OnCollisionEnter(const Collision& collision) override;

  static void Describe(TypeBuilder<StreetLightController>& b);

 private:
  void Switch(bool on);
};

}  // namespace hs::game
