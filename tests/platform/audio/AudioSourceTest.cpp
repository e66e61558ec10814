// Sources (docs/engine.md: Sound): play, restart, end, loop, pause, mute, clip changes, pitch, one-shots, enabling;
// what the listener hears (docs/engine.md: Sound); what the backend is told; real time under a stopped game clock.
#include "platform/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSystem.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Time.h"

namespace hs {
namespace {

// Writes down what the engine asks of it.
class RecordingBackend final : public AudioBackend {
 public:
  // Not owned. The vector must outlive this backend, which is why the fixture holds it and
  // uninstalls the backend in TearDown, before its members are destroyed.
  std::vector<std::string>* log;
  explicit RecordingBackend(std::vector<std::string>* l) : log(l) {}
  void UploadClip(const std::shared_ptr<const AudioClip>& c) override { Note("upload " + c->name()); }
  // Ids count up from 1 in each backend, so the first voice appears as "open" and then as 1 in the
  // later notes.
  VoiceId OpenVoice() override {
    Note("open");
    return ++last_;
  }
  void CloseVoice(VoiceId v) override { Note("close " + std::to_string(v)); }
  void Start(VoiceId v, const std::shared_ptr<const AudioClip>& c, float, bool loop) override {
    Note("start " + std::to_string(v) + " " + c->name() + (loop ? " loop" : ""));
  }
  void Stop(VoiceId v) override { Note("stop " + std::to_string(v)); }
  void SetPaused(VoiceId v, bool p) override { Note(std::string(p ? "pause " : "resume ") + std::to_string(v)); }
  // Left unrecorded, as are pitch, position and listener calls, so the exact call lists in the
  // tests hold just the notes written by the other methods.
  void SetLoop(VoiceId, bool) override {}
  void SetGain(VoiceId v, float g) override { Note("gain " + std::to_string(v) + " " + Value::Number(g).ToString()); }
  void SetPitch(VoiceId, float) override {}
  void SetPosition(VoiceId, Vector3, float) override {}
  void SetListener(Vector3, Quaternion) override {}

 private:
  void Note(const std::string& s) { log->push_back(s); }
  VoiceId last_ = 0;
};

class AudioSourceTest : public ::testing::Test {
 protected:
  // The backend goes in before any source exists, so the source works with the recorder from its
  // start. Clearing the calls last drops whatever the setup caused, and each test begins with an
  // empty list.
  void SetUp() override {
    Log::Clear();
    Log::SetEcho(false);
    AudioBackend::Install(std::make_unique<RecordingBackend>(&calls));
    listener = GameObject::Create("Camera")->AddComponent<AudioListener>();
    source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
    source->SetClip(second);
    calls.clear();
  }
  // Objects go first, while the recorder can still take their closing calls, and the backend after
  // them. Listener and mixer settings are global rather than part of an object, so they are reset
  // separately or they would leak into the next test.
  void TearDown() override {
    Engine::Shutdown();
    AudioBackend::Install(nullptr);
    AudioListener::ResetGlobals();
    AudioMixer::Reset();
    Log::SetEcho(true);
  }
  static std::shared_ptr<AudioClip> Clip(const std::string& name, float seconds) {
    return AudioClip::Synth(name, SynthKind::Tone, seconds, 100, 0, 1000);
  }

