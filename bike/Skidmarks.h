#pragma once
#include <memory>
#include <vector>

#include "base/GameNamespace.h"
#include "bike/MarkSection.h"
#include "platform/math/Vector3.h"
#include "platform/render/Mesh.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Registry.h"

namespace hs::game {

// The scene's tyre marks: a ring of mark sections, the oldest overwritten first, drawn as one
// mesh of quads between each section and the one it continues.
class Skidmarks : public Behaviour {
  HS_COMPONENT(Skidmarks)

 public:
  int maxMarks = 1024;
  float markWidth = 0.275f;
  // Height of the marks above the ground.
  float groundOffset = 0.02f;
  float minDistance = 0.1f;
  int indexShift = 0;
  // Sections added so far.
  int numMarks = 0;
  std::vector<markSection> skidmarks;
  // The mesh must be rebuilt.
  bool updated = false;
  // The wheel colliders have been given their mark layers.
  bool skidmake = false;

  // Adds a section continuing `lastIndex` (-1 starts a strip); returns its index, or -1 when the
  // intensity is negative.
  int AddSkidMark(Vector3 pos, Vector3 normal, float intensity, int lastIndex);

  void Awake() override;
  void Start() override;
  void LateUpdate() override;

  static void Describe(TypeBuilder<Skidmarks>& b);

 private:
  // The ring keeps the size it was given at creation.
  int ringSize() const { return static_cast<int>(skidmarks.size()); }
  markSection& At(int index) { return skidmarks[static_cast<size_t>(index % ringSize())]; }
  void GiveWheelsMarks();
  void RebuildMesh();
  std::shared_ptr<Mesh> mesh_;
};

}  // namespace hs::game
