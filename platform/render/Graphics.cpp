#include "platform/render/Graphics.h"

#include <string>
#include <utility>

#include "platform/runtime/Log.h"

namespace hs {
namespace {

std::vector<BlitCommand>& Pending() {
  static std::vector<BlitCommand> commands;
  return commands;
}

// Commands keep their resources alive until executed, so each must already have a shared owner
// (every Create function makes one). A resource without one makes the draw fail loudly.
template <class T, class U>
bool Own(U* resource, const char* what, std::shared_ptr<T>& out) {
  if (!resource) return true;
  auto owned = resource->weak_from_this().lock();
  if (!owned) {
    Log::Error(std::string("Graphics.Blit: the ") + what + " has no shared owner; the draw is skipped");
    return false;
  }
  out = std::static_pointer_cast<T>(owned);
  return true;
}

}  // namespace

void Graphics::Blit(Texture* source, RenderTexture* destination, Material* material, int pass) {
  BlitCommand c;
  c.pass = pass;
  if (!Own(source, "source", c.source) || !Own(destination, "destination", c.destination) ||
      !Own(material, "material", c.material))
    return;
  if (Pending().size() >= kMaxPendingCommands) {
    // Without a rendering backend (headless) nothing takes the draws: keep the list bounded.
    Log::Warning("Graphics.Blit: no renderer took the pending draws; dropping them");
    Pending().clear();
  }
  Pending().push_back(std::move(c));
}

const std::vector<BlitCommand>& Graphics::pendingCommands() { return Pending(); }

std::vector<BlitCommand> Graphics::TakeCommands() { return std::exchange(Pending(), {}); }

}  // namespace hs