  std::vector<std::string> calls;
  std::vector<std::string> fresh;  // a second backend's calls; lives as long as the fixture
  // One second long, which the step lengths in the tests rely on: steps adding up to more than 1
  // at normal pitch reach its end.
  std::shared_ptr<AudioClip> second = Clip("second", 1);
  AudioListener* listener = nullptr;
  AudioSource* source = nullptr;
};

// The first run reaches 0.5 + 0.6 = 1.1 s, past the one-second end, so it stops and the time
// returns to 0. Looping, 0.75 + 0.5 = 1.25 s wraps to 0.25.
TEST_F(AudioSourceTest, PlaysUntilTheClipEndsOrLoopsRoundIt) {
  source->Play();
  AudioSystem::Step(0.5f);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_FLOAT_EQ(source->time(), 0.5f);
  AudioSystem::Step(0.6f);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(source->time(), 0);

  source->SetLoop(true);
  source->Play();
  AudioSystem::Step(0.75f);
  AudioSystem::Step(0.5f);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NEAR(source->time(), 0.25f, 1e-5f);
}

TEST_F(AudioSourceTest, PlayRestartsFromTheBeginning) {
  source->Play();
  AudioSystem::Step(0.7f);
  source->Play();
  EXPECT_EQ(source->time(), 0);
  AudioSystem::Step(0.7f);
  EXPECT_TRUE(source->isPlaying()) << "1.4 s after the first Play, 0.7 s after the second";
}

TEST_F(AudioSourceTest, PauseHoldsThePositionAndIsNotPlaying) {
  source->Play();
  AudioSystem::Step(0.25f);
  source->Pause();
  EXPECT_FALSE(source->isPlaying());
  // Five times the length of the clip, so a paused source that still advanced would have ended.
  AudioSystem::Step(5);
  EXPECT_FLOAT_EQ(source->time(), 0.25f);
  source->UnPause();
  EXPECT_TRUE(source->isPlaying());
  AudioSystem::Step(0.5f);
  EXPECT_FLOAT_EQ(source->time(), 0.75f);
}

TEST_F(AudioSourceTest, MuteSilencesButKeepsPlaying) {
  source->SetVolume(0.6f);
  source->Play();
  source->SetMute(true);
  // The heard gain is read after a step here and after unmuting, since the step is what mixes the
  // new setting in.
  AudioSystem::Step(0.5f);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(source->heardGain(), 0);
  source->SetMute(false);
  AudioSystem::Step(0.1f);
  EXPECT_FLOAT_EQ(source->heardGain(), 0.6f);
}

// Source and group volumes multiply: 0.6 * 0.5 = 0.3, while Effects at 0 has no influence on a
// Music source. Setting 7 is kept as 1, giving 0.6 again. Moving the playing source to Effects
// then silences it at the next step.
TEST_F(AudioSourceTest, TheGroupsVolumeScalesOnlyItsOwnSources) {
  source->SetVolume(0.6f);
  source->SetGroup(AudioGroup::Music);
  source->Play();
  AudioMixer::SetVolume(AudioGroup::Effects, 0);
  AudioMixer::SetVolume(AudioGroup::Music, 0.5f);
  AudioSystem::Step(0.1f);
  EXPECT_FLOAT_EQ(source->heardGain(), 0.3f);
  AudioMixer::SetVolume(AudioGroup::Music, 7);
  AudioSystem::Step(0.1f);
  EXPECT_FLOAT_EQ(source->heardGain(), 0.6f) << "a volume is kept within 0 and 1";
  source->SetGroup(AudioGroup::Effects);
  AudioSystem::Step(0.1f);
  EXPECT_EQ(source->heardGain(), 0);
  EXPECT_TRUE(AudioBackend::HasDevice());
}

TEST_F(AudioSourceTest, ANewClipStopsTheOldOneAndStartsNothing) {
  source->Play();
  source->SetClip(second);  // the same clip: nothing changes
  EXPECT_TRUE(source->isPlaying());
  source->SetClip(Clip("other", 2));
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(source->clip()->name(), "other");
}

// At pitch 2 a step of 0.4 s moves 0.8 s through the clip, and another 0.2 s would bring it to
// 1.2, past the end. Pitch has an upper limit of 3 and volume one of 1; larger values are cut to
// the limit, not refused.
TEST_F(AudioSourceTest, PitchScalesThePlaybackRate) {
  source->SetPitch(2);
  source->Play();
  AudioSystem::Step(0.4f);
  EXPECT_FLOAT_EQ(source->time(), 0.8f);
  AudioSystem::Step(0.2f);
  EXPECT_FALSE(source->isPlaying());
  source->SetPitch(9);
  EXPECT_EQ(source->pitch(), 3);
  source->SetVolume(1.5f);
  EXPECT_EQ(source->volume(), 1);
}

// isPlaying speaks for the main clip alone, so one-shots are counted apart. The click lasts 0.1 s:
// it is alive at 0.05 and gone at 0.11. Stop ends the main clip and the one-shots together.
TEST_F(AudioSourceTest, OneShotsPlayBesideTheClipAndEndWithTheirOwn) {
  source->PlayOneShot(Clip("click", 0.1f), 0.5f);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(source->oneShotCount(), 1);
  AudioSystem::Step(0.05f);
  EXPECT_EQ(source->oneShotCount(), 1);
  AudioSystem::Step(0.06f);
  EXPECT_EQ(source->oneShotCount(), 0);
  source->Play();
  source->PlayOneShot(Clip("click", 0.1f));
  source->Stop();
  EXPECT_EQ(source->oneShotCount(), 0);
}

// With no length there is nothing to wrap round, so the loop flag must not keep such a clip alive.
TEST_F(AudioSourceTest, AnEmptyClipEndsAtOnceEvenWhenLooping) {
  source->SetClip(Clip("empty", 0));
  source->SetLoop(true);
  source->Play();
  AudioSystem::Step(0.02f);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, DisablingStopsAndEnablingPlaysOnAwakeAgain) {
  source->Play();
  source->gameObject()->SetActive(false);
  EXPECT_FALSE(source->isPlaying());
  // Play on an inactive object does nothing but log. The sound heard after reactivation therefore
  // comes from playOnAwake, which is on without the test setting it.
  source->Play();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_NE(Log::Joined().find("ignored"), std::string::npos);
  source->gameObject()->SetActive(true);
  EXPECT_TRUE(source->isPlaying()) << "playOnAwake";
  // With playOnAwake off, switching the component off and on again leaves the source silent.
  source->SetPlayOnAwake(false);
  source->SetEnabled(false);
  source->SetEnabled(true);
  EXPECT_FALSE(source->isPlaying());
}

// The camera is left where it was created and the speaker moves along z, so z is the distance.
// With a range of 0 to 150, a distance of 30 gives 0.8, and a listener volume of 0.5 makes that
// 0.4.
TEST_F(AudioSourceTest, TheListenerHearsByDistanceAndVolume) {
  source->SetSpatialBlend(1);
  source->SetMinDistance(0);
  source->SetMaxDistance(150);
  source->SetLoop(true);
  source->Play();
  const struct {
    float distance, listenerVolume, gain;
  } cases[] = {{0, 1, 1}, {75, 1, 0.5f}, {150, 1, 0}, {300, 1, 0}, {75, 0, 0}, {30, 0.5f, 0.4f}};
  for (const auto& c : cases) {
    source->transform()->SetPosition(Vector3(0, 0, c.distance));
    AudioListener::SetVolume(c.listenerVolume);
    AudioSystem::Step(0.01f);
    EXPECT_NEAR(source->heardGain(), c.gain, 1e-5f) << c.distance << " at " << c.listenerVolume;
  }
  // Back to full volume, so that the pause alone accounts for the silence. The source still counts
  // as playing.
  AudioListener::SetVolume(1);
  AudioListener::SetPause(true);
  AudioSystem::Step(0.01f);
  EXPECT_EQ(source->heardGain(), 0);
  EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioSourceTest, WithoutAListenerEverythingIsSilentAndSaidOnce) {
  // A disabled listener counts as none. Five steps follow, but the log gets a single line.
  listener->SetEnabled(false);
  source->SetLoop(true);
  source->Play();
  for (int i = 0; i < 5; ++i) AudioSystem::Step(0.01f);
  EXPECT_EQ(source->heardGain(), 0);
  EXPECT_EQ(Log::Lines().size(), 1u);
  EXPECT_NE(Log::Joined().find("no AudioListener"), std::string::npos);
}

TEST_F(AudioSourceTest, TheBackendGetsTheGainBeforeTheSoundStartsAndEachClipOnce) {
  source->SetVolume(0.5f);
  source->Play();
  // The second Play reuses the uploaded clip, the open voice and the gain already sent, so it adds
  // only a start. Gain comes before the first start, or the sound could begin at the wrong
  // loudness.
  source->Play();
  EXPECT_EQ(calls,
            (std::vector<std::string>{"upload second", "open", "gain 1 0.5", "start 1 second", "start 1 second"}));
  calls.clear();
  Object::Destroy(source->gameObject());
  // The calls are compared after a frame has run, so the destruction has been carried out by then.
  // The voice is stopped before it is closed.
  Engine::Frame(0.01f);
  EXPECT_EQ(calls, (std::vector<std::string>{"stop 1", "close 1"}));
}

TEST_F(AudioSourceTest, ANewBackendGetsNewVoicesAndUploads) {
  source->Play();
  // The source still holds a voice from the replaced backend. That id means nothing to the new
  // one, so the next Play has to upload and open again.
  AudioBackend::Install(std::make_unique<RecordingBackend>(&fresh));
  source->Play();
  ASSERT_FALSE(fresh.empty());
  EXPECT_EQ(fresh.front(), "upload second");
  EXPECT_EQ(fresh[1], "open");
}

TEST_F(AudioSourceTest, PlaybackFollowsRealTimeWhenTheGameClockIsStopped) {
  AudioSystem system;
  Engine::AddSystem(&system);
  source->Play();
  Time::SetTimeScale(0);
  // Five frames of 0.25 s make 1.25 s of real time, enough to end the one-second clip though game
  // time stands still.
  for (int i = 0; i < 5; ++i) Engine::Frame(0.25f);
  EXPECT_FALSE(source->isPlaying());
  // The system lives on this test's stack, so the engine must let go of it before the test
  // returns.
  Engine::RemoveSystem(&system);
  Time::SetTimeScale(1);
}

TEST_F(AudioSourceTest, ScenarioFieldsAreRegistered) {
  const TypeInfo* info = Registry::Find("AudioSource");
  ASSERT_NE(info, nullptr);
  for (const char* f : {"volume", "pitch", "loop", "mute", "isPlaying", "enabled", "clip"})
    EXPECT_NE(info->FindField(f), nullptr) << f;
  std::string err;
  ASSERT_TRUE(info->FindField("volume")->set(source, Value::Text("0.7"), &err));
  EXPECT_FLOAT_EQ(source->volume(), 0.7f);
  EXPECT_EQ(info->FindField("isPlaying")->set, nullptr) << "read-only";
  const TypeInfo* l = Registry::Find("AudioListener");
  ASSERT_NE(l, nullptr);
  AudioListener::SetVolume(0);
  // The listener volume is global, so its field is read without an instance.
  EXPECT_EQ(l->FindField("volume")->get(nullptr).ToString(), "0");
}

}  // namespace
}  // namespace hs
