#pragma once
#include <memory>
#include <string>

#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Registry.h"

namespace hs {
class Button;
class Sprite;
class Text;
}  // namespace hs

namespace scenes {

// The settings beside the sound switch and the riding hand: music and effects volume, the
// colour-blind symbols and the interface size. Each is kept in the preference store as soon as
// it changes and applied as the scene loads (Awake), so a restart finds them as left. Its
// texts show the values, and the sound switch's note says when no sound device was found.
class PlayerSettings final : public hs::Behaviour {
  HS_COMPONENT(PlayerSettings)

 public:
  static inline const std::string kMusicVolumeKey = "musicVolume";
  static inline const std::string kEffectsVolumeKey = "effectsVolume";
  static inline const std::string kColourSymbolsKey = "colourBlindSymbols";
  static inline const std::string kInterfaceScaleKey = "interfaceScale";
  static constexpr float kVolumeStep = 0.1f;
  static constexpr float kScaleStep = 0.05f;

  static void Describe(hs::TypeBuilder<PlayerSettings>& b);

  hs::Ref<hs::Text> musicValue;
  hs::Ref<hs::Text> effectsValue;
  hs::Ref<hs::Text> scaleValue;
  hs::Ref<hs::Text> soundNotice;
  hs::Ref<hs::Button> colourButton;
  std::shared_ptr<hs::Sprite> onIcon;
  std::shared_ptr<hs::Sprite> offIcon;

  // Reads the store and applies every setting.
  static void ApplyStored();

  // One step up (+1) or down (-1).
  void StepMusic(int direction);
  void StepEffects(int direction);
  void StepScale(int direction);
  void ToggleColourSymbols();

  void Awake() override { ApplyStored(); }
  void LateUpdate() override;
};

}  // namespace scenes
