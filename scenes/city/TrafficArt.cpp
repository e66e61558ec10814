/*
 * Builds the street's light heads, AI cars and pedestrians out of scaled cubes, spheres and
 * cylinders. The constructor makes the meshes and materials first; the building methods are const
 * and only hand them out, so a change to one material shows on every object that uses it. Each
 * building method creates a root object, hangs coloured pieces under it through Part, then gives
 * the behaviours it adds pointers to the pieces they work with. Lamp order, red 0, yellow 1, green
 * 2, is shared by the colour and name tables, the material arrays and LampGlow's entries.
 */
#include "scenes/city/TrafficArt.h"

#include "platform/anim/Animator.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/WheelCollider.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshPrimitives.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/GameObject.h"
#include "platform/services/carkit/CarAIControl.h"
#include "platform/services/carkit/CarController.h"
#include "platform/services/carkit/WaypointProgressTracker.h"
#include "scenes/city/CarWheelVisuals.h"
#include "scenes/city/LampGlow.h"
#include "scenes/city/StreetDetail.h"
#include "scenes/city/WalkingFigure.h"
#include "traffic/AICarCollisionDetection.h"
#include "traffic/IndividualLightController.h"

namespace scenes {
namespace {

using hs::Color;
using hs::Vector3;

// Light head: the pole, the housing on top and its three lamps from red (top) to green.
constexpr float kPoleHeight = 3.4f;
constexpr Vector3 kHousing{0.42f, 1.15f, 0.32f};
constexpr float kLampRadius = 0.15f;
// Larger than the lamp diameter of 0.30, which leaves 0.06 between neighbouring glasses. Three
// lamps then take 1.02 of the housing's 1.15 height, so radius, spacing and housing have to change
// together.
constexpr float kLampSpacing = 0.36f;
constexpr float kLampRange = 5.f;
constexpr Color kLampColors[3] = {{1, 0.12f, 0.08f, 1}, {1, 0.72f, 0.05f, 1}, {0.15f, 1, 0.35f, 1}};
constexpr const char* kLampNames[3] = {"RedLight", "YellowLight", "GreenLight"};

// The sensor looks this far ahead of the car's nose.
constexpr float kSensorReach = 4.f;
constexpr float kSensorGap = 0.4f;

// The count of eight is repeated in bodies_, in the constructor's loop and in the remainder Car
// takes; the six shirts are tied to shirts_, their loop and Figure in the same way.
constexpr Color kBodyColors[8] = {{0.75f, 0.1f, 0.1f, 1},  {0.12f, 0.28f, 0.7f, 1}, {0.92f, 0.92f, 0.9f, 1},
                                  {0.1f, 0.1f, 0.12f, 1},  {0.95f, 0.78f, 0.1f, 1}, {0.15f, 0.5f, 0.25f, 1},
                                  {0.6f, 0.62f, 0.65f, 1}, {0.9f, 0.45f, 0.1f, 1}};
constexpr Color kShirtColors[6] = {{0.8f, 0.2f, 0.2f, 1}, {0.2f, 0.4f, 0.8f, 1},  {0.95f, 0.95f, 0.9f, 1},
                                   {0.2f, 0.6f, 0.3f, 1}, {0.95f, 0.7f, 0.2f, 1}, {0.5f, 0.3f, 0.6f, 1}};

}  // namespace

TrafficArt::TrafficArt()
    : cube_(hs::MeshPrimitives::Cube()),
      sphere_(hs::MeshPrimitives::Sphere(12, 8)),
      cylinder_(hs::MeshPrimitives::Cylinder(14)),
      pole_(Paint("SignalPole", {0.25f, 0.27f, 0.28f, 1})),
      housing_(Paint("SignalHousing", {0.08f, 0.08f, 0.09f, 1})),
      glass_(Paint("CarGlass", {0.12f, 0.16f, 0.22f, 1})),
      tyre_(Paint("Tyre", {0.06f, 0.06f, 0.06f, 1})),
      skin_(Paint("Skin", {0.85f, 0.66f, 0.5f, 1})),
      trousers_(Paint("Trousers", {0.18f, 0.2f, 0.3f, 1})),
      headLights_(Glow("HeadLights", {1, 0.97f, 0.85f, 1}, 1.5f)),
      tailLights_(Glow("TailLights", {1, 0.1f, 0.05f, 1}, 1.2f)) {
  for (int i = 0; i < 3; ++i) {
    const Color c = kLampColors[i];
    // The unlit glass keeps the lamp's hue at 18 % of its brightness: red 1, 0.12, 0.08 becomes
    // about 0.18, 0.02, 0.01. Alpha stays 1.
    lampDark_[i] = Paint(std::string(kLampNames[i]) + "Off", {c.r * 0.18f, c.g * 0.18f, c.b * 0.18f, 1});
    lampLit_[i] = Glow(std::string(kLampNames[i]) + "On", c, 2.5f);
  }
  for (int i = 0; i < 8; ++i) bodies_[i] = Paint("CarPaint" + std::to_string(i), kBodyColors[i]);
  for (int i = 0; i < 6; ++i) shirts_[i] = Paint("Shirt" + std::to_string(i), kShirtColors[i]);
}

std::shared_ptr<hs::Material> TrafficArt::Paint(const std::string& name, Color color) {
  auto m = hs::Material::Create(name);
  m->SetColor(color);
  return m;
}

std::shared_ptr<hs::Material> TrafficArt::Glow(const std::string& name, Color color, float strength) {
  auto m = Paint(name, color);
  // Strength scales only red, green and blue and may push them past 1, as 2.5 does for the red
  // lamp; the base colour set by Paint stays as given.
  m->SetColor("_EmissionColor", {color.r * strength, color.g * strength, color.b * strength, 1});
  return m;
}

// Position and scale are local to the parent, and `at` is the middle of the piece, not its foot:
// the 3.4 m pole is placed at y 1.7 to stand on the ground. Pieces are for show only; no collider
// is added here.
hs::GameObject* TrafficArt::Part(hs::Transform* parent, const std::string& name, const std::shared_ptr<hs::Mesh>& mesh,
                                 const std::shared_ptr<hs::Material>& material, const Vector3& at,
                                 const Vector3& scale) const {
  hs::GameObject* part = hs::GameObject::Create(name, parent);
  part->transform()->SetLocalPosition(at);
  part->transform()->SetLocalScale(scale);
  part->AddComponent<hs::MeshFilter>()->SetMesh(mesh);
  part->AddComponent<hs::MeshRenderer>()->SetMaterial(material);
  return part;
}

// The colour-blind symbol on a lamp's face, dark on the lit glass: a bar across the red (stop),
// a diamond on the yellow, a bar upright on the green (go). Shown by the lamp's glow.
hs::GameObject* TrafficArt::LampSymbol(hs::Transform* head, int index, float y) const {
  // Indexed like the lamps. The longest side, 0.24, stays within the 0.30 lamp diameter, so no
  // symbol sticks out past its glass.
  constexpr Vector3 kSizes[3] = {{0.24f, 0.07f, 0.03f}, {0.13f, 0.13f, 0.03f}, {0.07f, 0.24f, 0.03f}};
  hs::GameObject* symbol = Part(head, std::string(kLampNames[index]) + "Symbol", cube_, housing_,
                                {0, y, kHousing.z / 2 + kLampRadius + 0.01f}, kSizes[index]);
  if (index == 1) symbol->transform()->SetLocalRotation(hs::Quaternion::Euler(0, 0, 45));
  // Starts hidden to agree with the dark glass and the zero light intensity that Lamp sets up.
  symbol->SetActive(false);
  return symbol;
}

void TrafficArt::Lamp(hs::Transform* head, int index, LampGlow* glow) const {
  // Index 1 sits at the middle of the housing and the others one spacing above and below: red
  // 4.335, yellow 3.975, green 3.615.
  const float y = kPoleHeight + kHousing.y / 2 + kLampSpacing * static_cast<float>(1 - index);
  const float d = kLampRadius * 2;
  // The sphere is centred on the housing's front face at z 0.16, so half of it bulges out, to z
  // 0.31. The symbol at 0.32 just touches that tip, and the light at 0.46 hangs in front of the
  // glass rather than inside it.
  hs::GameObject* glass = Part(head, std::string(kLampNames[index]) + "Glass", sphere_, lampDark_[index],
                               {0, y, kHousing.z / 2}, {d, d, d});
  hs::GameObject* lampObject = hs::GameObject::Create(kLampNames[index], head);
  lampObject->transform()->SetLocalPosition({0, y, kHousing.z / 2 + 0.3f});
  auto* light = lampObject->AddComponent<hs::Light>();
  light->SetType(hs::LightType::Point);
  light->SetColor(kLampColors[index]);
  light->SetRange(kLampRange);
  light->SetIntensity(0);
  // The entry gets both materials so that a lamp can change by swapping its renderer's material.
  // Recolouring the shared one instead would change this lamp on every light head.
  glow->lamps[static_cast<size_t>(index)] = {light, glass->GetComponent<hs::MeshRenderer>(), lampLit_[index],
                                             lampDark_[index], false, LampSymbol(head, index, y)};
}

game::IndividualLightController* TrafficArt::LightHead(hs::Transform* parent, const std::string& name,
                                                       const Vector3& position, float yaw, int category) const {
  hs::GameObject* head = hs::GameObject::Create(name, parent);
  head->transform()->SetPositionAndRotation(position, hs::Quaternion::Euler(0, yaw, 0));
  // A category outside 1 to 4 leaves the head without a category tag; 2 gives "Cat2".
  if (category >= 1 && category <= 4) head->SetTag("Cat" + std::to_string(category));
  Part(head->transform(), "Pole", cube_, pole_, {0, kPoleHeight / 2, 0}, {0.14f, kPoleHeight, 0.14f});
  Part(head->transform(), "Housing", cube_, housing_, {0, kPoleHeight + kHousing.y / 2, 0}, kHousing);
  auto* glow = head->AddComponent<LampGlow>();
  for (int i = 0; i < 3; ++i) Lamp(head->transform(), i, glow);
  auto* controller = head->AddComponent<game::IndividualLightController>();
  // The lamps have to be built before this point, as Lamp is what fills these entries. The
  // controller and LampGlow then refer to the same Light objects.
  controller->redLight = glow->lamps[0].light;
  controller->yellowLight = glow->lamps[1].light;
  controller->greenLight = glow->lamps[2].light;
  StreetDetail::Mark(head);
  return controller;
}

hs::GameObject* TrafficArt::Car(hs::Transform* parent, const std::string& name, const Vector3& position, float yaw,
                                int paint) const {
  hs::GameObject* car = hs::GameObject::Create(name, parent);
  car->transform()->SetPositionAndRotation(position, hs::Quaternion::Euler(0, yaw, 0));
  // The body collider carries the tag too, so stop lines and other cars' sensors see the car.
  car->SetTag("AIVehicle");
  hs::CarController::Spec spec;
  hs::CarController* controller = hs::CarController::Assemble(car, spec);
  controller->SetMaxSpeed(40);
  car->AddComponent<hs::WaypointProgressTracker>();
  car->AddComponent<hs::CarAIControl>();
  hs::Transform* t = car->transform();
  // The drawn body and wheels take their size from the spec that Assemble was given, so the art
  // follows the physical car when the spec changes.
  const Vector3 size = spec.bodySize;
  // Body, cabin and roof overlap by 0.01 in height (body up to 0.71, cabin 0.70 to 1.20, roof from
  // 1.19), which leaves no slit between them. `paint` wraps round the palette, 9 giving colour 1,
  // but must not be negative, since the remainder would be negative too.
  Part(t, "Body", cube_, bodies_[paint % 8], {0, 0.4f, 0}, {size.x, 0.62f, size.z});
  Part(t, "Cabin", cube_, glass_, {0, 0.95f, -0.25f}, {size.x * 0.86f, 0.5f, size.z * 0.5f});
  Part(t, "Roof", cube_, bodies_[paint % 8], {0, 1.22f, -0.25f}, {size.x * 0.88f, 0.06f, size.z * 0.48f});
  for (float side : {-1.f, 1.f}) {
    // Centred on the nose plane, the lamp block stands 0.03 proud of the body, so the two faces
    // never coincide and flicker.
    Part(t, side < 0 ? "HeadLightL" : "HeadLightR", cube_, headLights_, {side * 0.62f, 0.48f, size.z / 2},
         {0.36f, 0.16f, 0.06f});
    Part(t, side < 0 ? "TailLightL" : "TailLightR", cube_, tailLights_, {side * 0.66f, 0.5f, -size.z / 2},
         {0.3f, 0.14f, 0.06f});
  }
  auto* wheels = car->AddComponent<CarWheelVisuals>();
  wheels->car = controller;
  wheels->radius = spec.wheelRadius;
  const float d = spec.wheelRadius * 2;
  // Assemble must have run by now, as it provides the wheel colliders found here. Each tyre
  // becomes a child of its collider's object and is listed with it for CarWheelVisuals.
  for (hs::WheelCollider* w : car->GetComponentsInChildren<hs::WheelCollider>(true)) {
    hs::GameObject* tyre = Part(w->transform(), "Tyre", cylinder_, tyre_, Vector3::zero, {d, 0.13f, d});
    // The cylinder's axis is its y axis; a quarter turn about z lays it along the axle, so 0.13
    // becomes the tyre's width.
    tyre->transform()->SetLocalRotation(hs::Quaternion::Euler(0, 0, 90));
    wheels->wheels.push_back({w, tyre->transform()});
  }
  hs::GameObject* sensor = hs::GameObject::Create("Sensor", t);
  sensor->SetLayer(kSensorLayer);
  // A gap before the nose keeps the sensor clear of its own car's body.
  sensor->transform()->SetLocalPosition({0, 0.6f, size.z / 2 + kSensorGap + kSensorReach / 2});
  // The box is centred on the sensor object, 0.4 + 2 ahead of the nose, and so covers 0.4 to 4.4.
  // At 85 % of the body width it is narrower than the car.
  auto* volume = sensor->AddComponent<hs::BoxCollider>();
  volume->SetIsTrigger(true);
  volume->SetSize({size.x * 0.85f, 1.f, kSensorReach});
  sensor->AddComponent<game::AICarCollisionDetection>()->car = car;
  return car;
}

hs::GameObject* TrafficArt::Figure(hs::Transform* parent, const std::string& name, const Vector3& position,
                                   int outfit) const {
  hs::GameObject* person = hs::GameObject::Create(name, parent);
  person->transform()->SetPosition(position);
  hs::Transform* t = person->transform();
  auto* anim = person->AddComponent<hs::Animator>();
  // WalkingFigure reads this parameter by the same name; whoever moves the figure switches the
  // walk through it.
  anim->AddParameter("Walk", hs::AnimatorParameterType::Bool);
  const auto& shirt = shirts_[outfit % 6];
  Part(t, "Torso", cube_, shirt, {0, 1.2f, 0}, {0.42f, 0.6f, 0.24f});
  Part(t, "Head", sphere_, skin_, {0, 1.65f, 0}, {0.26f, 0.28f, 0.26f});
  auto limb = [&](const char* pivotName, const Vector3& at, const Vector3& size,
                  const std::shared_ptr<hs::Material>& m) {
    // The empty pivot is the joint, and the limb hangs from it by half its length, so turning the
    // pivot swings the limb from hip or shoulder. Turning the cube itself would spin it about its
    // middle.
    hs::GameObject* pivot = hs::GameObject::Create(pivotName, t);
    pivot->transform()->SetLocalPosition(at);
    Part(pivot->transform(), "Limb", cube_, m, {0, -size.y / 2, 0}, size);
    return pivot->transform();
  };
  auto* pose = person->AddComponent<WalkingFigure>();
  pose->anim = anim;
  // Hips at 0.9 with legs 0.9 long put the soles at the figure's origin, so `position` is a point
  // on the ground.
  pose->leftLeg = limb("LeftLeg", {-0.11f, 0.9f, 0}, {0.16f, 0.9f, 0.18f}, trousers_);
  pose->rightLeg = limb("RightLeg", {0.11f, 0.9f, 0}, {0.16f, 0.9f, 0.18f}, trousers_);
  pose->leftArm = limb("LeftArm", {-0.28f, 1.47f, 0}, {0.12f, 0.62f, 0.14f}, shirt);
  pose->rightArm = limb("RightArm", {0.28f, 1.47f, 0}, {0.12f, 0.62f, 0.14f}, shirt);
  StreetDetail::Mark(person);
  return person;
}

}  // namespace scenes
