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
class NavMeshAgent;
}  // namespace hs

namespace hs::game {

// Full car physics only near the viewer: AI cars farther than farDistance from the main camera
// drive the car kit's cheap way (kinematic, no wheels), and come back to full physics inside
// nearDistance. Stop lines and sensors work the same for both. People farther than
// avoidanceDistance walk their paths without steering round each other (the crowd still keeps
// them from overlapping). A slice of the cars and people is looked at each frame, so the cost
// stays small however many the city holds.
class TrafficLevelOfDetail : public Behaviour {
  HS_COMPONENT(TrafficLevelOfDetail)

 public:
  std::vector<Ref<CarController>> cars;
  // The walkers and wanderers of the scene, found at Start when none are given.
  std::vector<Ref<NavMeshAgent>> people;
  float nearDistance = 150;
  float farDistance = 170;
  float avoidanceDistance = 60;
  // Frames over which every car and person is looked at once.
  int framesPerPass = 10;
  // How many cars are on cheap driving now.
  int simplifiedCount = 0;
  // How many people walk without avoidance now.
  int unavoidingCount = 0;

  void Start() override;
  void Update() override;

  // Looks at every car at once against `viewer`.
  void Refresh(const Vector3& viewer);

  static void Describe(TypeBuilder<TrafficLevelOfDetail>& b);

 private:
  void Visit(CarController* car, const Vector3& viewer);
  void Visit(NavMeshAgent* person, const Vector3& viewer);
  void FindPeople();
  template <class List>
  void VisitSlice(const List& list, size_t& next, const Vector3& viewer);
  static bool ViewerPosition(Vector3& out);

  size_t next_ = 0;
  size_t nextPerson_ = 0;
};

}  // namespace hs::game
