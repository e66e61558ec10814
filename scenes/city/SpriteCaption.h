#pragma once
#include <map>
#include <string>

#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Registry.h"

namespace hs {
class Image;
class Text;
}  // namespace hs

namespace scenes {

// Words for a face: shows the caption of the image's current sprite in a text, so a button or
// badge whose state the game keeps in its sprite also reads as that state ("LOCKED").
class SpriteCaption : public hs::Behaviour {
  HS_COMPONENT(SpriteCaption)

 public:
  hs::Ref<hs::Image> image;
  hs::Ref<hs::Text> caption;
  std::map<std::string, std::string> captions;  // by sprite name

  void LateUpdate() override;

  static void Describe(hs::TypeBuilder<SpriteCaption>& b);
};

}  // namespace scenes
