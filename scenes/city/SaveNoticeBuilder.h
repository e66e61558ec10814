#pragma once

namespace hs {
class Scene;
}  // namespace hs

namespace scenes {

// The save notice of every scene: a line at the top of the screen, above all other interface,
// that says when progress cannot be saved (and why), when saving works again, and when the
// saved progress was restored from its last good copy.
class SaveNoticeBuilder {
 public:
  static void Build(hs::Scene& scene);
};

}  // namespace scenes
