#pragma once
#include "base/GameNamespace.h"
#include "platform/math/Vector3.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Registry.h"

namespace hs::game {

// Turns its object about a fixed axis of its own frame by a fixed angle every frame, so the
// speed follows the frame rate.
class RotatingScript : public Behaviour {
  HS_COMPONENT(RotatingScript)

 public:
  float xRotation = 0;
  float yRotation = 0;
  float zRotation = 0;
  float SpeedRotation = 5;  // degrees per frame
  Vector3 _currentRotation;

  void Start() override;
  void Update() override;

  static void Describe(TypeBuilder<RotatingScript>& b);
};

}  // namespace hs::game
