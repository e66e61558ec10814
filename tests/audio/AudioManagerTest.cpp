/*
 * Runs the sound manager, its stored settings, the camera's listener and the menu and button
 * sounds in a small scene put together in code. Each test starts with a load, which runs Build and
 * points the fixture's members at the new objects. The tests then call the manager's methods
 * directly and read the outcome from Prefs, the global listener volume, the button icons and the
 * live audio sources. Prefs and the listener volume belong to no scene, so they carry over a
 * second load within a test, which is how a restart is played through.
 */
#include "audio/AudioManager.h"

#include <set>

#include "audio/CameraAudioHandler.h"
#include "audio/MenuSoundController.h"
#include "audio/btnFX.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/runtime/Random.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "tests/support/SceneFixture.h"

namespace hs::game::test {
namespace {

class AudioTest : public hs::test::SceneFixture {
 protected:
  // These point into the scene built last. Build overwrites them on each load, so a test that
  // compares old with new must save the old pointer first.
  AudioManager* manager = nullptr;
  CameraAudioHandler* listener = nullptr;
  GameObject* menu = nullptr;
  btnFX* fx = nullptr;

  void SetUp() override {
    SceneFixture::SetUp();
    // The builder is registered under a name and runs again whenever "Sounds" is loaded, also when
    // a test goes through SceneManager::LoadScene.
    Register("Sounds", [this](Scene&) { Build(); });
  }
  // A muted listener or a saved setting would otherwise reach the next test, and the first-launch
  // test needs a store without any settings.
  void ResetOutside() override {
    Prefs::DeleteAll();
    AudioListener::ResetGlobals();
  }

  void Load() { SceneFixture::Load("Sounds"); }

  static Button* ButtonObj(const std::string& name, GameObject* parent) {
    GameObject* g = GameObject::Create(name, parent->transform());
    g->AddComponent<Image>();
    return g->AddComponent<Button>();
  }

  // The menu object carries the controller that swaps the music, and the settings button carries
  // the hover and click sounds, so both act on the manager without further wiring.
  void Build() {
    manager = GameObject::Create("SoundManager")->AddComponent<AudioManager>();
    manager->sounds = AudioManager::DefaultSounds();
    manager->victoryAudioClip = AudioManager::DefaultVictoryClips();
    manager->onIcon = Sprite::Create("On");
    manager->offIcon = Sprite::Create("Off");
    GameObject* panel = GameObject::Create("AudioPanel");
    manager->soundButton = ButtonObj("Sound", panel);
    manager->leftHandeButton = ButtonObj("Left", panel);
    manager->rightHandeButton = ButtonObj("Right", panel);
    manager->AudioPanel = panel;
    menu = GameObject::Create("MenuPanel");
    menu->AddComponent<MenuSoundController>();
    manager->menuPanel = menu;
    manager->settingsButton = GameObject::Create("SettingsButton");
    listener = GameObject::Create("Camera")->AddComponent<CameraAudioHandler>();
    fx = manager->settingsButton->AddComponent<btnFX>();
  }

