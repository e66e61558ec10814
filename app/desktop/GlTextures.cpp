/*
 * Gives each texture a GPU object kept in the texture's own backend slot. A RenderTexture's slot
 * holds a framebuffer target, remade when its requested size or depth changes; another texture's
 * slot holds a picture computed on the CPU by Paint, remade when its version changes. TextureFor
 * is the common entry and passes render textures on to TargetFor. Both replace the slot as a whole
 * instead of updating it in place.
 */
#include "app/desktop/GlTextures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "app/desktop/GlContext.h"
#include "app/desktop/GlTarget.h"
#include "platform/render/RenderTexture.h"

namespace hs {
namespace {

// Limits the painting work: a texture declared 2048 by 256 is painted at 512 by 256, and
// normalised UVs still span the whole picture.
constexpr int kMaxPatternSize = 512;

// Keeps the size as requested, not as GlTarget clamps it, so a texture of width 0 still matches
// its slot on the next call.
struct TargetSlot {
  int width = 0;
  int height = 0;
  int depthBits = 0;
  std::unique_ptr<GlTarget> target;
};

struct PatternSlot {
  uint64_t version = 0;
  GLuint texture = 0;
  ~PatternSlot() {
    if (texture && GlContext::alive()) glDeleteTextures(1, &texture);
  }
};

// Clamping first keeps out-of-range colours from wrapping in the byte; 0.5 becomes 127.5 and
// rounds to 128.
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255)); }

// A stable per-pixel random value in [0, 1).
float Hash(int x, int y) {
  // The arithmetic is unsigned so that overflow wraps, which is well defined and gives the same
  // value on each run.
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u;
  h = (h ^ (h >> 13)) * 1274126177u;
  // Keeps 16 bits, so the largest result is 65535 / 65536, just below 1.
  return static_cast<float>((h ^ (h >> 16)) & 0xffffu) / 65536.f;
}

// How much of the texture's colour a pixel shows, by pattern.
float Coverage(TexturePattern pattern, int x, int y, int w, int h) {
  switch (pattern) {
    case TexturePattern::Solid:
      return 1;
    case TexturePattern::Noise:
      return 0.6f + 0.4f * Hash(x, y);
    case TexturePattern::Stars:
      // Lights about one pixel in 200.
      return Hash(x, y) > 0.995f ? 1.f : 0.f;
    case TexturePattern::Checker:
      // Eight cells each way. At 64 by 64, pixel (8, 0) is in cell 1 + 0, odd, and gets 1; pixel
      // (0, 0) gets 0.35.
      return ((x * 8 / w) + (y * 8 / h)) % 2 ? 1.f : 0.35f;
    case TexturePattern::Disk: {
      // Maps pixel centres to -1 to 1, so the disk touches the edges. Coverage falls from 1 to 0
      // over the outer eighth of the radius: at distance 0.9375 it is 0.5.
      const float dx = (x + 0.5f) / w * 2 - 1, dy = (y + 0.5f) / h * 2 - 1;
      return std::clamp((1 - std::sqrt(dx * dx + dy * dy)) * 8, 0.f, 1.f);
    }
  }
  return 1;
}

GLuint Paint(const Texture& texture) {
  const int w = std::clamp(texture.width(), 1, kMaxPatternSize);
  const int h = std::clamp(texture.height(), 1, kMaxPatternSize);
  const Color c = texture.color();
  std::vector<uint8_t> pixels(static_cast<size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const float k = Coverage(texture.pattern(), x, y, w, h);
      uint8_t* p = &pixels[(static_cast<size_t>(y) * w + x) * 4];
      p[0] = ToByte(c.r * k);
      p[1] = ToByte(c.g * k);
      p[2] = ToByte(c.b * k);
      // Only the disk fades its alpha, which makes its corners transparent; other patterns keep
      // the texture's alpha.
      p[3] = ToByte(texture.pattern() == TexturePattern::Disk ? c.a * k : c.a);
    }
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // The minifying filter below reads the mipmaps, so they have to be built from the finished
  // picture.
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  glBindTexture(GL_TEXTURE_2D, 0);
  return id;
}

}  // namespace

GlTarget& GlTextures::TargetFor(const RenderTexture& texture) {
  auto* slot = static_cast<TargetSlot*>(texture.backendData().get());
  const bool fits = slot && slot->width == texture.width() && slot->height == texture.height() &&
                    slot->depthBits == texture.depthBits();
  if (fits) return *slot->target;
  auto fresh = std::make_shared<TargetSlot>();
  fresh->width = texture.width();
  fresh->height = texture.height();
  fresh->depthBits = texture.depthBits();
  fresh->target = std::make_unique<GlTarget>(texture.width(), texture.height(), texture.depthBits() > 0);
  texture.SetBackendData(fresh);
  return *fresh->target;
}

GLuint GlTextures::TextureFor(const Texture& texture) {
  // This test has to come first: a render texture's slot is a TargetSlot, and the unchecked cast
  // below would misread it.
  if (const auto* rt = dynamic_cast<const RenderTexture*>(&texture)) return TargetFor(*rt).colorTexture();
  auto* slot = static_cast<PatternSlot*>(texture.backendData().get());
  if (slot && slot->version == texture.version()) return slot->texture;
  auto fresh = std::make_shared<PatternSlot>();
  fresh->version = texture.version();
  fresh->texture = Paint(texture);
  texture.SetBackendData(fresh);
  return fresh->texture;
}

}  // namespace hs
