#pragma once
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/audio/AudioBackend.h"

namespace hs {

// Sound through OpenAL. The engine works out each voice's gain (docs/engine.md: Sound), so OpenAL's own distance
// model is off and positions only pan. Each clip is one mono 16-bit buffer.
class OpenAlBackend final : public AudioBackend {
 public:
  // Null with *error set (one line) when no device or no context can be had.
  static std::unique_ptr<OpenAlBackend> Open(std::string* error);
  ~OpenAlBackend() override;

  void UploadClip(const std::shared_ptr<const AudioClip>& clip) override;
  VoiceId OpenVoice() override;
  void CloseVoice(VoiceId voice) override;
  void Start(VoiceId voice, const std::shared_ptr<const AudioClip>& clip, float offsetSeconds, bool loop) override;
  void Stop(VoiceId voice) override;
  void SetPaused(VoiceId voice, bool paused) override;
  void SetLoop(VoiceId voice, bool loop) override;
  void SetGain(VoiceId voice, float gain) override;
  void SetPitch(VoiceId voice, float pitch) override;
  void SetPosition(VoiceId voice, Vector3 position, float spatialBlend) override;
  void SetListener(Vector3 position, Quaternion rotation) override;
  void EndFrame() override;

  const std::string& deviceName() const { return deviceName_; }

 private:
  struct Buffer {
    unsigned id = 0;
    std::weak_ptr<const AudioClip> clip;
  };
  struct Voice {
    unsigned source = 0;  // 0 when OpenAL ran out of sources: the voice stays silent
    uint64_t clip = 0;
  };

  OpenAlBackend() = default;
  Voice* Find(VoiceId voice);
  void FreeUnusedBuffers();

  void* device_ = nullptr;
  void* context_ = nullptr;
  std::string deviceName_;
  std::unordered_map<uint64_t, Buffer> buffers_;
  std::unordered_map<VoiceId, Voice> voices_;
  VoiceId lastVoice_ = 0;
  int framesSinceSweep_ = 0;
};

}  // namespace hs
