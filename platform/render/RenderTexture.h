#pragma once
#include <memory>

#include "platform/render/Texture.h"

namespace hs {

// An image a camera draws into (the minimap) or an image effect works on. The model holds only
// its size; the desktop backend attaches the GPU framebuffer through the backend slot.
class RenderTexture final : public Texture {
 public:
  RenderTexture(std::string name, int width, int height, int depthBits = 24);

  static std::shared_ptr<RenderTexture> Create(const std::string& name, int width, int height, int depthBits = 24);

  int depthBits() const { return depthBits_; }
  // Changes the size; the backend re-creates its storage on the next use.
  void SetSize(int width, int height);
  bool isTemporary() const { return temporary_; }

  // A pooled target for use within one frame: reuses a released one of the same size and depth.
  static std::shared_ptr<RenderTexture> GetTemporary(int width, int height, int depthBits = 0);
  // Returns a target to the pool; the pool keeps it alive for the next GetTemporary.
  static void ReleaseTemporary(RenderTexture* texture);
  // Drops every pooled target (tests, shutdown).
  static void ReleaseAllTemporary();
  static int temporaryCount();

 private:
  int depthBits_;
  bool temporary_ = false;
};

}  // namespace hs
