/*
 * Builds the game's sound table from synthesised clips, plays its entries by name, and runs the
 * settings panel's sound and handedness switches. Awake gives each entry in `sounds` an audio
 * source of its own, and the play, stop and query calls reach that source through a lookup by
 * name. Start then loads the stored switches, shows them on the buttons and moves the manager to
 * the persistent scene. A click on a switch flips the field, saves it and refreshes the icons; for
 * sound it also raises an event, and this code itself mutes nothing.
 */
#include "audio/AudioManager.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSynth.h"
#include "platform/audio/AudioSynthCache.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/Time.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"

namespace hs::game {

namespace {

// Equal-tempered pitches (Hz) for the tunes.
constexpr float kC4 = 261.63f, kD4 = 293.66f, kE4 = 329.63f, kG4 = 392.00f, kA4 = 440.00f;
constexpr float kC5 = 523.25f, kE5 = 659.25f, kG5 = 783.99f, kA3 = 220.00f;

// A tune of equal-length notes, each a whole number of sine cycles so that the joins and the
// loop point do not click.
std::shared_ptr<AudioClip> Tune(const std::string& name, std::initializer_list<float> notes, float noteSeconds) {
  // The notes are joined end to end, so the eight notes of 0.3 s in bgMusic loop after about 2.4
  // s. The samples are copied out of the cache's buffer, which stays unchanged for the next tune
  // that asks for the same note.
  std::vector<float> samples;
  for (float pitch : notes) {
    const auto note = AudioSynthCache::Samples(
        {SynthKind::Tone, noteSeconds, pitch, 0, AudioClip::kDefaultSampleRate, AudioSynth::SeedOf(name)});
    samples.insert(samples.end(), note->begin(), note->end());
  }
  return AudioClip::Create(name, std::move(samples));
}

// The entry's `source` is left unset here; Awake fills it in.
Sound Entry(const std::string& name, std::shared_ptr<AudioClip> clip, float volume, bool loop) {
  Sound s;
  s.name = name;
  s.clip = std::move(clip);
  s.volume = volume;
  s.loop = loop;
  return s;
}

// LoadSettings stores a default for a missing key before it calls this, so the answer never rests
// on what the store returns for an absent one.
bool IsOn(const std::string& key) { return Prefs::GetInt(key) != 0; }

void StoreFlag(const std::string& key, bool on) {
  Prefs::SetInt(key, on ? 1 : 0);
  // Settings must survive a restart, and the store writes to disk only on Save.
  Prefs::Save();
}

}  // namespace

// The names are the lookup keys and must match exactly: CloseAudioPanel, for one, asks for
// "menuBackgroundSound" and "bgMusic". The last argument does double duty, since Awake also picks
// the music or effects group by it.
std::vector<Sound> AudioManager::DefaultSounds() {
  return {
      Entry("bgMusic", Tune("bgMusic", {kC4, kE4, kG4, kE4, kA4, kG4, kE4, kD4}, 0.3f), 0.6f, true),
      Entry("menuBackgroundSound", Tune("menuBackgroundSound", {kA3, kC4, kE4, kC4, kD4, kG4, kE4, kC4}, 0.5f), 0.6f,
            true),
      Entry("chaseSound", AudioClip::Synth("chaseSound", SynthKind::Siren, 2.0f, 600, 900), 1.0f, true),
      Entry("victorySound", Tune("victorySound", {kC5, kE5, kG5}, 0.25f), 1.0f, false),
      Entry("loseSound", AudioClip::Synth("loseSound", SynthKind::Chirp, 1.5f, 440, 220), 1.0f, false),
      Entry("missionStart", AudioClip::Synth("missionStart", SynthKind::Chirp, 0.4f, 500, 1000), 1.0f, false),
      Entry("missionFinished", Tune("missionFinished", {kG4, kC5, kE5}, 0.2f), 1.0f, false),
      Entry("bikeHorn", AudioClip::Synth("bikeHorn", SynthKind::EngineHum, 0.5f, 350), 1.0f, false),
      Entry("hoverSound", AudioClip::Synth("hoverSound", SynthKind::Click, 0.05f, 2000), 0.4f, false),
      Entry("clickSound", AudioClip::Synth("clickSound", SynthKind::Click, 0.08f, 1200), 0.8f, false),
      // Two falling beeps when the ride leaves the road or turns against a one-way street.
      Entry("ruleWarning", Tune("ruleWarning", {kE5, kC5}, 0.14f), 0.9f, false),
  };
}

// Doubling a pitch raises it an octave: kC5 * 2 is 1046.5 Hz.
std::vector<std::shared_ptr<AudioClip>> AudioManager::DefaultVictoryClips() {
  return {
      Tune("victoryJingle1", {kC5, kE5, kG5, kC5 * 2}, 0.2f),
      Tune("victoryJingle2", {kG4, kC5, kE5, kG5}, 0.25f),
      Tune("victoryJingle3", {kE5, kG5, kC5 * 2, kG5, kC5 * 2}, 0.15f),
  };
}

void AudioManager::Awake() {
  // One manager at a time: the newest takes over, because its panel and button references
  // belong to the scene just loaded while an earlier survivor's point into unloaded scenes.
  for (AudioManager* other : FindObjectsOfType<AudioManager>(true))
    if (other != this && other->gameObject()->scene() == SceneManager::persistentScene())
      Object::Destroy(other->gameObject());
  // Set before Start runs, so Active can already return this manager while the replaced one is
  // still waiting to be destroyed.
  newest_ = this;
  // The table must be filled by now: an entry added later gets no source, and playing it does
  // nothing.
  for (Sound& s : sounds) {
    auto* source = gameObject()->AddComponent<AudioSource>();
    source->SetPlayOnAwake(false);
    source->SetClip(s.clip);
    source->SetLoop(s.loop);
    source->SetVolume(s.volume);
    // The looping entries are the music (the chase music too); the rest are effects.
    source->SetGroup(s.loop ? AudioGroup::Music : AudioGroup::Effects);
    s.source = source;
  }
}

// LoadSettings has to come before the two button methods, which show the fields it reads.
void AudioManager::Start() {
  AudioPanel->SetActive(false);
  LoadSettings();
  ButtonInitialization();
  ControllerButtonInitializer();
  // The whole root goes along, so the manager should sit on a root object of its own.
  SceneManager::DontDestroyOnLoad(transform()->root()->gameObject());
}

// With nothing stored yet, sound starts on and the left hand off; the stored 0 overrides the
// field's initial true.
void AudioManager::LoadSettings() {
  if (!Prefs::HasKey(kSoundKey)) Prefs::SetInt(kSoundKey, 1);
  if (!Prefs::HasKey(kLeftHandKey)) Prefs::SetInt(kLeftHandKey, 0);
  isSoundOn = IsOn(kSoundKey);
  isLeftHandeOn = IsOn(kLeftHandKey);
}

// The event is raised even when the setting has not changed, so listeners that subscribed before
// Start learn the stored value.
void AudioManager::ButtonInitialization() {
  if (isSoundOn) {
    OnSoundEnabled.Raise(this, EventArgs::Empty);
  } else {
    OnSoundDisabled.Raise(this, EventArgs::Empty);
  }
  SetButtonIcon(soundButton, isSoundOn);
}

// One flag drives both buttons, so exactly one of them shows the on icon.
void AudioManager::ControllerButtonInitializer() {
  SetButtonIcon(leftHandeButton, isLeftHandeOn);
  SetButtonIcon(rightHandeButton, !isLeftHandeOn);
}

void AudioManager::SetButtonIcon(Button* button, bool on) { button->image()->SetSprite(on ? onIcon : offIcon); }

// With duplicate names the first entry wins. The pointer leads into `sounds` and is valid only
// until that vector is resized.
Sound* AudioManager::Find(const std::string& name) {
  for (Sound& s : sounds)
    if (s.name == name) return &s;
  Log::Warning("No sound named \"" + name + "\" in the sound table");
  return nullptr;
}

AudioSource* AudioManager::SourceOf(const std::string& name) {
  Sound* s = Find(name);
  // Entries get their sources when the manager is created; a menu enabled earlier in the same
  // scene load finds none yet and stays silent.
  return s ? s->source.get() : nullptr;
}

// Being the newest is not enough: a manager about to be destroyed, or on an inactive object, is
// passed over for the search.
AudioManager* AudioManager::Active() {
  AudioManager* newest = newest_.get();
  if (newest && !newest->gameObject()->isDestroyPending() && newest->gameObject()->activeInHierarchy()) return newest;
  return FindObjectOfType<AudioManager>();
}

// Inactive managers count too, and an unknown name gives null without the warning that Find logs.
const Sound* AudioManager::LiveSound(const std::string& name) {
  for (Scene* scene : SceneManager::loadedScenes())
    for (AudioManager* manager : scene->FindObjectsOfType<AudioManager>(true))
      for (const Sound& s : manager->sounds)
        if (s.name == name) return &s;
  return nullptr;
}

// A sound that is still playing is not restarted, so repeated calls neither stack nor stutter.
void AudioManager::PlaySound(const std::string& name) {
  AudioSource* source = SourceOf(name);
  if (!source || source->isPlaying()) return;
  source->Play();
}

void AudioManager::PlaySound(const std::string& name, float volume) {
  AudioSource* source = SourceOf(name);
  if (!source || source->isPlaying()) return;
  // The volume stays on the source: after a start at 0.3, a later PlaySound without a volume also
  // plays at 0.3, not at the table's value.
  source->SetVolume(volume);
  source->Play();
}

// The check for a playing source comes first, so a jingle's clip is never swapped halfway through.
// With no victory clips the source keeps the clip it has.
void AudioManager::PlayVictorySound(const std::string& name) {
  AudioSource* source = SourceOf(name);
  if (!source || source->isPlaying()) return;
  // Every victory clip can be drawn.
  if (!victoryAudioClip.empty()) {
    const int n = static_cast<int>(victoryAudioClip.size());
    source->SetClip(victoryAudioClip[Random::Range(0, n)]);
  }
  source->Play();
}

void AudioManager::StopSound(const std::string& name) {
  AudioSource* source = SourceOf(name);
  if (!source || !source->isPlaying()) return;
  source->Stop();
}

bool AudioManager::IsPlaying(const std::string& name) {
  AudioSource* source = SourceOf(name);
  return source && source->isPlaying();
}

// The new value is stored before the event goes out, so a listener that reads the preference sees
// the new setting.
void AudioManager::SoundClickButton() {
  isSoundOn = !isSoundOn;
  StoreFlag(kSoundKey, isSoundOn);
  ButtonInitialization();
}

void AudioManager::ControllerClickButton() {
  isLeftHandeOn = !isLeftHandeOn;
  StoreFlag(kLeftHandKey, isLeftHandeOn);
  ControllerButtonInitializer();
}

// With the menu still open its music plays on; otherwise the game music takes over. The time scale
// becomes 1 in both cases, whatever it was before.
void AudioManager::CloseAudioPanel() {
  AudioPanel->SetActive(false);
  if (!menuPanel->activeInHierarchy()) {
    StopSound("menuBackgroundSound");
    PlaySound("bgMusic");
  }
  settingsButton->SetActive(true);
  Time::SetTimeScale(1);
}

void AudioManager::Describe(TypeBuilder<AudioManager>& b) {
  using A = AudioManager;
  b.EventField("OnSoundEnabled", OnSoundEnabled);
  b.EventField("OnSoundDisabled", OnSoundDisabled);
  b.Field("sounds", &A::sounds);
  b.Field("victoryAudioClip", &A::victoryAudioClip);
  b.Field("isSoundOn", &A::isSoundOn);
  b.Field("isLeftHandeOn", &A::isLeftHandeOn);
  b.Field("soundButton", &A::soundButton);
  b.Field("leftHandeButton", &A::leftHandeButton);
  b.Field("rightHandeButton", &A::rightHandeButton);
  b.Field("onIcon", &A::onIcon);
  b.Field("offIcon", &A::offIcon);
  b.Field("AudioPanel", &A::AudioPanel);
  b.Field("menuPanel", &A::menuPanel);
  b.Field("settingsButton", &A::settingsButton);
  // Both overloads go under one name; the casts are needed because the address of an overloaded
  // method is ambiguous without a target type.
  b.Op("PlaySound", static_cast<void (A::*)(const std::string&)>(&A::PlaySound));
  b.Op("PlaySound", static_cast<void (A::*)(const std::string&, float)>(&A::PlaySound));
  b.Op("PlayVictorySound", &A::PlayVictorySound);
  b.Op("StopSound", &A::StopSound);
  b.Op("IsPlaying", &A::IsPlaying);
  b.Op("SoundClickButton", &A::SoundClickButton);
  b.Op("ControllerClickButton", &A::ControllerClickButton);
  b.Op("CloseAudioPanel", &A::CloseAudioPanel);
}

HS_REGISTER(AudioManager);

}  // namespace hs::game
