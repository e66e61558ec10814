#pragma once
#include <vector>

#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Registry.h"

namespace hs {
class GameObject;
}  // namespace hs

namespace scenes {

// A shop page owns the screen while it shows: the play interface beneath it (controls, minimap,
// dashboard, the target arrow, the shops' open buttons) is hidden, and what was showing when the
// page opened comes back when it closes. Hidden again in every late frame while a page shows, so
// that nothing the frame's work shows meanwhile draws over the page.
class ShopScreen : public hs::Behaviour {
  HS_COMPONENT(ShopScreen)

 public:
  std::vector<hs::Ref<hs::GameObject>> pages;
  std::vector<hs::Ref<hs::GameObject>> covered;
  // A page shows (read by scenarios and the autoplay bot).
  bool pageOpen = false;

  void LateUpdate() override;

  static void Describe(hs::TypeBuilder<ShopScreen>& b);

 private:
  bool AnyPageShows() const;
  void Cover();
  void Uncover();

  std::vector<hs::Ref<hs::GameObject>> restore_;
};

}  // namespace scenes
