#pragma once
#include <cstddef>
#include <vector>

#include "base/GameNamespace.h"
#include "platform/math/Vector3.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Registry.h"

namespace hs {
class CarController;
}  // namespace hs

namespace game {

// Full car physics only near the viewer: AI cars farther than farDistance from the main camera
// drive the car kit's cheap way (kinematic, no wheels), and come back to full physics inside
// nearDistance. Stop lines and sensors work the same for both. A slice of the cars is looked at
// each frame, so the cost stays small however many cars the city holds.
class TrafficLevelOfDetail : public Behaviour {
  HS_COMPONENT(TrafficLevelOfDetail)

 public:
  std::vector<Ref<CarController>> cars;
  float nearDistance = 150;
  float farDistance = 170;
  // Frames over which every car is looked at once.
  int framesPerPass = 10;
  // How many cars are on cheap driving now.
  int simplifiedCount = 0;

  void Start() override;
  void Update() override;

  // Looks at every car at once against `viewer`.
  void Refresh(const Vector3& viewer);

  static void Describe(TypeBuilder<TrafficLevelOfDetail>& b);

 private:
  void Visit(CarController* car, const Vector3& viewer);
  static bool ViewerPosition(Vector3& out);

  size_t next_ = 0;
};

}  // namespace game
