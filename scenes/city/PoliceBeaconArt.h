#pragma once

namespace hs {
class GameObject;
}  // namespace hs

namespace scenes {

// Makes a police car's light bar carry: taller, wider lamps and a glow over them that throws
// the flashing colour on the street around the car.
class PoliceBeaconArt {
 public:
  static constexpr float kGlowRange = 20;
  static constexpr float kGlowIntensity = 300;

  static void Add(hs::GameObject* car);
};

}  // namespace scenes
