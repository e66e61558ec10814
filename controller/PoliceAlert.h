#pragma once
#include <string>
#include <vector>

#include "base/GameNamespace.h"
#include "platform/math/Vector3.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Registry.h"

namespace hs {
class Image;
class Text;
}  // namespace hs

namespace hs::game {

class PoliceCarController;

// Tells the player that the police are coming before a car is in sight: while a police car
// chases, a flashing tag names the nearest one's distance and where it is ("POLICE 85 m
// behind"); it goes when no car chases (the wanted level cleared, the player hidden, a reset).
class PoliceAlert : public Behaviour {
  HS_COMPONENT(PoliceAlert)

 public:
  // Red and blue changes of the tag per second.
  static constexpr float kFlashRate = 3;

  Ref<GameObject> alertTag;
  Ref<Text> alertLabel;
  Ref<Image> alertFace;
  // Every police car of the scene, found at start when not given.
  std::vector<Ref<PoliceCarController>> policeCars;
  // Metres to the nearest chasing car, or -1 when none chases.
  float nearestDistance = -1;

  // Where `toCar` lies for someone heading along `forward` (both flat): "ahead", "behind",
  // "on the left" or "on the right".
  static std::string Where(const Vector3& forward, const Vector3& toCar);
  // "POLICE 85 m behind".
  static std::string Caption(float distance, const std::string& where);

  void Start() override;
  void Update() override;

  static void Describe(TypeBuilder<PoliceAlert>& b);

 private:
  // The nearest chasing car, or null.
  PoliceCarController* Nearest(const Vector3& from, float& distance) const;
  void Show(bool shown);

  float clock_ = 0;
};

}  // namespace hs::game
