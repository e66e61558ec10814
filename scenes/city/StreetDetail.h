#pragma once

namespace hs {
class GameObject;
}  // namespace hs

namespace scenes {

// The small things of the streets (trees, benches, lamp posts, traffic lights, window panes,
// road paint, people) that the minimap leaves out, so that it draws a plain city of ground,
// roads, building blocks, cars and markers. They go on a layer of their own that the view
// cameras draw and the minimap camera does not. Only drawn objects without a collider change
// layer: what collides, is hit by rays or carries a light keeps the layer the physics knows.
class StreetDetail {
 public:
  static constexpr int kLayer = 22;

  // Puts `object` and everything under it that is drawn only on the detail layer.
  static void Mark(hs::GameObject* object);
};

}  // namespace scenes
