#pragma once

#include "base/GameNamespace.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Registry.h"

namespace hs {
class Image;
class Text;
}  // namespace hs

namespace hs::game {

// The black overlay that covers a scene for its first 4 s and then fades away.
class LoadingController : public Behaviour {
  HS_COMPONENT(LoadingController)

 public:
  static constexpr float kCoverSeconds = 4.0f;

  // The loading caption, hidden when the fade begins.
  Ref<Text> caption;
  Ref<Image> img;

  void Start() override;

  static void Describe(TypeBuilder<LoadingController>& b);

 private:
  Routine Loading();
};

}  // namespace hs::game
