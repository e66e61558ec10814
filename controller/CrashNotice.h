#pragma once
#include <string>

#include "base/GameNamespace.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Registry.h"

namespace hs {
class Text;
}  // namespace hs

namespace hs::game {

class ComponentsController;

// Says what happened when a crash throws the rider off and how to get back on, and marks the
// bike with a marker that floats over it, until the player rides again. A mission pause takes
// the message away (its panel says what comes next) and leaves the marker on the bike.
class CrashNotice : public Behaviour {
  HS_COMPONENT(CrashNotice)

 public:
  static constexpr const char* kMessage = "You crashed! Walk to your bike and press F / Ride to get back on";
  // Height of the marker over the bike, and how far and how fast it bobs.
  static constexpr float kMarkerHeight = 2.6f;
  static constexpr float kBob = 0.25f;
  static constexpr float kBobRate = 3;

  Ref<GameObject> messageTag;
  Ref<Text> message;
  Ref<GameObject> bikeMarker;
  Ref<ComponentsController> componentsController;
  // The crash is being shown: from the throw-off until the player is back on the bike.
  bool isShown = false;

  void Start() override;
  void Update() override;

  void OnPlayerCrashed();
  void OnCrashNoticeReseted();

  static void Describe(TypeBuilder<CrashNotice>& b);

 private:
  void Hide();
  void PlaceMarker();

  float clock_ = 0;
};

}  // namespace hs::game
