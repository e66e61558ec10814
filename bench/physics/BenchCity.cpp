/*
 * Lays out a grid city of boxes centred on the origin, each made by one helper that counts it and,
 * if asked, makes it a navigation source. The ground and full-length road strips come first, then
 * each block's slab and its buildings. Street and crossing points are recorded along the way, so
 * callers can place things on the roads without repeating the grid arithmetic.
 */
#include "bench/physics/BenchCity.h"

#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshSource.h"
#include "platform/physics/BoxCollider.h"
#include "platform/runtime/GameObject.h"

namespace hs::bench {

BenchCity::BenchCity(float size, bool nav) : nav_(nav) {
  // Truncated to whole blocks: 600 gives 10 a side and an origin of -300.
  const int blocks = static_cast<int>(size / kBlock);
  const float origin = -0.5f * blocks * kBlock;
  Piece("Ground", {0, -0.5f, 0}, {size + kBlock, 1, size + kBlock}, NavMesh::kGrass);
  for (int i = 0; i <= blocks; ++i) {
    const float line = origin + i * kBlock;
    Piece("RoadX", {0, 0.01f, line}, {size, 0.02f, kRoad}, NavMesh::kRoad);
    Piece("RoadZ", {line, 0.01f, 0}, {kRoad, 0.02f, size}, NavMesh::kRoad);
  }
  for (int i = 0; i < blocks; ++i) {
    for (int j = 0; j < blocks; ++j) {
      const Vector3 c(origin + (i + 0.5f) * kBlock, 0, origin + (j + 0.5f) * kBlock);
      const float inner = kBlock - kRoad;
      const bool park = (i * blocks + j) % 5 == 0;
      Piece(park ? "Park" : "Footpath", c + Vector3(0, 0.075f, 0), {inner, 0.15f, inner},
            park ? NavMesh::kPark : NavMesh::kFootpath);
      // The block's low corner, so crossings on the last road line of either axis are not listed.
      crossings_.push_back(Vector3(c.x - kBlock * 0.5f, 0, c.z - kBlock * 0.5f));
      streets_.push_back(Vector3(c.x, 0, c.z - kBlock * 0.5f));
      streets_.push_back(Vector3(c.x - kBlock * 0.5f, 0, c.z));
      // With inner = 48 this is 20; centres at ±10.5 then leave 1 m between neighbouring houses.
      const float house = (inner - 2 * kFootpath) * 0.5f - 1;
      for (int k = 0; k < 4; ++k) {
        if (park) continue;
        const float height = 10 + 5 * static_cast<float>((i + j + k) % 6);
        const Vector3 at =
            c + Vector3((k & 1 ? 0.5f : -0.5f) * (house + 1), height * 0.5f, (k & 2 ? 0.5f : -0.5f) * (house + 1));
        buildings_.push_back(Piece("Building", at, {house, height, house}, NavMesh::kNotWalkable));
      }
    }
  }
}

GameObject* BenchCity::Piece(const char* name, const Vector3& center, const Vector3& size, int area) {
  GameObject* g = GameObject::Create(name);
  ++pieces_;
  g->transform()->SetPosition(center);
  g->AddComponent<BoxCollider>()->SetSize(size);
  if (nav_) g->AddComponent<NavMeshSource>()->SetArea(area);
  return g;
}

}  // namespace hs::bench
