#pragma once
#include <memory>
#include <string>

#include "platform/math/Color.h"

namespace hs {
class Material;
}  // namespace hs

namespace scenes {

// The scenes' art is flat colour: one shared material per surface kind.
class FlatMaterial {
 public:
  static std::shared_ptr<hs::Material> Make(const std::string& name, hs::Color color);
};

}  // namespace scenes
