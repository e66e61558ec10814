#include "scenes/city/CityActorBuilder.h"

#include <string>

#include "audio/CameraAudioHandler.h"
#include "minimap/MinimapCameraMover.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioListener.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshPrimitives.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderTexture.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/services/character/CameraRig.h"
#include "platform/services/character/WalkingCharacter.h"
#include "rides/CarCam.h"
#include "rides/FreeLookCam.h"
#include "rides/SkateBoardAnimationControl.h"
#include "rides/SkateBoardController.h"
#include "rides/SkateBoardWheels.h"
#include "scenes/city/FlatMaterial.h"
#include "scenes/city/CityTrafficBuilder.h"
#include "scenes/city/RiderFigure.h"
#include "scenes/city/SkaterPose.h"
#include "scenes/city/StreetDetail.h"
#include "scenes/city/StridePose.h"

namespace scenes {
namespace {

constexpr float kMinimapHeight = 190.f;  // the minimap camera's height (the game's constant)
constexpr float kMinimapIconHeight = 60.f;
constexpr int kMinimapTextureSize = 256;
constexpr uint32_t kWorldMask = ~(1u << CityActorBuilder::kMinimapLayer);
constexpr uint32_t kMapMask = ~(1u << StreetDetail::kLayer);
// The skateboard deck's top, where the skater's feet stand.
constexpr float kDeckTop = 0.12f;

// A primitive shape under `parent`, placed in the parent's axes.
hs::GameObject* Model(hs::Transform* parent, const std::string& name, hs::PrimitiveType shape,
                      const std::shared_ptr<hs::Material>& material, hs::Vector3 position, hs::Vector3 scale,
                      hs::Vector3 euler = {}) {
  hs::GameObject* model = hs::GameObject::Create(name, parent);
  model->transform()->SetLocalPosition(position);
  model->transform()->SetLocalScale(scale);
  model->transform()->SetLocalEulerAngles(euler);
  model->AddComponent<hs::MeshFilter>()->SetMesh(hs::MeshPrimitives::Create(shape));
  model->AddComponent<hs::MeshRenderer>()->SetMaterial(material);
  return model;
}

// A flat marker high above its owner, drawn only by the minimap camera.
hs::GameObject* Icon(hs::Transform* owner, const std::string& name, hs::Color color) {
  hs::GameObject* icon = Model(owner, name, hs::PrimitiveType::Cube, FlatMaterial::Make(name, color),
                               {0, kMinimapIconHeight, 0}, {6, 0.2f, 6});
  icon->SetLayer(CityActorBuilder::kMinimapLayer);
  return icon;
}

// A camera that can be heard through and counts as the main camera while it shows.
hs::Camera* ViewCamera(hs::GameObject* object) {
  object->SetTag("MainCamera");
  auto* camera = object->AddComponent<hs::Camera>();
  camera->SetCullingMask(kWorldMask);
  camera->SetFarClipPlane(1500);
  object->AddComponent<hs::AudioListener>();
  object->AddComponent<game::CameraAudioHandler>();
  return camera;
}

// rig -> pivot (raised and tilted) -> camera (pulled back), following `target` with a rig of type R.
template <class R = hs::CameraRig>
R* Rig(hs::Scene& scene, const std::string& name, hs::Transform* target, float height, float distance, float tilt,
       bool heading) {
  hs::GameObject* rig = scene.CreateGameObject(name);
  rig->transform()->SetPosition(target->position());
  hs::GameObject* pivot = hs::GameObject::Create(name + "Pivot", rig->transform());
  pivot->transform()->SetLocalPosition({0, height, 0});
  pivot->transform()->SetLocalEulerAngles({tilt, 0, 0});
  hs::GameObject* cam = hs::GameObject::Create(name + "View", pivot->transform());
  cam->transform()->SetLocalPosition({0, 0, -distance});
  ViewCamera(cam);
  auto* follow = rig->AddComponent<R>();
  follow->target = target;
  follow->followHeading = heading;
  return follow;
}

// The rider standing sideways on the deck, left foot at the nose, with its animation states.
void BuildSkater(hs::Transform* board, hs::Rigidbody* body, const RiderFigure& figure) {
  const RiderFigure::Joints joints = figure.Build(board, "SkateRider", {0, kDeckTop, 0});
  hs::GameObject* rider = joints.root->gameObject();
  rider->transform()->SetLocalEulerAngles({0, 90, 0});
  auto* animator = rider->AddComponent<hs::Animator>();
  for (const char* state : {"Start", "StartRunning", "StartRun", "CrouchRun", "StandRun", "Break", "Idle"})
    animator->AddParameter(state, hs::AnimatorParameterType::Bool);
  animator->AddParameter("Forward", hs::AnimatorParameterType::Float);
  animator->AddParameter("Run", hs::AnimatorParameterType::Trigger);
  rider->AddComponent<game::SkateBoardController>()->root = board->gameObject();
  auto* pose = rider->AddComponent<SkaterPose>();
  pose->anim = animator;
  pose->joints = joints;
  RiderFigure::Apply(joints, SkaterPose::PoseOf(SkaterPose::Stance::Idle, 0));
  auto* states = board->gameObject()->AddComponent<game::SkateBoardAnimationControl>();
  states->animator = animator;
  states->rb = body;
}

// The skateboard's drive: four wheels under the deck, the rider, and a trailing camera that
// takes over from the walking camera while the board is ridden.
void BuildSkateboardDrive(hs::Transform* board, hs::Rigidbody* body, const RiderFigure& figure) {
  game::SkateBoardWheels* drive = board->gameObject()->AddComponent<game::SkateBoardWheels>();
  drive->MotorForce = 1;
  drive->SteerForce = 20;
  drive->BreakForce = 4;
  hs::WheelCollider* wheels[4];
  const char* names[4] = {"FrontLeftWheel", "FrontRightWheel", "RearLeftWheel", "RearRightWheel"};
  for (int i = 0; i < 4; ++i) {
    hs::GameObject* wheel = hs::GameObject::Create(names[i], board);
    wheel->transform()->SetLocalPosition({i % 2 == 0 ? -0.1f : 0.1f, 0.1f, i < 2 ? 0.3f : -0.3f});
    wheels[i] = wheel->AddComponent<hs::WheelCollider>();
    wheels[i]->SetRadius(0.04f);
    wheels[i]->SetMass(0.2f);
    wheels[i]->SetSuspensionDistance(0.03f);
    // Sprung for a 4 kg board: a car's spring and damper would throw it into the sky.
    hs::JointSpring spring;
    spring.spring = 1500;
    spring.damper = 60;
    wheels[i]->SetSuspensionSpring(spring);
    // A car wheel's damping would hold back such small wheels like a brake.
    wheels[i]->SetWheelDampingRate(0.0005f);
  }
  drive->FR_L_Wheel = wheels[0];
  drive->FR_R_Wheel = wheels[1];
  drive->RE_L_Wheel = wheels[2];
  drive->RE_R_Wheel = wheels[3];

  BuildSkater(board, body, figure);

  hs::GameObject* rig = hs::GameObject::Create("SkateBoardCamera", board);
  hs::GameObject* pivot = hs::GameObject::Create("SkateBoardCameraPivot", rig->transform());
  pivot->transform()->SetLocalPosition({0, 1.6f, 0});
  pivot->transform()->SetLocalEulerAngles({10, 0, 0});
  hs::GameObject* view = hs::GameObject::Create("SkateBoardCameraView", pivot->transform());
  view->transform()->SetLocalPosition({0, 0, -3.5f});
  auto* camera = view->AddComponent<hs::Camera>();
  camera->SetCullingMask(kWorldMask);
  camera->SetFarClipPlane(1500);
  // Beneath the walking and bike cameras: it shows only while both of them are hidden.
  camera->SetDepth(-0.5f);
  // The ride is heard from where it is seen.
  view->AddComponent<hs::AudioListener>();
  rig->AddComponent<game::CarCam>();
}

// The walking player's figure, posed by the walking character's pace.
void BuildWalker(hs::Transform* holder, hs::WalkingCharacter* walker, const RiderFigure& figure) {
  const RiderFigure::Joints joints = figure.Build(holder, "TpsPlayerBody", {});
  auto* pose = joints.root->gameObject()->AddComponent<StridePose>();
  pose->walker = walker;
  pose->joints = joints;
  RiderFigure::Apply(joints, StridePose::PoseAt(0, 0, false));
}

void BuildPlayer(hs::Scene& scene, const CityLayout& city, const RiderFigure& figure, CityActorBuilder::Result& r) {
  r.playerParent = scene.CreateGameObject("PlayerParent");
  r.player = hs::GameObject::Create("Player", r.playerParent->transform());
  r.player->transform()->SetPosition(city.bike.position + hs::Vector3(0, 0, 1));
  auto* walker = r.player->AddComponent<hs::WalkingCharacter>();
  // An unscaled holder, so that what it carries keeps its own size.
  r.tpsPlayer = hs::GameObject::Create("TpsPlayer", r.player->transform());
  BuildWalker(r.tpsPlayer->transform(), walker, figure);
  r.playerIcon = Icon(r.player->transform(), "PlayerIcon", {0.2f, 0.8f, 1});
  r.skateboard = hs::GameObject::Create("Skateboard", r.player->transform());
  r.skateboard->transform()->SetLocalPosition({0.6f, 0, 0});
  r.skateboard->SetTag("Vehicle");
  r.skateboardBody = r.skateboard->AddComponent<hs::Rigidbody>();
  r.skateboardBody->SetMass(4);
  auto* deck = r.skateboard->AddComponent<hs::BoxCollider>();
  // Clear of the ground above the wheels, so that the board stands on its wheels.
  deck->SetSize({0.25f, 0.06f, 0.8f});
  deck->SetCenter({0, 0.11f, 0});
  Model(r.skateboard->transform(), "SkateboardDeck", hs::PrimitiveType::Cube,
        FlatMaterial::Make("Deck", {0.9f, 0.8f, 0.2f}), {0, 0.1f, 0}, {0.25f, 0.04f, 0.8f});
  BuildSkateboardDrive(r.skateboard->transform(), r.skateboardBody, figure);
  // Only a scene that enables it and sets the flag rides it: its own rule detector would count
  // every red light a second time.
  r.skateboard->SetActive(false);
}

// The rider shown for a moment while getting on: beside the seat, the right leg swung over it.
RiderFigure::Pose Mounting() {
  RiderFigure::Pose p = StridePose::PoseAt(0, 0, false);
  p.lean = 15;
  p.twist = 20;
  p.legSpread[1] = 50;
  p.knee[1] = 45;
  p.knee[0] = 10;
  p.arm[0] = p.arm[1] = -45;
  return p;
}

void BuildBike(hs::Scene& scene, const CityLayout& city, const RiderFigure& figure, CityActorBuilder::Result& r) {
  r.bike = scene.CreateGameObject("Bike");
  r.bike->SetTag("Vehicle");
  r.bike->transform()->SetPosition(city.bike.position);
  r.bike->transform()->SetEulerAngles({0, city.bike.yaw, 0});
  // The bike builder tunes the body and adds the frame, wheels and rider.
  r.bikeBody = r.bike->AddComponent<hs::Rigidbody>();
  hs::Transform* t = r.bike->transform();
  const RiderFigure::Joints mounting = figure.Build(t, "RidePlayer", {-0.5f, 0, -0.2f});
  RiderFigure::Apply(mounting, Mounting());
  r.ridePlayer = mounting.root->gameObject();
  const RiderFigure::Joints standing = figure.Build(t, "TpsRider", {-0.8f, 0, 0});
  RiderFigure::Apply(standing, StridePose::PoseAt(0, 0, false));
  r.tpsRider = standing.root->gameObject();
  // Where the walking player steps off: beside the bike, inside its ride-on zone.
  r.ridePosition = hs::GameObject::Create("RidePosition", t);
  r.ridePosition->transform()->SetLocalPosition({-1, 0, 0});
  r.bikeIcon = Icon(t, "BikeIcon", {1, 0.3f, 0.2f});
  r.bikeLocationIcon = Icon(t, "BikeLocationIcon", {1, 0.8f, 0.1f});
}

void BuildCameras(hs::Scene& scene, const CityLayout& city, CityActorBuilder::Result& r) {
  const hs::Vector3 overlook = city.bike.position + hs::Vector3(-30, 22, -30);
  r.menuCamera = scene.CreateGameObject("MenuCamera");
  r.menuCamera->transform()->SetPosition(overlook);
  r.menuCamera->transform()->LookAt(city.bike.position);
  ViewCamera(r.menuCamera)->SetDepth(1);
  auto* look = Rig<game::FreeLookCam>(scene, "PlayerCamera", r.player->transform(), 1.8f, 4.5f, 12, false);
  look->m_MoveSpeed = 4;
  look->m_TiltAngle = 12;
  // Buildings, walls and police cars stand on the default layer, the AI cars on their own: the
  // view stays in front of them all.
  look->lineOfSightMask = 1u | 1u << CityTrafficBuilder::kTrafficLayer;
  r.playerCamera = look->gameObject();
  // The bike camera moves this rig itself, so the rig's own follow stays off.
  hs::CameraRig* bikeRig = Rig(scene, "BikeCamera", r.bike->transform(), 0, 0, 0, true);
  bikeRig->SetEnabled(false);
  r.bikeCamera = bikeRig->gameObject();
  r.bikeCamera->SetActive(false);
  r.dummyCamera = scene.CreateGameObject("DummyCamera");
  r.dummyCamera->transform()->SetPosition(overlook);
  r.dummyCamera->transform()->LookAt(city.bike.position);
  ViewCamera(r.dummyCamera)->SetDepth(2);
  r.dummyCamera->SetActive(false);

  r.minimapCamera = scene.CreateGameObject("MiniMapCamera");
  r.minimapCamera->SetTag("MiniMapCamera");
  r.minimapCamera->transform()->SetPosition(
      {r.player->transform()->position().x, kMinimapHeight, r.player->transform()->position().z});
  r.minimapCamera->transform()->SetEulerAngles({90, 0, 0});
  auto* map = r.minimapCamera->AddComponent<hs::Camera>();
  map->SetOrthographic(true);
  map->SetOrthographicSize(80);
  map->SetDepth(-1);
  map->SetFarClipPlane(400);
  map->SetCullingMask(kMapMask);
  map->SetOwnLight(true);
  map->SetClearFlags(hs::CameraClearFlags::SolidColor);
  map->SetBackgroundColor({0.15f, 0.2f, 0.15f, 1});
  r.minimapTexture = hs::RenderTexture::Create("MiniMapTexture", kMinimapTextureSize, kMinimapTextureSize);
  map->SetTargetTexture(r.minimapTexture);
  r.minimapCamera->AddComponent<game::MinimapCameraMover>()->targetPlayer = r.player->transform();
}

// The delivery builder hangs the pizza box this far from its carrier, in the carrier's axes.
const hs::Vector3 kBoxHangs{0, 1.2f, -0.5f};

// A carrier for the box, placed so that the box lands at `box` in `owner`'s axes.
hs::GameObject* BoxCarrier(hs::GameObject* owner, hs::Vector3 box) {
  hs::GameObject* carrier = hs::GameObject::Create("PizzaCarrier", owner->transform());
  carrier->transform()->SetLocalPosition(box - kBoxHangs);
  // A walking figure holds the box in its arms while it carries one.
  hs::Transform* figure = owner->transform()->Find("TpsPlayerBody");
  if (auto* pose = figure ? figure->gameObject()->GetComponent<StridePose>() : nullptr)
    pose->carrier = carrier->transform();
  return carrier;
}

}  // namespace

hs::GameObject* CityActorBuilder::BuildSkateboardStand(hs::Scene& scene, hs::Vector3 position, float yaw) {
  hs::GameObject* stand = scene.CreateGameObject("SkateboardStand");
  stand->transform()->SetPositionAndRotation(position, hs::Quaternion::Euler(0, yaw, 0));
  hs::Transform* t = stand->transform();
  Model(t, "Spot", hs::PrimitiveType::Cylinder, FlatMaterial::Make("SkateSpot", {0.95f, 0.55f, 0.12f, 0.6f}),
        {0, 0.01f, 0}, {1.8f, 0.01f, 1.8f});
  Model(t, "Deck", hs::PrimitiveType::Cube, FlatMaterial::Make("Deck", {0.9f, 0.8f, 0.2f}), {0, kDeckTop - 0.02f, 0},
        {0.25f, 0.04f, 0.8f});
  const auto wheel = FlatMaterial::Make("SkateWheel", {0.1f, 0.1f, 0.1f});
  for (int i = 0; i < 4; ++i)
    Model(t, "Wheel" + std::to_string(i + 1), hs::PrimitiveType::Cube, wheel,
          {i % 2 == 0 ? -0.1f : 0.1f, 0.04f, i < 2 ? 0.3f : -0.3f}, {0.05f, 0.08f, 0.08f});
  Icon(t, "SkateboardIcon", {0.95f, 0.55f, 0.12f});
  return stand;
}

std::vector<hs::GameObject*> CityActorBuilder::PizzaCarriers(const Result& r) {
  // One box at a time: on the bike's tail behind the rider while riding (it hides with the
  // rider), held in front of the walking player on foot.
  return {BoxCarrier(r.bikePlayer, {0, 0.02f, -0.55f}), BoxCarrier(r.tpsPlayer, {0, 1.05f, 0.45f})};
}

CityActorBuilder::Result CityActorBuilder::Build(hs::Scene& scene, const CityLayout& city) {
  Result r;
  const RiderFigure figure;
  BuildPlayer(scene, city, figure, r);
  BuildBike(scene, city, figure, r);
  BuildCameras(scene, city, r);
  return r;
}

}  // namespace scenes
