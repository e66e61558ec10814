#include "scenes/city/ShopFront.h"

#include "platform/render/Material.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "scenes/city/FlatMaterial.h"
#include "scenes/city/MeshBatch.h"

namespace scenes {
namespace {

constexpr float kBuildingDepth = 12;
constexpr float kBuildingHeight = 8;
constexpr float kBuildingOverhang = 4;  // wider than the bay on each side
constexpr float kPylonHeight = 7;
constexpr float kSignGlow = 0.7f;
constexpr float kWindowGlow = 0.5f;
const hs::Color kDoor{0.15f, 0.12f, 0.1f, 1};
const hs::Color kWindow{0.55f, 0.75f, 0.9f, 1};
const hs::Color kPole{0.3f, 0.3f, 0.32f, 1};

// Signs, emblems and windows are lit from within, so the shop reads in shade and at night.
std::shared_ptr<hs::Material> Glowing(const std::string& name, hs::Color color, float strength) {
  auto material = FlatMaterial::Make(name, color);
  material->SetColor("_EmissionColor", {color.r * strength, color.g * strength, color.b * strength, 1});
  return material;
}

// The bay in its own axes: across the mouth and along the facing direction.
struct BayFrame {
  float across = 0, along = 0;
};

BayFrame FrameOf(const CityLayout::Bay& bay) {
  const bool turned = bay.facingYaw == 90 || bay.facingYaw == 270;
  return {turned ? bay.rect.depth() : bay.rect.width(), turned ? bay.rect.width() : bay.rect.depth()};
}

// A board of `size` (x across, y up) centred at `center`, facing +Z, with the emblem's bars.
void AddSign(MeshBatch& board, std::vector<MeshBatch>& bars, hs::Vector3 center, hs::Vector3 size) {
  board.AddBox(center, {size.x, size.y, 0.3f});
  const float slot = size.x / static_cast<float>(bars.size() + 1);
  for (size_t i = 0; i < bars.size(); ++i) {
    const float x = center.x - size.x / 2 + slot * static_cast<float>(i + 1);
    bars[i].AddBox({x, center.y, center.z + 0.2f}, {slot * 0.6f, size.y * 0.6f, 0.1f});
  }
}

// A board turned along the street, so that riders coming down the street read it, with the
// emblem on both faces.
void AddPylonSign(MeshBatch& board, std::vector<MeshBatch>& bars, hs::Vector3 center, float length, float height) {
  board.AddBox(center, {0.3f, height, length});
  const float slot = length / static_cast<float>(bars.size() + 1);
  for (size_t i = 0; i < bars.size(); ++i) {
    const float z = center.z - length / 2 + slot * static_cast<float>(i + 1);
    bars[i].AddBox({center.x, center.y, z}, {0.5f, height * 0.6f, slot * 0.6f});
  }
}

void BuildObjects(hs::Transform* root, const std::string& name, const std::vector<MeshBatch>& bars,
                  const std::vector<hs::Color>& colors) {
  for (size_t i = 0; i < bars.size(); ++i)
    bars[i].BuildObject(root, name + "Emblem" + std::to_string(i),
                        Glowing(name + "Emblem" + std::to_string(i), colors[i], kSignGlow), false);
}

}  // namespace

hs::GameObject* ShopFront::Build(hs::Scene& scene, const CityLayout::Bay& bay, hs::GameObject* zone,
                                 const Style& style) {
  const BayFrame frame = FrameOf(bay);
  hs::GameObject* front = scene.CreateGameObject(style.name + "Front");
  hs::Transform* root = front->transform();
  root->SetPosition(bay.rect.center());
  root->SetEulerAngles({0, bay.facingYaw, 0});
  // Local axes: +Z out of the bay towards the street, +X across it.
  const float back = -frame.along / 2;
  const float width = frame.across + 2 * kBuildingOverhang;
  MeshBatch building;
  building.AddBox({0, kBuildingHeight / 2, back - kBuildingDepth / 2}, {width, kBuildingHeight, kBuildingDepth});
  building.BuildObject(root, style.name + "Building", FlatMaterial::Make(style.name + "Wall", style.wall), true);

  MeshBatch door, window, board;
  door.AddBox({-frame.across / 4, 1.4f, back + 0.05f}, {2.4f, 2.8f, 0.1f});
  window.AddBox({frame.across / 8, 1.8f, back + 0.05f}, {frame.across / 2, 2.2f, 0.1f});
  std::vector<MeshBatch> bars(style.emblem.size());
  // The facade's sign, over the door and the window, and a tall one at the mouth's corner.
  AddSign(board, bars, {0, kBuildingHeight - 2, back + 0.2f}, {frame.across * 0.8f, 2.4f, 0});
  const float mouth = frame.along / 2 - 1;
  const float corner = frame.across / 2 + 1.5f;
  MeshBatch pole;
  pole.AddBox({corner, kPylonHeight / 2, mouth}, {0.3f, kPylonHeight, 0.3f});
  AddPylonSign(board, bars, {corner, kPylonHeight + 1, mouth - 2.5f}, 5, 2.2f);
  door.BuildObject(root, style.name + "Door", FlatMaterial::Make("ShopDoor", kDoor), false);
  window.BuildObject(root, style.name + "Window", Glowing("ShopWindow", kWindow, kWindowGlow), false);
  board.BuildObject(root, style.name + "Sign", Glowing(style.name + "Sign", style.sign, kSignGlow), false);
  pole.BuildObject(root, style.name + "SignPole", FlatMaterial::Make("ShopSignPole", kPole), false);
  BuildObjects(root, style.name, bars, style.emblem);

  // The lot's paint lies under the zone, so it shows only while the zone is open.
  MeshBatch lot;
  lot.AddBox({0, 0.03f, 0}, {frame.across - 2, 0.02f, frame.along - 2});
  lot.BuildObject(zone->transform(), style.name + "Lot", FlatMaterial::Make(style.name + "Lot", style.floor), false);
  return front;
}

}  // namespace scenes
