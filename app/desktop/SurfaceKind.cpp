/*
 * Sorts materials into draw categories by case-sensitive substrings of the shader name, cached per
 * shader, then lets a material's own alpha move an opaque result to its blended counterpart.
 */
#include "app/desktop/SurfaceKind.h"

#include <unordered_map>

#include "platform/render/Material.h"
#include "platform/render/Shader.h"

namespace hs {
namespace {

bool Has(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

}  // namespace

Surface SurfaceKind::OfShaderName(const std::string& name) {
  // The prefix must open the name; one that also contains "Fog" falls through to the tests below.
  if (name.rfind("[Sky]/", 0) == 0 && !Has(name, "Fog")) return Surface::Sky;
  const bool unlit = Has(name, "Unlit") || Has(name, "Sprites") || Has(name, "UI/");
  const bool transparent = Has(name, "Transparent") || Has(name, "Fade");
  if (transparent) return unlit ? Surface::TransparentUnlit : Surface::Transparent;
  return unlit ? Surface::Unlit : Surface::Lit;
}

Surface SurfaceKind::Of(const Material* material) {
  if (!material || !material->shader()) return Surface::Lit;
  // Shader records live for the whole run, so their addresses are stable keys.
  static std::unordered_map<const Shader*, Surface> byShader;
  const Shader* shader = material->shader();
  auto it = byShader.find(shader);
  // Only the name's result is cached, since materials sharing a shader can differ in alpha.
  if (it == byShader.end()) it = byShader.emplace(shader, OfShaderName(shader->name())).first;
  const Surface s = it->second;
  if (material->color().a >= 0.999f) return s;
  if (s == Surface::Lit) return Surface::Transparent;
  // Sky and already blended kinds stay unchanged, so alpha 0.5 turns Unlit into TransparentUnlit
  // but leaves Sky.
  return s == Surface::Unlit ? Surface::TransparentUnlit : s;
}

}  // namespace hs
