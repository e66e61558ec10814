/*
 * Creates a material by name, sets its one colour and returns it for sharing.
 */
#include "scenes/city/FlatMaterial.h"

#include "platform/render/Material.h"

namespace scenes {

std::shared_ptr<hs::Material> FlatMaterial::Make(const std::string& name, hs::Color color) {
  auto material = hs::Material::Create(name);
  material->SetColor(color);
  return material;
}

}  // namespace scenes
