#pragma once
#include <memory>
#include <string>
#include <vector>

#include "audio/Sound.h"
#include "base/GameNamespace.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/EventArgs.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Registry.h"

namespace hs {
class Button;
class Sprite;
}  // namespace hs

namespace hs::game {

// The named sound table (music, jingles, clicks, horn, chase music) and the audio settings
// panel: the sound switch and the handedness switch, both kept in the preference store.
class AudioManager : public Behaviour {
  HS_COMPONENT(AudioManager)

 public:
  static inline const std::string kSoundKey = "isSoundEnabled";
  static inline const std::string kLeftHandKey = "isLeftHandeEnable";

  // Raised whenever the sound setting is applied; the sender is the manager.
  static inline Event<void(Object*, const EventArgs&)> OnSoundEnabled;
  static inline Event<void(Object*, const EventArgs&)> OnSoundDisabled;

  std::vector<Sound> sounds;
  std::vector<std::shared_ptr<AudioClip>> victoryAudioClip;
  bool isSoundOn = true;
  bool isLeftHandeOn = true;
  Ref<Button> soundButton;
  Ref<Button> leftHandeButton;
  Ref<Button> rightHandeButton;
  std::shared_ptr<Sprite> onIcon;
  std::shared_ptr<Sprite> offIcon;
  Ref<GameObject> AudioPanel;
  Ref<GameObject> menuPanel;
  Ref<GameObject> settingsButton;

  // The game's sound table with synthesised clips, for scenes to put in `sounds`.
  static std::vector<Sound> DefaultSounds();
  // The synthesised victory jingles, for `victoryAudioClip`.
  static std::vector<std::shared_ptr<AudioClip>> DefaultVictoryClips();

  void Awake() override;
  void Start() override;

  void PlaySound(const std::string& name);
  // The volume is applied only when the sound is started; a playing sound keeps its volume.
  void PlaySound(const std::string& name, float volume);
  void PlayVictorySound(const std::string& name);
  void StopSound(const std::string& name);
  // True while the named entry's source plays.
  bool IsPlaying(const std::string& name);
  // The manager in charge: the newest one while its object is active, else the first active one
  // in the loaded scenes (a search, which the game never needs); null when none.
  static AudioManager* Active();
  // The first entry of that name among the live managers, for test tools; null when none.
  static const Sound* LiveSound(const std::string& name);

  // Settings panel buttons.
  void SoundClickButton();
  void ControllerClickButton();
  void CloseAudioPanel();

  static void Describe(TypeBuilder<AudioManager>& b);

 private:
  Sound* Find(const std::string& name);
  AudioSource* SourceOf(const std::string& name);
  void LoadSettings();
  void ButtonInitialization();
  void ControllerButtonInitializer();
  void SetButtonIcon(Button* button, bool on);

  static inline Ref<AudioManager> newest_;
};

}  // namespace hs::game
