#pragma once
#include <set>
#include <string>

#include "platform/runtime/Component.h"
#include "platform/runtime/Registry.h"
#include "platform/ui/PointerHandler.h"

namespace hs {

// An on-screen button that the game reads as a named virtual button ("Ride", "Horn",
// "ReSpwan"): held while any pointer that pressed it is down.
class VirtualButton final : public Component, public PointerHandler {
  HS_COMPONENT(VirtualButton)

 public:
  static void Describe(TypeBuilder<VirtualButton>& b);

  const std::string& buttonName() const { return buttonName_; }
  // Renaming a held button releases the old name.
  void SetButtonName(const std::string& name);
  bool isHeld() const { return !holders_.empty(); }

  uint8_t pointerEvents() const override { return kPointerDown | kPointerUp; }
  void OnPointerDown(const PointerEventData& e) override;
  void OnPointerUp(const PointerEventData& e) override;
  void OnDisable() override;

 private:
  void Release();

  std::string buttonName_;
  std::set<int> holders_;
};

}  // namespace hs
