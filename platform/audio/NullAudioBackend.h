#pragma once
#include "platform/audio/AudioBackend.h"

namespace hs {

// Plays nothing; hands out voice ids so sources behave exactly as with a device.
class NullAudioBackend final : public AudioBackend {
 public:
  void UploadClip(const std::shared_ptr<const AudioClip>&) override {}
  VoiceId OpenVoice() override { return ++lastVoice_; }
  void CloseVoice(VoiceId) override {}
  void Start(VoiceId, const std::shared_ptr<const AudioClip>&, float, bool) override {}
  void Stop(VoiceId) override {}
  void SetPaused(VoiceId, bool) override {}
  void SetLoop(VoiceId, bool) override {}
  void SetGain(VoiceId, float) override {}
  void SetPitch(VoiceId, float) override {}
  void SetPosition(VoiceId, Vector3, float) override {}
  void SetListener(Vector3, Quaternion) override {}

 private:
  VoiceId lastVoice_ = 0;
};

}  // namespace hs
