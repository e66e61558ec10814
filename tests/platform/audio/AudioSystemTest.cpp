// The audio step walks the enabled sources in place: sources that a backend call disables,
// destroys or enables on the way neither break the walk nor get stepped twice or too early.
#include "platform/audio/AudioSystem.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"

namespace hs {
namespace {

// Runs `onPosition` at the first position it is given after being armed: inside the step,
// while the first source of the walk is mixed.
class HookBackend final : public AudioBackend {
 public:
  std::function<void()> onPosition;

  void UploadClip(const std::shared_ptr<const AudioClip>&) override {}
  VoiceId OpenVoice() override { return ++last_; }
  void CloseVoice(VoiceId) override {}
  void Start(VoiceId, const std::shared_ptr<const AudioClip>&, float, bool) override {}
  void Stop(VoiceId) override {}
  void SetPaused(VoiceId, bool) override {}
  void SetLoop(VoiceId, bool) override {}
  void SetGain(VoiceId, float) override {}
  void SetPitch(VoiceId, float) override {}
  void SetPosition(VoiceId, Vector3, float) override {
    if (!onPosition) return;
    auto run = std::move(onPosition);
    onPosition = nullptr;
    run();
  }
  void SetListener(Vector3, Quaternion) override {}

 private:
  VoiceId last_ = 0;
};

class AudioSystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    auto installed = std::make_unique<HookBackend>();
    backend = installed.get();
    AudioBackend::Install(std::move(installed));
  }
  void TearDown() override {
    Engine::Shutdown();
    AudioBackend::Install(nullptr);
    AudioListener::ResetGlobals();
    Log::SetEcho(true);
  }
  // A looping positional source, playing.
  static AudioSource* Playing() {
    auto* s = GameObject::Create("Speaker")->AddComponent<AudioSource>();
    s->SetLoop(true);
    s->SetSpatialBlend(1);
    s->SetClip(AudioClip::Synth("hum", SynthKind::Tone, 10, 100, 0, 1000));
    s->Play();
    return s;
  }

  HookBackend* backend = nullptr;
};

TEST_F(AudioSystemTest, SourcesChangedDuringAStepAreSkippedOrWaitForTheNext) {
  struct Case {
    const char* name;
    std::function<void(AudioSource** sources, AudioSource** added)> change;
    float secondTime;  // of the second source after the step
  };
  const std::vector<Case> cases = {
      {"the next one disabled", [](AudioSource** s, AudioSource**) { s[1]->SetEnabled(false); }, 0},
      {"the next one's object deactivated",
       [](AudioSource** s, AudioSource**) { s[1]->gameObject()->SetActive(false); }, 0},
      {"itself disabled", [](AudioSource** s, AudioSource**) { s[0]->SetEnabled(false); }, 0.5f},
      {"a new one enabled", [](AudioSource**, AudioSource** added) { *added = Playing(); }, 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::Shutdown();
    GameObject::Create("Camera")->AddComponent<AudioListener>();
    AudioSource* sources[3] = {Playing(), Playing(), Playing()};
    AudioSource* added = nullptr;
    backend->onPosition = [&] { c.change(sources, &added); };
    AudioSystem::Step(0.5f);
    EXPECT_FLOAT_EQ(sources[1]->time(), c.secondTime);
    EXPECT_FLOAT_EQ(sources[2]->time(), 0.5f) << "the walk went on";
    AudioSystem::Step(0.5f);
    EXPECT_FLOAT_EQ(sources[2]->time(), 1.f) << "stepped once a step";
    if (added) {
      EXPECT_FLOAT_EQ(added->time(), 0.5f) << "a source added on the way waits for the next step";
    }
  }
}

}  // namespace
}  // namespace hs
