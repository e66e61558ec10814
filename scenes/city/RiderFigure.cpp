/*
 * Builds a jointed rider out of boxes and spheres and poses it by turning the joints. Build makes
 * the tree of joints, from a root at the feet to the hips, with the legs on the hips and the arms
 * on the spine, and returns the joints for the caller to keep. Apply writes a pose onto those
 * joints, and Towards blends two poses into one that can be applied the same way. The four
 * materials belong to the RiderFigure and are shared by the figures it builds.
 */
#include "scenes/city/RiderFigure.h"

#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshPrimitives.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Transform.h"
#include "scenes/city/FlatMaterial.h"

namespace scenes {
namespace {

// The riding suit, helmet and boots of the rider seated on the bike.
const hs::Color kSuit{0.95f, 0.55f, 0.1f};
const hs::Color kSkin{0.85f, 0.65f, 0.5f};
const hs::Color kHelmet{0.85f, 0.1f, 0.1f};
const hs::Color kBoots{0.05f, 0.05f, 0.05f};

constexpr float kUpperArm = 0.3f;
constexpr float kForearm = 0.28f;
constexpr float kHipHalfWidth = 0.11f;
constexpr float kShoulderHalfWidth = 0.25f;
constexpr float kShoulderHeight = 0.47f;  // above the hips

// Scaled parts are leaves of the tree: anything parented to one would be stretched with it, so
// limbs hang from the unscaled joints instead.
hs::GameObject* Part(hs::Transform* parent, const std::string& name, hs::PrimitiveType shape,
                     const std::shared_ptr<hs::Material>& material, hs::Vector3 position, hs::Vector3 scale) {
  hs::GameObject* part = hs::GameObject::Create(name, parent);
  part->transform()->SetLocalPosition(position);
  part->transform()->SetLocalScale(scale);
  part->AddComponent<hs::MeshFilter>()->SetMesh(hs::MeshPrimitives::Create(shape));
  part->AddComponent<hs::MeshRenderer>()->SetMaterial(material);
  return part;
}

hs::Transform* Joint(hs::Transform* parent, const std::string& name, hs::Vector3 position) {
  hs::GameObject* joint = hs::GameObject::Create(name, parent);
  joint->transform()->SetLocalPosition(position);
  return joint->transform();
}

// A box hanging `length` down from its joint.
void Hanging(hs::Transform* joint, const std::string& name, const std::shared_ptr<hs::Material>& material, float length,
             float width, float depth) {
  Part(joint, name, hs::PrimitiveType::Cube, material, {0, -length / 2, 0}, {width, length, depth});
}

const char* SideName(int side) { return side == 0 ? "Left" : "Right"; }
float SideSign(int side) { return side == 0 ? -1.f : 1.f; }

// A limb swung forwards or back by `swing`, then lifted out sideways by `spread`: the lift
// keeps its angle from the vertical however far the limb swings.
hs::Quaternion Spread(float spread, float swing) {
  return hs::Quaternion::Euler(0, 0, spread) * hs::Quaternion::Euler(swing, 0, 0);
}

}  // namespace

// Blends plain numbers, so angles do not take the short way round: halfway from 350 to 10 is 180.
// A field added to Pose must be added here as well, or the blend leaves it at its default.
RiderFigure::Pose RiderFigure::Pose::Towards(const Pose& to, float t) const {
  const auto mix = [t](float a, float b) { return hs::Mathf::Lerp(a, b, t); };
  Pose p;
  p.hipDrop = mix(hipDrop, to.hipDrop);
  p.lean = mix(lean, to.lean);
  p.twist = mix(twist, to.twist);
  for (int i = 0; i < 2; ++i) {
    p.leg[i] = mix(leg[i], to.leg[i]);
    p.legSpread[i] = mix(legSpread[i], to.legSpread[i]);
    p.knee[i] = mix(knee[i], to.knee[i]);
    p.arm[i] = mix(arm[i], to.arm[i]);
    p.armSpread[i] = mix(armSpread[i], to.armSpread[i]);
    p.elbow[i] = mix(elbow[i], to.elbow[i]);
  }
  return p;
}

RiderFigure::RiderFigure()
    : suit_(FlatMaterial::Make("RiderSuit", kSuit)),
      skin_(FlatMaterial::Make("RiderSkin", kSkin)),
      helmet_(FlatMaterial::Make("RiderHelmet", kHelmet)),
      boots_(FlatMaterial::Make("RiderBoots", kBoots)) {}

RiderFigure::Joints RiderFigure::Build(hs::Transform* parent, const std::string& name, const hs::Vector3& feet) const {
  Joints j;
  j.root = Joint(parent, name, feet);
  j.hips = Joint(j.root.get(), "Hips", {0, kHipHeight, 0});
  Part(j.hips.get(), "Pelvis", hs::PrimitiveType::Cube, suit_, {0, 0.02f, 0}, {0.36f, 0.18f, 0.24f});
  // The head and arms hang from the spine, so a lean or twist carries them along while the legs
  // stay put.
  j.spine = Joint(j.hips.get(), "Spine", {0, 0.08f, 0});
  Part(j.spine.get(), "Torso", hs::PrimitiveType::Cube, suit_, {0, 0.22f, 0}, {0.42f, 0.5f, 0.25f});
  Part(j.spine.get(), "Neck", hs::PrimitiveType::Cube, skin_, {0, 0.5f, 0}, {0.1f, 0.1f, 0.1f});
  Part(j.spine.get(), "Head", hs::PrimitiveType::Sphere, skin_, {0, 0.63f, 0.02f}, {0.22f, 0.24f, 0.22f});
  Part(j.spine.get(), "Helmet", hs::PrimitiveType::Sphere, helmet_, {0, 0.67f, -0.01f}, {0.27f, 0.23f, 0.29f});
  for (int side = 0; side < 2; ++side) {
    j.legs[side] = Leg(j.hips.get(), side, j.knees[side]);
    j.arms[side] = Arm(j.spine.get(), side, j.elbows[side]);
  }
  return j;
}

// Returns the hip end of the leg and hands back the knee through `knee`; Arm does the same with
// the elbow.
hs::Transform* RiderFigure::Leg(hs::Transform* hips, int side, hs::Ref<hs::Transform>& knee) const {
  const std::string name = SideName(side);
  hs::Transform* leg = Joint(hips, name + "Leg", {SideSign(side) * kHipHalfWidth, 0, 0});
  Hanging(leg, name + "Thigh", suit_, kThigh, 0.16f, 0.18f);
  knee = Joint(leg, name + "Knee", {0, -kThigh, 0});
  Hanging(knee.get(), name + "Shin", suit_, kShin, 0.13f, 0.15f);
  // The boot fills what thigh and shin leave of the hip height, so the soles of straight legs rest
  // at the root's level. The hip height must therefore exceed thigh plus shin.
  Part(knee.get(), name + "Boot", hs::PrimitiveType::Cube, boots_,
       {0, -kShin - (kHipHeight - kThigh - kShin) / 2, 0.04f}, {0.14f, kHipHeight - kThigh - kShin, 0.26f});
  return leg;
}

hs::Transform* RiderFigure::Arm(hs::Transform* spine, int side, hs::Ref<hs::Transform>& elbow) const {
  const std::string name = SideName(side);
  // The spine joint is already 0.08 above the hips, so that is taken off to put the shoulder 0.47
  // above them; changing the spine's offset means changing this too.
  hs::Transform* arm = Joint(spine, name + "Arm", {SideSign(side) * kShoulderHalfWidth, kShoulderHeight - 0.08f, 0});
  Hanging(arm, name + "UpperArm", suit_, kUpperArm, 0.12f, 0.13f);
  elbow = Joint(arm, name + "Elbow", {0, -kUpperArm, 0});
  // The forearm box stops 0.08 short to leave room for the glove, which covers 0.195 to 0.285
  // below the elbow and so overlaps the box's end slightly.
  Hanging(elbow.get(), name + "Forearm", suit_, kForearm - 0.08f, 0.1f, 0.11f);
  Part(elbow.get(), name + "Glove", hs::PrimitiveType::Cube, boots_, {0, -kForearm + 0.04f, 0}, {0.1f, 0.09f, 0.11f});
  return arm;
}

// Sets local values outright instead of adding to them, so repeated calls do not build up and the
// last pose wins. The root is left alone, so moving the figure is up to the caller.
void RiderFigure::Apply(const Joints& j, const Pose& p) {
  // Dropping the hips lowers the whole figure, feet included, unless the pose also bends the legs
  // to make up for it.
  j.hips->SetLocalPosition({0, kHipHeight - p.hipDrop, 0});
  j.spine->SetLocalRotation(hs::Quaternion::Euler(p.lean, p.twist, 0));
  for (int side = 0; side < 2; ++side) {
    // The sign mirrors the sides, so a positive spread moves either limb away from the body.
    const float out = SideSign(side);
    j.legs[side]->SetLocalRotation(Spread(out * p.legSpread[side], p.leg[side]));
    j.knees[side]->SetLocalRotation(hs::Quaternion::Euler(p.knee[side], 0, 0));
    j.arms[side]->SetLocalRotation(Spread(out * p.armSpread[side], p.arm[side]));
    j.elbows[side]->SetLocalRotation(hs::Quaternion::Euler(p.elbow[side], 0, 0));
  }
}

}  // namespace scenes
