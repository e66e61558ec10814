/*
 * Assembles a police car from primitive shapes and wires its parts to the controller that drives
 * it. Build places and tags the object, then adds the body, the agent and the siren before the
 * controller, which is given pointers to them. The wheels and the light bar come last because they
 * register themselves with that controller. Paints and the siren clip are made once and shared by
 * the cars, so altering one of them at run time alters them for every car.
 */
#include "scenes/city/PoliceCarBuilder.h"

#include <memory>

#include "law/PoliceCarController.h"
#include "law/PoliceCarLights.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshPrimitives.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/GameObject.h"
#include "scenes/city/FlatMaterial.h"

namespace scenes {
namespace {

using hs::Vector3;

constexpr float kMass = 1200;
constexpr float kWheelRadius = 0.36f;
// The size of the solid collider, not of the whole model: its top is at 1.25, while the cabin
// rises to 1.45.
const Vector3 kBodySize{1.9f, 1.2f, 4.4f};
// Bottom just above the ground: the body settles onto it when it starts to move.
constexpr float kBodyLift = 0.05f;

struct Paints {
  std::shared_ptr<hs::Material> livery, roof, glass, tyre, redLit, redDark, blueLit, blueDark;
};

// Makes one state of a lamp: lit has the full colour and an emission of twice that colour, dark
// has 0.3 of it and no emission set here. The red lamp's 1, 0.1, 0.1 becomes 0.3, 0.03, 0.03 when
// dark.
std::shared_ptr<hs::Material> Lamp(const std::string& name, hs::Color color, bool lit) {
  const hs::Color dim{color.r * 0.3f, color.g * 0.3f, color.b * 0.3f, 1};
  auto material = FlatMaterial::Make(name, lit ? color : dim);
  if (lit) material->SetColor("_EmissionColor", color * 2.f);
  return material;
}

// The static is filled on the first call and the reference stays valid afterwards. Lit and dark
// are separate materials, so one car's lamp can change by swapping them without touching another
// car's.
const Paints& PaintsOnce() {
  static const Paints p{FlatMaterial::Make("PoliceLivery", {0.08f, 0.12f, 0.35f}),
                        FlatMaterial::Make("PoliceRoof", {0.92f, 0.92f, 0.95f}),
                        FlatMaterial::Make("PoliceGlass", {0.15f, 0.2f, 0.25f}),
                        FlatMaterial::Make("PoliceTyre", {0.06f, 0.06f, 0.06f}),
                        Lamp("PoliceRedLit", {1, 0.1f, 0.1f, 1}, true),
                        Lamp("PoliceRedDark", {1, 0.1f, 0.1f, 1}, false),
                        Lamp("PoliceBlueLit", {0.15f, 0.35f, 1, 1}, true),
                        Lamp("PoliceBlueDark", {0.15f, 0.35f, 1, 1}, false)};
  return p;
}

// Adds a part that is drawn but has no collider; contact is left to the boxes from BuildPhysics.
// The scale applies to this part alone, as long as nothing is parented to it.
hs::GameObject* Model(hs::Transform* parent, const std::string& name, hs::PrimitiveType shape,
                      const std::shared_ptr<hs::Material>& material, Vector3 local, Vector3 scale, Vector3 euler = {}) {
  hs::GameObject* g = hs::GameObject::Create(name, parent);
  g->transform()->SetLocalPosition(local);
  g->transform()->SetLocalScale(scale);
  g->transform()->SetLocalEulerAngles(euler);
  g->AddComponent<hs::MeshFilter>()->SetMesh(hs::MeshPrimitives::Create(shape));
  g->AddComponent<hs::MeshRenderer>()->SetMaterial(material);
  return g;
}

// The car faces +z. The thin panes and the bonnet rest on the faces behind or below them: the
// cabin's front is at z = 0.95 and the windscreen fills 0.95 to 0.99, so moving the cabin means
// moving its glass too.
void BuildShell(hs::Transform* car, const Paints& p) {
  using P = hs::PrimitiveType;
  Model(car, "Hull", P::Cube, p.livery, {0, 0.62f, 0}, {1.9f, 0.7f, 4.4f});
  Model(car, "Cabin", P::Cube, p.roof, {0, 1.2f, -0.2f}, {1.7f, 0.5f, 2.3f});
  Model(car, "Windscreen", P::Cube, p.glass, {0, 1.2f, 0.97f}, {1.6f, 0.42f, 0.04f});
  Model(car, "RearWindow", P::Cube, p.glass, {0, 1.2f, -1.37f}, {1.6f, 0.42f, 0.04f});
  Model(car, "Bonnet", P::Cube, p.roof, {0, 0.98f, 1.55f}, {1.8f, 0.02f, 1.2f});
}

void BuildWheels(hs::Transform* car, const Paints& p, game::PoliceCarController& controller) {
  const char* names[4] = {"WheelFL", "WheelFR", "WheelRL", "WheelRR"};
  // The centres sit one radius up, so the tyres touch y = 0.
  const Vector3 places[4] = {{-0.95f, kWheelRadius, 1.4f},
                             {0.95f, kWheelRadius, 1.4f},
                             {-0.95f, kWheelRadius, -1.4f},
                             {0.95f, kWheelRadius, -1.4f}};
  for (int w = 0; w < 4; ++w) {
    // The wheel object spins about its own x axis; the tyre and hub inside it are turned to lie on it.
    hs::GameObject* wheel = hs::GameObject::Create(names[w], car);
    wheel->transform()->SetLocalPosition(places[w]);
    Model(wheel->transform(), "Tyre", hs::PrimitiveType::Cylinder, p.tyre, {},
          {kWheelRadius * 2, 0.12f, kWheelRadius * 2}, {0, 0, 90});
    // The hub is an oblong plate on the outer side of the wheel, so its turning can be seen where
    // a round tyre would hide it.
    Model(wheel->transform(), "Hub", hs::PrimitiveType::Cube, p.roof, {places[w].x < 0 ? -0.13f : 0.13f, 0, 0},
          {0.02f, 0.3f, 0.12f});
    // The list ends up in the order front left, front right, rear left, rear right.
    controller.wheels.emplace_back(wheel);
  }
}

// Gives the lights component both states of each colour and the two renderers to show them on. The
// lamps start dark, red on the -x side and blue on the +x side.
void BuildLightBar(hs::GameObject* car, const Paints& p, game::PoliceCarController& controller) {
  auto* lights = car->AddComponent<game::PoliceCarLights>();
  lights->car = &controller;
  lights->redLit = p.redLit;
  lights->redDark = p.redDark;
  lights->blueLit = p.blueLit;
  lights->blueDark = p.blueDark;
  hs::Transform* t = car->transform();
  hs::GameObject* red =
      Model(t, "LightBarRed", hs::PrimitiveType::Cube, p.redDark, {-0.4f, 1.55f, -0.2f}, {0.7f, 0.16f, 0.3f});
  hs::GameObject* blue =
      Model(t, "LightBarBlue", hs::PrimitiveType::Cube, p.blueDark, {0.4f, 1.55f, -0.2f}, {0.7f, 0.16f, 0.3f});
  lights->redLamps.emplace_back(red->GetComponent<hs::MeshRenderer>());
  lights->blueLamps.emplace_back(blue->GetComponent<hs::MeshRenderer>());
}

void BuildPhysics(hs::GameObject* car) {
  auto* body = car->AddComponent<hs::Rigidbody>();
  body->SetMass(kMass);
  body->SetAngularDrag(5);
  // A chasing car turns with its agent and never rolls or tips.
  body->SetConstraints(hs::RigidbodyConstraints::FreezeRotationX | hs::RigidbodyConstraints::FreezeRotationZ);
  auto* solid = car->AddComponent<hs::BoxCollider>();
  solid->SetSize(kBodySize);
  // The centre is at 0.05 + 0.6 = 0.65, so the box spans 0.05 to 1.25 above the car's origin.
  solid->SetCenter({0, kBodyLift + kBodySize.y / 2, 0});
  hs::GameObject* catchVolume = hs::GameObject::Create("CatchTrigger", car->transform());
  auto* trigger = catchVolume->AddComponent<hs::BoxCollider>();
  trigger->SetIsTrigger(true);
  // Reaches 0.4 past the solid box at the sides and ends and 0.2 above and below, so another
  // collider can enter it before touching the car.
  trigger->SetSize(kBodySize + Vector3(0.8f, 0.4f, 0.8f));
  trigger->SetCenter({0, kBodyLift + kBodySize.y / 2, 0});
}

void BuildAgent(hs::GameObject* car) {
  auto* agent = car->AddComponent<hs::NavMeshAgent>();
  // The mask has one bit per area number, so the shift allows the road area and no other.
  agent->SetAreaMask(1 << hs::NavMesh::kRoad);
  agent->SetSpeed(PoliceCarBuilder::kSpeed);
  agent->SetAcceleration(PoliceCarBuilder::kAcceleration);
  agent->SetAngularSpeed(240);
  agent->SetRadius(1.2f);
  agent->SetHeight(1.6f);
  // With no stopping distance the agent aims for the destination itself instead of halting short
  // of it.
  agent->SetStoppingDistance(0);
}

hs::AudioSource* BuildSiren(hs::GameObject* car) {
  static const std::shared_ptr<hs::AudioClip> wail =
      hs::AudioClip::Synth("PoliceSiren", hs::SynthKind::Siren, 2.0f, 650, 1000);
  auto* siren = car->AddComponent<hs::AudioSource>();
  siren->SetClip(wail);
  siren->SetLoop(true);
  // The siren stays silent when the car is created and has to be started; it then loops.
  siren->SetPlayOnAwake(false);
  siren->SetVolume(0.8f);
  siren->SetSpatialBlend(1);
  siren->SetMinDistance(0);
  siren->SetMaxDistance(PoliceCarBuilder::kSirenMaxDistance);
  return siren;
}

}  // namespace

hs::GameObject* PoliceCarBuilder::Build(hs::Transform* parent, const std::string& name, int category,
                                        const CityLayout::Spot& spot) {
  hs::GameObject* car = hs::GameObject::Create(name, parent);
  // Category 3 gives the tag "Cat3PoliceCar"; code that looks cars up by tag depends on this exact
  // form.
  car->SetTag("Cat" + std::to_string(category) + "PoliceCar");
  car->transform()->SetPosition(spot.position);
  car->transform()->SetEulerAngles({0, spot.yaw, 0});
  const Paints& p = PaintsOnce();
  BuildPhysics(car);
  BuildAgent(car);
  hs::AudioSource* siren = BuildSiren(car);
  auto* controller = car->AddComponent<game::PoliceCarController>();
  controller->aSource = siren;
  // These lookups rely on BuildPhysics and BuildAgent having run already.
  controller->agent = car->GetComponent<hs::NavMeshAgent>();
  controller->rbPolice = car->GetComponent<hs::Rigidbody>();
  BuildShell(car->transform(), p);
  BuildWheels(car->transform(), p, *controller);
  BuildLightBar(car, p, *controller);
  return car;
}

}  // namespace scenes
