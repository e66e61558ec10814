/*
 * Rings the city with four walls just outside its bounds and equips the movers with fall recovery.
 * Build reads the layout and the actors from CityBuild, so both must be filled in first.
 * AddFallRecovery works from the layout's streets alone and can serve other objects as well.
 */
#include "scenes/city/CityEdgeBuilder.h"

#include <string>

#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshPrimitives.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "rides/FallRecovery.h"
#include "scenes/city/CityBuild.h"
#include "scenes/city/FlatMaterial.h"

namespace scenes {
namespace {

// A wall standing outside the city's rectangle, its inner face on the edge.
void Wall(hs::Transform* parent, const std::string& name, hs::Vector3 center, hs::Vector3 size,
          const std::shared_ptr<hs::Material>& material) {
  hs::GameObject* wall = hs::GameObject::Create(name, parent);
  wall->transform()->SetPosition(center);
  wall->AddComponent<hs::BoxCollider>()->SetSize(size);
  // The mesh sits on a child so that its scale stays off the object with the collider, whose size
  // is already given in full.
  hs::GameObject* face = hs::GameObject::Create(name + "Face", wall->transform());
  face->transform()->SetLocalScale(size);
  face->AddComponent<hs::MeshFilter>()->SetMesh(hs::MeshPrimitives::Create(hs::PrimitiveType::Cube));
  face->AddComponent<hs::MeshRenderer>()->SetMaterial(material);
}

}  // namespace

void CityEdgeBuilder::Build(hs::Scene& scene, const CityBuild& city) {
  const CityRect edge = city.layout->bounds();
  const float h = kWallHeight;
  const float t = kWallThickness;
  const float y = h / 2;
  const float cx = (edge.x0 + edge.x1) / 2;
  const float cz = (edge.z0 + edge.z1) / 2;
  // Long enough to close the corners.
  const float across = edge.width() + 2 * t;
  const float along = edge.depth() + 2 * t;
  const auto material = FlatMaterial::Make("CityWall", {0.55f, 0.52f, 0.48f});
  hs::Transform* root = scene.CreateGameObject("CityEdge")->transform();
  // Shifting the center out by half the thickness puts the inner face on the edge: with z1 at 200,
  // the wall spans 200 to 202.
  Wall(root, "WallNorth", {cx, y, edge.z1 + t / 2}, {across, h, t}, material);
  Wall(root, "WallSouth", {cx, y, edge.z0 - t / 2}, {across, h, t}, material);
  Wall(root, "WallEast", {edge.x1 + t / 2, y, cz}, {t, h, along}, material);
  Wall(root, "WallWest", {edge.x0 - t / 2, y, cz}, {t, h, along}, material);

  const CityActorBuilder::Result& a = city.actors;
  for (hs::GameObject* mover : {a.player, a.bike, a.skateboard}) AddFallRecovery(mover, *city.layout);
}

void CityEdgeBuilder::AddFallRecovery(hs::GameObject* object, const CityLayout& city) {
  auto* recovery = object->AddComponent<game::FallRecovery>();
  for (const CityLayout::Street& s : city.streets) {
    // From the start to the end of the street along its lawful direction.
    const bool eastWest = s.axis == CityLayout::Axis::EastWest;
    const hs::Vector3 low = eastWest ? hs::Vector3(s.from, 0, s.at) : hs::Vector3(s.at, 0, s.from);
    const hs::Vector3 high = eastWest ? hs::Vector3(s.to, 0, s.at) : hs::Vector3(s.at, 0, s.to);
    // A negative dot product means the lawful direction runs from high to low. A street from 0 to
    // 100 with direction -x gives -100, so its start is 100 and its end 0. Both lists grow
    // together, so one index names one street.
    const bool forward = hs::Vector3::Dot(high - low, s.direction) >= 0;
    recovery->roadStarts.push_back(forward ? low : high);
    recovery->roadEnds.push_back(forward ? high : low);
  }
}

}  // namespace scenes
