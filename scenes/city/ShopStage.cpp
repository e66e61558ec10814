/*
 * Builds a small display set for a bike, a floor, a turntable, a lamp and a camera, and renders it
 * into a texture. Only the bike sits on the turntable, so it turns while the view and the light
 * stay still. Everything hangs from one root that is placed first, because the lamp and camera aim
 * at points worked out from its position, and the whole tree is put on the stage layer last.
 */
#include "scenes/city/ShopStage.h"

#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshPrimitives.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderTexture.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "scenes/city/FlatMaterial.h"
#include "scenes/city/MeshBatch.h"
#include "scenes/city/TurntableSpin.h"

namespace scenes {
namespace {

constexpr int kViewWidth = 512;
constexpr int kViewHeight = 384;
constexpr float kWheelRadius = 0.33f;
constexpr float kWheelBase = 1.4f;
const hs::Color kBackdrop{0.12f, 0.13f, 0.17f, 1};

// Recurses through the children, since setting the layer on a parent here is not relied on to
// reach them.
void OnStage(hs::GameObject* object) {
  object->SetLayer(ShopStage::kStageLayer);
  for (hs::Transform* child : object->transform()->children()) OnStage(child->gameObject());
}

hs::GameObject* Part(hs::Transform* parent, const std::string& name, hs::PrimitiveType shape,
                     const std::shared_ptr<hs::Material>& material, hs::Vector3 local, hs::Vector3 scale,
                     hs::Vector3 euler = {}) {
  hs::GameObject* part = hs::GameObject::Create(name, parent);
  part->transform()->SetLocalPosition(local);
  part->transform()->SetLocalScale(scale);
  part->transform()->SetLocalEulerAngles(euler);
  part->AddComponent<hs::MeshFilter>()->SetMesh(hs::MeshPrimitives::Create(shape));
  part->AddComponent<hs::MeshRenderer>()->SetMaterial(material);
  return part;
}

// The display bike: frame and tank in one painted mesh, so that one renderer carries the paint.
hs::MeshRenderer* BuildModel(hs::Transform* stand, const std::shared_ptr<hs::Material>& paint) {
  hs::GameObject* model = hs::GameObject::Create("ModelBike", stand);
  model->SetTag("ModelBike");
  // The wheels are centred one radius above the model's origin, so the tyres' lowest point is at
  // that origin, 0.3 above the turntable's.
  model->transform()->SetLocalPosition({0, 0.3f, 0});
  hs::Transform* t = model->transform();
  MeshBatch body;
  body.AddBox({0, kWheelRadius + 0.35f, 0}, {0.3f, 0.35f, 1.2f});
  // Spans 0.78 to 0.98 in height, overlapping the frame box below, whose top is at 0.855, so no
  // gap shows between them.
  body.AddBox({0, kWheelRadius + 0.55f, 0.2f}, {0.34f, 0.2f, 0.45f});
  body.AddBox({0, kWheelRadius + 0.25f, -0.55f}, {0.22f, 0.18f, 0.4f});
  hs::GameObject* painted = body.BuildObject(t, "Body", paint, false);
  const auto tyre = FlatMaterial::Make("DisplayTyre", {0.05f, 0.05f, 0.05f});
  const auto chrome = FlatMaterial::Make("DisplayChrome", {0.75f, 0.75f, 0.8f});
  const auto seat = FlatMaterial::Make("DisplaySeat", {0.1f, 0.08f, 0.07f});
  // Gives z = -0.7 for the back wheel and 0.7 for the front. The quarter turn about Z lays each
  // cylinder's axis across the bike, so its scaled height becomes the tyre's width.
  for (float z : {-kWheelBase / 2, kWheelBase / 2})
    Part(t, z < 0 ? "BackWheel" : "FrontWheel", hs::PrimitiveType::Cylinder, tyre, {0, kWheelRadius, z},
         {kWheelRadius * 2, 0.06f, kWheelRadius * 2}, {0, 0, 90});
  Part(t, "Seat", hs::PrimitiveType::Cube, seat, {0, kWheelRadius + 0.58f, -0.25f}, {0.28f, 0.08f, 0.5f});
  Part(t, "Fork", hs::PrimitiveType::Cube, chrome, {0, kWheelRadius + 0.3f, kWheelBase / 2 - 0.05f},
       {0.12f, 0.75f, 0.08f}, {-20, 0, 0});
  Part(t, "Handlebar", hs::PrimitiveType::Cube, chrome, {0, kWheelRadius + 0.7f, kWheelBase / 2 - 0.2f},
       {0.7f, 0.05f, 0.05f});
  // Only the painted mesh's renderer goes back to the caller; tyres, seat and chrome have
  // materials of their own and keep them when the paint changes.
  return painted->GetComponent<hs::MeshRenderer>();
}

void BuildLight(hs::Transform* root) {
  hs::GameObject* lamp = hs::GameObject::Create("StageLight", root);
  lamp->transform()->SetLocalPosition({1.5f, 4, -2});
  // The lamp's position is local but its aim is a world point, so the root's position is added: a
  // stage at (100, 0, 50) is lit towards (100, 0.6, 50).
  lamp->transform()->LookAt(root->position() + hs::Vector3(0, 0.6f, 0));
  auto* light = lamp->AddComponent<hs::Light>();
  light->SetType(hs::LightType::Spot);
  light->SetSpotAngle(50);
  light->SetRange(12);
  light->SetIntensity(2.5f);
  light->SetColor({1, 0.95f, 0.85f});
}

std::shared_ptr<hs::RenderTexture> BuildCamera(hs::Transform* root, const std::string& name) {
  hs::GameObject* view = hs::GameObject::Create("StageCamera", root);
  view->transform()->SetLocalPosition({0, 1.4f, -3.6f});
  view->transform()->LookAt(root->position() + hs::Vector3(0, 0.65f, 0));
  auto* camera = view->AddComponent<hs::Camera>();
  camera->SetFieldOfView(38);
  camera->SetNearClipPlane(0.1f);
  camera->SetFarClipPlane(30);
  camera->SetClearFlags(hs::CameraClearFlags::SolidColor);
  camera->SetBackgroundColor(kBackdrop);
  // One bit, for the stage layer alone, keeps the city around the set out of the picture. The
  // layer must be below 32 for the shift to be valid.
  camera->SetCullingMask(1u << ShopStage::kStageLayer);
  auto texture = hs::RenderTexture::Create(name + "View", kViewWidth, kViewHeight);
  // The camera draws into this texture, not to the screen; the caller receives the same texture to
  // show.
  camera->SetTargetTexture(texture);
  return texture;
}

}  // namespace

ShopStage::Result ShopStage::Build(hs::Scene& scene, const std::string& name, const hs::Vector3& place,
                                   const std::shared_ptr<hs::Material>& paint) {
  Result r;
  r.root = scene.CreateGameObject(name);
  hs::Transform* root = r.root->transform();
  // Must come before the lamp and camera are built, as both read the root's position when they
  // aim.
  root->SetPosition(place);
  Part(root, "Floor", hs::PrimitiveType::Cylinder, FlatMaterial::Make("StageFloor", {0.3f, 0.3f, 0.34f}), {0, 0.1f, 0},
       {3.2f, 0.1f, 3.2f});
  hs::GameObject* stand = hs::GameObject::Create("Turntable", root);
  // Sets the angle the bike starts from before the spin takes over.
  stand->transform()->SetLocalEulerAngles({0, 120, 0});
  stand->AddComponent<TurntableSpin>();
  r.body = BuildModel(stand->transform(), paint);
  BuildLight(root);
  r.view = BuildCamera(root, name);
  // Runs once every part exists: an object added to the tree afterwards would keep its own layer
  // and, unless that is the stage layer, be missing from the view.
  OnStage(r.root);
  return r;
}

}  // namespace scenes