  // Looks the sound up afresh on each call, so after a reload it gives the new manager's source.
  // The name must exist, as the result is used unchecked.
  AudioSource* Source(const std::string& name) { return AudioManager::LiveSound(name)->source.get(); }
  std::string Icon(const Ref<Button>& b) { return b->image()->spriteName(); }
};

TEST_F(AudioTest, DefaultTableHasEveryNamedSoundWithItsOwnSource) {
  Load();
  struct Expected {
    const char* name;
    bool loop;
  };
  const Expected table[] = {{"bgMusic", true},          {"menuBackgroundSound", true}, {"chaseSound", true},
                            {"victorySound", false},    {"loseSound", false},          {"missionStart", false},
                            {"missionFinished", false}, {"bikeHorn", false},           {"hoverSound", false},
                            {"clickSound", false},      {"ruleWarning", false}};
  // Equal sizes together with a successful lookup of all eleven different names mean that the
  // default table holds nothing else.
  ASSERT_EQ(manager->sounds.size(), std::size(table));
  // A set drops duplicates: if two sounds shared one source, it would end with ten entries instead
  // of eleven.
  std::set<AudioSource*> sources;
  for (const Expected& e : table) {
    const Sound* s = AudioManager::LiveSound(e.name);
    ASSERT_NE(s, nullptr) << e.name;
    ASSERT_NE(s->source.get(), nullptr) << e.name;
    EXPECT_EQ(s->source->loop(), e.loop) << e.name;
    EXPECT_EQ(s->source->clip(), s->clip) << e.name;
    EXPECT_FLOAT_EQ(s->source->volume(), s->volume) << e.name;
    EXPECT_GT(s->clip->length(), 0.f) << e.name;
    EXPECT_LE(s->clip->length(), 10.f) << e.name;
    sources.insert(s->source.get());
  }
  EXPECT_EQ(sources.size(), std::size(table));
  EXPECT_FALSE(manager->victoryAudioClip.empty());
}

TEST_F(AudioTest, FirstLaunchWritesTheDefaultsAndShowsTheirIcons) {
  Load();
  // The fallback of -1 tells a key that was never written from a stored 0, which matters for the
  // handedness setting, whose default is 0.
  EXPECT_EQ(Prefs::GetInt("isSoundEnabled", -1), 1);
  EXPECT_EQ(Prefs::GetInt("isLeftHandeEnable", -1), 0);
  EXPECT_TRUE(manager->isSoundOn);
  EXPECT_FALSE(manager->isLeftHandeOn);
  EXPECT_EQ(Icon(manager->soundButton), "On");
  EXPECT_EQ(Icon(manager->rightHandeButton), "On");
  EXPECT_EQ(Icon(manager->leftHandeButton), "Off");
  EXPECT_FALSE(manager->AudioPanel->activeSelf());
  EXPECT_EQ(AudioListener::volume(), 1.f);
  // Living in the persistent scene lets the manager outlast a scene load, the case that the
  // takeover test at the end covers.
  EXPECT_EQ(manager->gameObject()->scene(), SceneManager::persistentScene());
}

TEST_F(AudioTest, PlayingASoundThatPlaysNeitherRestartsItNorChangesItsVolume) {
  Load();
  manager->PlaySound("chaseSound", 0.5f);
  AudioSource* chase = Source("chaseSound");
  // Moves playback away from the start, so that a restart would show as a time back at 0 instead
  // of 0.3.
  chase->Advance(0.3f);
  manager->PlaySound("chaseSound", 1.0f);
  manager->PlaySound("chaseSound");
  EXPECT_TRUE(chase->isPlaying());
  EXPECT_NEAR(chase->time(), 0.3f, 1e-4);
  EXPECT_FLOAT_EQ(chase->volume(), 0.5f);
  manager->StopSound("chaseSound");
  EXPECT_FALSE(chase->isPlaying());
  // Unknown names must be ignored; the check is simply that both calls return.
  manager->PlaySound("noSuchSound");
  manager->StopSound("noSuchSound");
}

TEST_F(AudioTest, VictorySoundDrawsAnyOfTheVictoryClips) {
  Load();
  std::set<std::string> drawn;
  // Fixed seeds make the draws repeatable. Sixty of them are enough for each clip to come up at
  // least once, which the final size comparison demands; it counts names, so the clips must be
  // named differently.
  for (uint32_t seed = 0; seed < 60; ++seed) {
    Random::InitState(seed);
    manager->PlayVictorySound("victorySound");
    drawn.insert(Source("victorySound")->clip()->name());
    manager->StopSound("victorySound");
  }
  EXPECT_EQ(drawn.size(), manager->victoryAudioClip.size());
}

TEST_F(AudioTest, SoundSwitchStoresTheSettingAndSetsTheListenerVolume) {
  Load();
  manager->PlaySound("bgMusic");
  manager->SoundClickButton();
  EXPECT_EQ(Prefs::GetInt("isSoundEnabled"), 0);
  EXPECT_EQ(Icon(manager->soundButton), "Off");
  EXPECT_EQ(AudioListener::volume(), 0.f);
  EXPECT_TRUE(Source("bgMusic")->isPlaying()) << "sources keep playing under a silent listener";

  manager->SoundClickButton();
  EXPECT_EQ(Prefs::GetInt("isSoundEnabled"), 1);
  EXPECT_EQ(AudioListener::volume(), 1.f);

  // The setting survives a restart: the next start reads it back.
  manager->SoundClickButton();
  // The load builds a new manager, so the switched-off state can only have come from Prefs and not
  // from a field of the old object.
  Load();
  EXPECT_FALSE(manager->isSoundOn);
  EXPECT_EQ(AudioListener::volume(), 0.f);
}

TEST_F(AudioTest, ListenerOnAnInactiveObjectIgnoresTheEventAndReadsTheStoreWhenEnabled) {
  Load();
  listener->gameObject()->SetActive(false);
  manager->SoundClickButton();
  // Sets a volume by hand as a marker. The clicks take the stored setting from 1 to 0, to 1 and to
  // 0 again, so a listener that still heard the events would leave 0 here, not 1. Enabling the
  // object then brings the stored 0 into effect.
  AudioListener::SetVolume(1.f);
  manager->SoundClickButton();
  manager->SoundClickButton();
  EXPECT_EQ(AudioListener::volume(), 1.f);
  listener->gameObject()->SetActive(true);
  EXPECT_EQ(AudioListener::volume(), 0.f);
}

TEST_F(AudioTest, HandednessSwitchStoresTheSettingAndSwapsTheIcons) {
  Load();
  // The call names no side: it flips the stored value from 0 to 1 and the next call flips it back.
  manager->ControllerClickButton();
  EXPECT_EQ(Prefs::GetInt("isLeftHandeEnable"), 1);
  EXPECT_EQ(Icon(manager->leftHandeButton), "On");
  EXPECT_EQ(Icon(manager->rightHandeButton), "Off");
  manager->ControllerClickButton();
  EXPECT_EQ(Prefs::GetInt("isLeftHandeEnable"), 0);
  EXPECT_EQ(Icon(manager->leftHandeButton), "Off");
}

TEST_F(AudioTest, ClosingTheSettingsPanelSwitchesMusicOnlyDuringPlay) {
  for (bool menuShown : {true, false}) {
    Load();
    menu->SetActive(menuShown);
    // Hiding the menu already swaps the music by itself. Setting both sounds by hand gives the two
    // passes the same start, menu music on and game music off, so the result is due to
    // CloseAudioPanel alone.
    manager->StopSound("bgMusic");
    manager->PlaySound("menuBackgroundSound");
    manager->AudioPanel->SetActive(true);
    manager->settingsButton->SetActive(false);
    // Time stands still as in a paused game; closing the panel has to set it running again.
    Time::SetTimeScale(0);
    manager->CloseAudioPanel();
    EXPECT_FALSE(manager->AudioPanel->activeSelf());
    EXPECT_TRUE(manager->settingsButton->activeSelf());
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(manager->IsPlaying("menuBackgroundSound"), menuShown);
    EXPECT_EQ(manager->IsPlaying("bgMusic"), !menuShown);
  }
}

TEST_F(AudioTest, MenuSwapsTheMusicAndButtonsSoundOnHoverAndClick) {
  Load();
  // No music is started by hand in this test: showing or hiding the menu object is enough to swap
  // the two tracks.
  menu->SetActive(false);
  EXPECT_TRUE(manager->IsPlaying("bgMusic"));
  EXPECT_FALSE(manager->IsPlaying("menuBackgroundSound"));
  menu->SetActive(true);
  EXPECT_FALSE(manager->IsPlaying("bgMusic"));
  EXPECT_TRUE(manager->IsPlaying("menuBackgroundSound"));
  fx->onHoverSound();
  fx->onClickSound();
  EXPECT_TRUE(manager->IsPlaying("hoverSound"));
  EXPECT_TRUE(manager->IsPlaying("clickSound"));
}

TEST_F(AudioTest, AManagerOfANewSceneTakesOverFromTheSurvivingOne) {
  Load();
  manager->PlaySound("bgMusic");
  // This pointer and the old manager's are kept for comparing addresses only. They must not be
  // dereferenced after the load, since the objects behind them may be gone.
  AudioSource* oldMusic = Source("bgMusic");
  AudioManager* first = manager;
  SceneManager::LoadScene("Sounds");
  Frames(1);
  ASSERT_NE(manager, first);
  EXPECT_EQ(FindObjectsOfType<AudioManager>(true).size(), 1u);
  EXPECT_NE(Source("bgMusic"), oldMusic);
  EXPECT_FALSE(Source("bgMusic")->isPlaying()) << "the old music does not play on under the new scene";
  fx->onClickSound();
  EXPECT_TRUE(manager->IsPlaying("clickSound")) << "the new scene's buttons sound through the new manager";
}

}  // namespace
}  // namespace hs::game::test
