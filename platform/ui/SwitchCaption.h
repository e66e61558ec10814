#pragma once
#include <string>

#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Registry.h"

namespace hs {

class Image;
class Text;

// The caption of a switch whose state the game shows by swapping its image's sprite (on and
// off icons): the text reads `onCaption` while the image shows the sprite named `onSprite`,
// `offCaption` otherwise. It follows the image once a frame, after the game's updates.
class SwitchCaption final : public Behaviour {
  HS_COMPONENT(SwitchCaption)

 public:
  static void Describe(TypeBuilder<SwitchCaption>& b);

  Ref<Image> image;
  Ref<Text> caption;
  std::string onSprite;
  std::string onCaption = "ON";
  std::string offCaption = "OFF";

  void Start() override { LateUpdate(); }
  void LateUpdate() override;
};

}  // namespace hs
