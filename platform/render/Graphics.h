#pragma once
#include <memory>
#include <vector>

#include "platform/render/Material.h"
#include "platform/render/RenderTexture.h"

namespace hs {

// One full-screen draw asked for by an image effect: `source` drawn into `destination` through
// `material` (null: a plain copy). A null source draws the material alone; a null destination
// is the camera's own target.
struct BlitCommand {
  std::shared_ptr<Texture> source;
  std::shared_ptr<RenderTexture> destination;
  std::shared_ptr<Material> material;
  int pass = -1;  // -1: every pass
};

// Full-screen draws. The model records them in order; the desktop backend executes them right
// after the image effect that asked (Camera::RunImageEffects) and takes them out of the list.
class Graphics {
 public:
  static constexpr size_t kMaxPendingCommands = 1024;

  static void Blit(Texture* source, RenderTexture* destination, Material* material = nullptr, int pass = -1);
  static const std::vector<BlitCommand>& pendingCommands();
  static std::vector<BlitCommand> TakeCommands();
};

}  // namespace hs
