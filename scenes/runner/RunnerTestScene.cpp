/*
 * Fills a scene with small, known cases: nested transforms, an inactive branch, a rotated object,
 * repeated names, a tag and a layer. The probe is made first because later steps store references
 * to their objects in its fields, and the interface builder receives it last of all to wire its
 * buttons and status text.
 */
#include "scenes/runner/RunnerTestScene.h"

#include "platform/render/Light.h"
#include "platform/runtime/Scene.h"
#include "scenes/runner/RunnerInputProbe.h"
#include "scenes/runner/RunnerPeer.h"
#include "scenes/runner/RunnerProbe.h"
#include "scenes/runner/RunnerTestUi.h"

namespace hs {
namespace {

// The position is local, so with a parent it is an offset from that parent.
GameObject* Place(Scene& scene, const std::string& name, Vector3 position, Transform* parent = nullptr) {
  GameObject* g = scene.CreateGameObject(name, parent);
  g->transform()->SetLocalPosition(position);
  return g;
}

RunnerPeer* AddPeer(GameObject* g, int id, const std::string& role) {
  auto* peer = g->AddComponent<RunnerPeer>();
  peer->id = id;
  peer->role = role;
  return peer;
}

}  // namespace

void RunnerTestScene::Build(Scene& scene) {
  auto* probe = Place(scene, "Probe", Vector3(0, 1, 0))->AddComponent<RunnerProbe>();
  Place(scene, "InputProbe", Vector3())->AddComponent<RunnerInputProbe>();

  GameObject* points = Place(scene, "Points", Vector3(0, 0, 100));
  // The parent stands at z 100, so the points lie at x 0, 10 and 20 there; the target below is the
  // middle one, P1.
  for (int i = 0; i < 3; ++i)
    probe->points.push_back(Place(scene, "P" + std::to_string(i), Vector3(10.f * i, 0, 0), points->transform()));
  probe->target = probe->points[1];

  probe->peer = AddPeer(Place(scene, "PeerA", Vector3()), 1, "leader");
  // Live instances include those on inactive objects.
  GameObject* shelf = Place(scene, "Shelf", Vector3());
  // This peer's own object is left active; it is inactive through its parent, which is switched
  // off next.
  AddPeer(Place(scene, "PeerB", Vector3(), shelf->transform()), 2, "spare");
  shelf->SetActive(false);

  GameObject* marker = Place(scene, "Marker", Vector3(10, 0, 5));
  marker->transform()->SetEulerAngles(Vector3(0, 90, 0));
  probe->stats.marker = marker;
  Place(scene, "Mover", Vector3(0, 0, -10));

  // Offsets add up down this chain: Deep ends at (1, 2, 0) in the world. The probe's `panel` field
  // is not this object but the menu made by the interface builder.
  GameObject* panel = Place(scene, "Panel", Vector3());
  GameObject* inner = Place(scene, "Inner", Vector3(1, 0, 0), panel->transform());
  Place(scene, "Deep", Vector3(0, 2, 0), inner->transform());
  Place(scene, "Lamp", Vector3(0, 5, 0))->AddComponent<Light>()->SetIntensity(2);
  RunnerTestUi::Build(scene, *probe);

  // Names that a scenario cannot use without care: a duplicate and one with blanks.
  Place(scene, "Twin", Vector3());
  Place(scene, "Twin", Vector3());
  GameObject* blanks = Place(scene, "Name with blanks", Vector3(0, 0, 7));
  blanks->SetTag("Special");
  blanks->SetLayer(3);
}

}  // namespace hs
