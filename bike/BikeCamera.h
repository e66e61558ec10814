#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "base/GameNamespace.h"
#include "bike/BikeControl.h"
#include "bike/BikeUIClass.h"
#include "platform/math/Color.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Registry.h"

namespace hs::game {

// The bike camera: follows the bike (chase view or fixed views), shows the dashboard, relays the
// on-screen controls into the bike and rights a fallen bike.
class BikeCamera : public Behaviour {
  HS_COMPONENT(BikeCamera)

 public:
  // What the gear indicator shows.
  struct GearDisplay {
    std::string text;
    Color color;
  };
  static GearDisplay GearFor(const BikeControl& bike);

  Ref<Transform> target;
  Ref<Transform> BikerMan;
  float smooth = 0.3f;
  float distance = 5.0f;
  float height = 1.0f;
  float Angle = 20.0f;
  std::vector<Ref<Transform>> cameraSwitchView;
  BikeUIClass BikeUI;
  uint32_t lineOfSightMask = 0;
  Ref<GameObject> water;
  float yVelocity = 0;
  float xVelocity = 0;
  // 0 the chase view, k >= 1 fixed view k - 1.
  int Switch = 0;
  int gearst = 0;
  float thisAngle = -150;
  // Seconds until the next reset is allowed.
  float restTime = 0;
  Ref<Rigidbody> myRigidbody;
  Ref<BikeControl> bikeScript;
  int PLValue = 0;
  // The upward push of a reset, in newtons for one physics step; the scene sizes it to the
  // bike's mass.
  float restForce = 500000;

  // Rights the bike: at most once every 2 seconds.
  void RestBike();
  // On-screen controls of the touch layout.
  void BikeAccelForward(float amount);
  void BikeAccelBack(float amount);
  void BikeSteer(float amount);
  void BikeHandBrake(bool on);
  void BikeShift(bool on);
  void CameraSwitch();
  void PoliceLightSwitch();
  void ShowBikeUI();

  void Start() override;
  void Update() override;

  static void Describe(TypeBuilder<BikeCamera>& b);

 private:
  void DebugKeys();
  void Chase(float dt);
  void FixedView(float dt);
};

}  // namespace hs::game
