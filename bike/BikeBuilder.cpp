#include "bike/BikeBuilder.h"

#include <memory>
#include <string>

#include "bike/BikeAnimation.h"
#include "bike/BikeCamera.h"
#include "bike/BikeControl.h"
#include "bike/PoliceLights.h"
#include "bike/Skidmarks.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshPrimitives.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/Scene.h"

namespace hs::game {

namespace {

// Geometry, in metres from the bike root at ground level.
constexpr float kWheelRadius = 0.33f;
constexpr float kWheelBase = 1.3f;
constexpr float kTravel = 0.2f;
// Where the drawn wheels sit: the colliders take this as fully compressed, and at rest the wheels
// hang 0.065 m lower, onto the ground.
constexpr float kAxleHeight = kWheelRadius + 0.065f;

// Tuning for the city: a light, quick bike that tops out near 30 m/s.
constexpr float kBikeMass = 250;
constexpr float kRiderMass = 70;
// Heavy enough that the rear tyre barely spins when pulling away in first gear.
constexpr float kWheelWeight = 40;
constexpr float kTopSpeed = 82;  // the controller's speed units: 30 m/s
constexpr float kReverseTop = 20;
constexpr float kCrashRestTime = 3;
// The centre of mass, 0.25 m above the road: under the brakes the load moves onto the front
// wheel and under throttle onto the rear one, as on a real bike, but braking on full lock still
// leaves the rear tyre enough load to hold its line instead of swinging the bike round.
const Vector3 kCentreOfMass{0, 0.25f, 0};
// Engine torque and gear ratios (in Tune) for up-shifts near 8, 14, 20 and 26 m/s.
constexpr float kBikePower = 8;
constexpr float kNitroPower = 14;
// Letting go locks both wheels with the controller's fixed coasting torque, so the coast-down is
// a slide on the tyres' sliding grip. The brakes stay just under the front tyre's peak grip
// instead: they stop the bike well within the coast-down's distance without locking the front.
constexpr float kBrakePower = 700;
// Grip for the city's corners: turning from the kerb lane into a crossing street at 30 takes
// about 0.9 g on the tyres.
constexpr float kTyreGrip = 1.6f;
// Full lock up to speed 20, narrowing above it (13 degrees at 30, 5 at 80): a junction corner in
// the city, calm on a straight.
constexpr float kMaxSteer = 20;
// The frame's box alone would give the bike the yaw inertia of a beam (about 80 kg m2). The
// body's steadying drag takes a share of every turn in proportion to it, so with it the tyres
// could not turn the bike from the kerb lane into a crossing street. About half, as on a real
// bike, lets them.
const Vector3 kInertia{85, 40, 11};
// The chase camera's heading trails the bike's by under a tenth of a second, from the first
// frame of a turn on.
constexpr float kCameraSmooth = 0.05f;
constexpr int kSightLayer = 0;
constexpr float kFrameFriction = 0.05f;

struct Palette {
  std::shared_ptr<Material> paint, tyre, suit, chrome;
};

std::shared_ptr<Material> Flat(const std::string& name, Color color) {
  auto material = Material::Create(name);
  material->SetColor(color);
  return material;
}

GameObject* Child(Transform* parent, const std::string& name, Vector3 local) {
  GameObject* g = GameObject::Create(name, parent);
  g->transform()->SetLocalPosition(local);
  return g;
}

GameObject* Model(Transform* parent, const std::string& name, PrimitiveType shape,
                  const std::shared_ptr<Material>& material, Vector3 local, Vector3 scale, Vector3 euler = {}) {
  GameObject* g = Child(parent, name, local);
  g->transform()->SetLocalScale(scale);
  g->transform()->SetLocalEulerAngles(euler);
  g->AddComponent<MeshFilter>()->SetMesh(MeshPrimitives::Create(shape));
  g->AddComponent<MeshRenderer>()->SetMaterial(material);
  return g;
}

AudioSource* Sound(GameObject* holder, std::shared_ptr<AudioClip> clip, bool loop, float volume) {
  auto* source = holder->AddComponent<AudioSource>();
  source->SetClip(std::move(clip));
  source->SetLoop(loop);
  source->SetPlayOnAwake(loop);
  source->SetVolume(volume);
  source->SetSpatialBlend(1);
  source->SetMinDistance(2);
  source->SetMaxDistance(80);
  return source;
}

Light* Lamp(Transform* parent, const std::string& name, Vector3 local, Color color, float intensity) {
  auto* light = Child(parent, name, local)->AddComponent<Light>();
  light->SetType(LightType::Point);
  light->SetColor(color);
  light->SetRange(4);
  light->SetIntensity(intensity);
  return light;
}

ParticleSystem* Particles(Transform* parent, const std::string& name, Vector3 local, Color color, float rate) {
  auto* particles = Child(parent, name, local)->AddComponent<ParticleSystem>();
  particles->main.startColor = color;
  particles->main.startLifetime = 0.6f;
  particles->main.startSpeed = 1;
  particles->main.startSize = 0.3f;
  particles->main.maxParticles = 200;
  particles->SetEmissionRate(rate);
  return particles;
}

void BuildFrame(GameObject* bike) {
  auto* frame = bike->GetComponent<BoxCollider>();
  if (!frame) frame = bike->AddComponent<BoxCollider>();
  // Long enough to meet a wall before the wheels do. Its underside is below the wheels' mounts:
  // a bike slammed down onto it still has its wheels' rays above the ground, and they lift it.
  frame->SetSize({0.4f, 0.6f, 1.9f});
  frame->SetCenter({0, 0.6f, 0});
  // Slippery: a glancing touch of a wall slides the bike along it instead of catching its nose.
  frame->SetFriction(kFrameFriction);
  auto* body = bike->GetComponent<Rigidbody>();
  if (!body) body = bike->AddComponent<Rigidbody>();
  body->SetMass(kBikeMass);
  body->SetInertiaTensor(kInertia);
  body->SetAngularDrag(10);
}

// A wheel: the axle moves with the suspension, the wheel spins, the tyre is drawn and, while the
// bike is crashed, rolls as a ball.
Transform* BuildWheel(Transform* parent, const std::string& name, const Palette& p, Transform*& axle) {
  axle = Child(parent, "Axle" + name, {})->transform();
  GameObject* wheel = Child(axle, name + "Wheel", {});
  auto* ball = wheel->AddComponent<SphereCollider>();
  ball->SetRadius(kWheelRadius);
  ball->SetEnabled(false);
  Model(wheel->transform(), name + "Tyre", PrimitiveType::Cylinder, p.tyre, {},
        {kWheelRadius * 2, 0.06f, kWheelRadius * 2}, {0, 0, 90});
  Model(wheel->transform(), name + "Hub", PrimitiveType::Cube, p.chrome, {}, {0.14f, 0.1f, 0.1f});
  return wheel->transform();
}

struct Body {
  Transform* main = nullptr;
  Transform* steer = nullptr;
  Transform* wheelFront = nullptr;
  Transform* wheelBack = nullptr;
  Transform* axleFront = nullptr;
  Transform* axleBack = nullptr;
  Transform* rider = nullptr;
  Transform* eventPoint = nullptr;
};

// The body leans and lifts about the rear axle, so a wheelie raises the front wheel.
Body BuildBody(GameObject* bike, const Palette& p) {
  Body b;
  b.main = Child(bike->transform(), "MainBody", {0, kAxleHeight, -kWheelBase / 2})->transform();
  Model(b.main, "BikeFrame", PrimitiveType::Cube, p.paint, {0, 0.35f, 0.65f}, {0.3f, 0.35f, 1.2f});
  Model(b.main, "Tank", PrimitiveType::Cube, p.paint, {0, 0.55f, 0.85f}, {0.34f, 0.2f, 0.45f});
  Model(b.main, "Seat", PrimitiveType::Cube, p.tyre, {0, 0.56f, 0.4f}, {0.28f, 0.08f, 0.5f});
  b.steer = Child(b.main, "BikeSteer", {0, 0, kWheelBase})->transform();
  Model(b.steer, "Fork", PrimitiveType::Cube, p.chrome, {0, 0.35f, 0}, {0.12f, 0.7f, 0.08f});
  Model(b.steer, "Handlebar", PrimitiveType::Cube, p.chrome, {0, 0.75f, -0.1f}, {0.7f, 0.05f, 0.05f});
  b.wheelFront = BuildWheel(b.steer, "Front", p, b.axleFront);
  b.wheelBack = BuildWheel(b.main, "Back", p, b.axleBack);
  b.eventPoint = Child(bike->transform(), "EventPoint", {0, 0.7f, 1.0f})->transform();
  return b;
}

// A box from `from` to `to` in the parent's axes: an arm, a leg.
GameObject* Limb(Transform* parent, const std::string& name, const std::shared_ptr<Material>& material, Vector3 from,
                 Vector3 to, float thickness) {
  const Vector3 along = to - from;
  GameObject* limb =
      Model(parent, name, PrimitiveType::Cube, material, (from + to) * 0.5f, {thickness, thickness, along.magnitude()});
  limb->transform()->SetLocalRotation(Quaternion::LookRotation(along));
  return limb;
}

// Where the rider's hands and feet go, in the leaning body's axes.
struct RiderPoints {
  Vector3 seat{0, 0.62f, 0.4f};
  Vector3 rightGrip{0.3f, 0.75f, kWheelBase - 0.1f};
  Vector3 rightPeg{0.2f, 0.15f, 0.55f};
  Vector3 Left(Vector3 right) const { return {-right.x, right.y, right.z}; }
};

// The rider sits on the seat, leans towards the bars and holds them, feet on the pegs. The
// figure's origin is the seat, so the crash throws it off from there.
void BuildRiderFigure(Transform* rider, const RiderPoints& at, const Palette& p) {
  const auto skin = Flat("RiderSkin", {0.85f, 0.65f, 0.5f});
  const Vector3 hip{0, 0.08f, 0};
  const Vector3 shoulders{0, 0.55f, 0.3f};
  Model(rider, "RiderHips", PrimitiveType::Cube, p.suit, hip, {0.34f, 0.16f, 0.3f});
  Limb(rider, "RiderTorso", p.suit, hip, shoulders, 0.34f)->transform()->SetLocalScale({0.36f, 0.22f, 0.62f});
  Model(rider, "RiderHead", PrimitiveType::Sphere, skin, shoulders + Vector3(0, 0.2f, 0.08f), {0.22f, 0.24f, 0.22f});
  Model(rider, "RiderHelmet", PrimitiveType::Sphere, p.paint, shoulders + Vector3(0, 0.25f, 0.06f),
        {0.27f, 0.22f, 0.29f});
  for (const float side : {1.f, -1.f}) {
    const std::string name = side > 0 ? "Right" : "Left";
    const Vector3 grip = (side > 0 ? at.rightGrip : at.Left(at.rightGrip)) - at.seat;
    const Vector3 peg = (side > 0 ? at.rightPeg : at.Left(at.rightPeg)) - at.seat;
    const Vector3 shoulder = shoulders + Vector3(0.2f * side, -0.02f, 0);
    const Vector3 elbow = (shoulder + grip) * 0.5f + Vector3(0.06f * side, 0.06f, 0);
    Limb(rider, name + "UpperArm", p.suit, shoulder, elbow, 0.1f);
    Limb(rider, name + "Forearm", skin, elbow, grip, 0.08f);
    const Vector3 hipJoint = hip + Vector3(0.12f * side, 0, 0.05f);
    const Vector3 knee{0.19f * side, 0.12f, 0.42f};
    Limb(rider, name + "Thigh", p.suit, hipJoint, knee, 0.14f);
    Limb(rider, name + "Shin", p.suit, knee, peg, 0.11f);
    Model(rider, name + "Boot", PrimitiveType::Cube, p.tyre, peg + Vector3(0, 0.03f, 0.05f), {0.1f, 0.08f, 0.22f});
  }
}

void BuildRider(GameObject* bike, Body& b, const Palette& p) {
  const RiderPoints at;
  GameObject* rider = Child(b.main, "BikePlayer", at.seat);
  BuildRiderFigure(rider->transform(), at, p);
  auto* body = rider->AddComponent<Rigidbody>();
  body->SetMass(kRiderMass);
  body->SetIsKinematic(true);
  auto* capsule = rider->AddComponent<CapsuleCollider>();
  capsule->SetRadius(0.25f);
  capsule->SetHeight(1);
  capsule->SetCenter({0, 0.35f, 0.15f});
  capsule->SetEnabled(false);
  rider->AddComponent<Animator>();
  b.rider = rider->transform();

  auto* animation = rider->AddComponent<BikeAnimation>();
  animation->RestTime = kCrashRestTime;
  animation->myBike = bike->transform();
  animation->player = rider->transform();
  animation->eventPoint = b.eventPoint;
  GameObject* crashSound = Child(bike->transform(), "CrashSound", {0, 0.8f, 0.8f});
  Sound(crashSound, AudioClip::Synth("BikeCrash", SynthKind::Noise, 0.6f), false, 0.8f);
  animation->crashSound = crashSound;
  const Vector3 steerOrigin{0, 0, kWheelBase};
  animation->IKPoints.rightHand = Child(b.steer, "RightHandPoint", at.rightGrip - steerOrigin)->transform();
  animation->IKPoints.leftHand = Child(b.steer, "LeftHandPoint", at.Left(at.rightGrip) - steerOrigin)->transform();
  animation->IKPoints.rightFoot = Child(b.main, "RightFootPoint", at.rightPeg)->transform();
  animation->IKPoints.leftFoot = Child(b.main, "LeftFootPoint", at.Left(at.rightPeg))->transform();
}

void BuildSounds(GameObject* bike, BikeControl* control) {
  GameObject* engine = Child(bike->transform(), "EngineSounds", {0, 0.5f, 0});
  BikeSounds& s = control->bikeSounds;
  s.IdleEngine = Sound(engine, AudioClip::Synth("BikeIdle", SynthKind::EngineHum, 1, 55), true, 1);
  s.LowEngine = Sound(engine, AudioClip::Synth("BikeLow", SynthKind::EngineHum, 1, 90), true, 0.05f);
  s.HighEngine = Sound(engine, AudioClip::Synth("BikeHigh", SynthKind::EngineHum, 1, 150), true, 0.05f);
  s.lowCrash = Sound(engine, AudioClip::Synth("BikeKnock", SynthKind::Noise, 0.2f), false, 0.05f);
  s.nitro = Sound(engine, AudioClip::Synth("BikeNitro", SynthKind::Noise, 1), true, 0);
  s.nitro->SetPlayOnAwake(false);
  s.switchGear = Sound(engine, AudioClip::Synth("BikeGear", SynthKind::Click, 0.1f), false, 0.05f);
}

void BuildGrounds(BikeControl* control) {
  const auto skid = AudioClip::Synth("TyreSkid", SynthKind::Noise, 1);
  const auto rumble = AudioClip::Synth("GroundRumble", SynthKind::Noise, 1);
  HitGround road;
  road.tag = "Road";
  road.brakeSound = skid;
  road.groundSound = rumble;
  road.brakeColor = Color(0.8f, 0.8f, 0.8f, 0.6f);
  HitGround grass = road;
  grass.tag = "Grass";
  grass.grounded = true;
  grass.brakeColor = Color(0.35f, 0.25f, 0.1f, 0.8f);
  HitGround footpath = road;
  footpath.tag = "Footpath";
  control->bikeSetting.hitGround = {road, grass, footpath};
}

void BuildLights(GameObject* bike, const Body& b, BikeControl* control) {
  control->bikeLights.brakeLights = {Lamp(b.main, "BrakeLight", {0, 0.5f, -0.1f}, Color::red, 0)};
  auto* police = bike->AddComponent<PoliceLights>();
  police->activeLight = false;
  police->RedLights = {Lamp(b.main, "PoliceRed", {-0.15f, 0.85f, 0}, Color::red, 3)};
  police->BlueLights = {Lamp(b.main, "PoliceBlue", {0.15f, 0.85f, 0}, Color::blue, 3)};
  GameObject* siren = Child(bike->transform(), "Siren", {0, 1, 0});
  police->policeAudioSource = Sound(siren, nullptr, true, 0.6f);
  police->policeAudioClips = {AudioClip::Synth("BikeSiren", SynthKind::Siren, 2, 700)};
}

void BuildParticles(GameObject* bike, BikeControl* control) {
  ParticleSystem* wheelDust = Particles(bike->transform(), "WheelParticleTemplate", {}, Color::white, 30);
  wheelDust->SetEnableEmission(false);
  wheelDust->gameObject()->SetActive(false);
  BikeParticles& p = control->bikeParticles;
  p.brakeParticleTemplate = wheelDust;
  p.shiftParticle1 = Particles(bike->transform(), "NitroFlameLeft", {-0.15f, 0.45f, -0.9f}, Color(0.3f, 0.5f, 1), 0);
  p.shiftParticle2 = Particles(bike->transform(), "NitroFlameRight", {0.15f, 0.45f, -0.9f}, Color(0.3f, 0.5f, 1), 0);
}

void Tune(BikeControl* control, const Body& b) {
  BikeSetting& s = control->bikeSetting;
  s.MainBody = b.main;
  s.bikeSteer = b.steer;
  s.bikerMan = b.rider;
  s.bikePower = kBikePower;
  s.shiftPower = kNitroPower;
  s.brakePower = kBrakePower;
  s.stiffness = kTyreGrip;
  s.maxSteerAngle = kMaxSteer;
  s.shiftCentre = kCentreOfMass;
  s.gears = {-12, 17, 10, 7, 5.3f, 4.5f};
  s.LimitForwardSpeed = kTopSpeed;
  s.LimitBackwardSpeed = kReverseTop;
  control->bikeWheels.wheels = {b.wheelFront, b.wheelBack, b.axleFront, b.axleBack};
  control->bikeWheels.setting.Radius = kWheelRadius;
  control->bikeWheels.setting.Weight = kWheelWeight;
  control->bikeWheels.setting.Distance = kTravel;
}

void BuildViews(GameObject* bike, BikeControl* control) {
  Transform* helmet = Child(bike->transform(), "HelmetView", {0, 1.55f, 0.2f})->transform();
  Transform* side = Child(bike->transform(), "SideView", {2.5f, 1.2f, 0.5f})->transform();
  side->SetLocalEulerAngles({10, -100, 0});
  control->bikeSetting.cameraSwitchView = {helmet, side};
}

void BuildCamera(GameObject* bike, BikeControl* control, const BikeLinks& links) {
  if (!links.camera) return;
  if (!links.camera->GetComponentInChildren<Camera>(true)) links.camera->AddComponent<Camera>();
  auto* camera = links.camera->AddComponent<BikeCamera>();
  camera->target = bike->transform();
  camera->distance = 4.5f;
  camera->height = 1.4f;
  camera->Angle = 12;
  camera->smooth = kCameraSmooth;
  // Buildings, walls and cars stand on the default layer; the ground's own layers never block it.
  camera->lineOfSightMask = 1u << kSightLayer;
  camera->cameraSwitchView = control->bikeSetting.cameraSwitchView;
  camera->BikerMan = control->bikeSetting.bikerMan;
  // Lifts the bike about 3 m/s for one step, enough to turn it upright clear of the ground.
  camera->restForce = kBikeMass * 150;
  camera->BikeUI = {links.tachometerNeedle, links.nitroBar, links.speedText, links.gearText};
}

void BuildSkidmarks(Scene* scene) {
  if (scene->FindObjectOfType<Skidmarks>(true)) return;
  GameObject* marks = scene->CreateGameObject("Skidmarks");
  marks->AddComponent<MeshFilter>()->SetMesh(Mesh::Create("Skidmarks"));
  marks->AddComponent<MeshRenderer>()->SetMaterial(Flat("Skidmarks", Color(0, 0, 0, 0.8f)));
  marks->AddComponent<Skidmarks>();
}

}  // namespace

void BuildBike(GameObject* bikeRoot, const BikeLinks& links) {
  const Palette palette{Flat("BikePaint", {0.85f, 0.1f, 0.1f}), Flat("Tyre", {0.05f, 0.05f, 0.05f}),
                        Flat("RiderSuit", {0.95f, 0.55f, 0.1f}), Flat("Chrome", {0.75f, 0.75f, 0.8f})};
  BuildFrame(bikeRoot);
  Body body = BuildBody(bikeRoot, palette);
  BuildRider(bikeRoot, body, palette);
  auto* control = bikeRoot->GetComponent<BikeControl>();
  if (!control) control = bikeRoot->AddComponent<BikeControl>();
  control->bikePanel = links.bikePanel;
  Tune(control, body);
  BuildSounds(bikeRoot, control);
  BuildGrounds(control);
  BuildLights(bikeRoot, body, control);
  BuildParticles(bikeRoot, control);
  BuildViews(bikeRoot, control);
  BuildCamera(bikeRoot, control, links);
  BuildSkidmarks(bikeRoot->scene());
}

}  // namespace hs::game
