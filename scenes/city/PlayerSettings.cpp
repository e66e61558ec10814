/*
 * Steps and toggles the player's settings, whose live values sit in AudioMixer, Canvas and
 * Accessibility rather than in this component. ApplyStored carries them from the preference store
 * to those owners; each change starts from the live value and writes the result to both.
 * LateUpdate then reads the owners again for the texts and icon, so the step methods never touch
 * the display.
 */
#include "scenes/city/PlayerSettings.h"

#include <algorithm>
#include <cmath>

#include "audio/AudioManager.h"
#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioMixer.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Accessibility.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace scenes {
namespace {

// A stored fraction, kept within its range; a missing or damaged value is `fallback`.
float Stored(const std::string& key, float fallback, float lo, float hi) {
  const float v = hs::Prefs::GetFloat(key, fallback);
  // The finite test comes before the clamp because std::clamp hands NaN straight back. With a
  // range of 0 to 1, a stored 1.7 becomes 1, while NaN or infinity gives the fallback.
  return std::isfinite(v) ? std::clamp(v, lo, hi) : fallback;
}

void Store(const std::string& key, float value) {
  hs::Prefs::SetFloat(key, value);
  hs::Prefs::Save();
}

// The next step of `value`, on the grid of `step`.
float Stepped(float value, float step, int direction, float lo, float hi) {
  // Rounding to whole steps stops error from piling up and brings stray values back to the grid:
  // 0.73 up by 0.1 is round(8.3) = 8 steps, so 0.8. From 1 the result 1.1 is clamped to 1. A
  // direction of 0 counts as down.
  const float next = std::round(value / step + static_cast<float>(direction > 0 ? 1 : -1)) * step;
  return std::clamp(next, lo, hi);
}

std::string Percent(float value) { return std::to_string(static_cast<int>(std::lround(value * 100))) + "%"; }

void StepVolume(hs::AudioGroup group, const std::string& key, int direction) {
  // The clamped result is what gets stored, so pressing on at either end just writes the limit
  // again.
  const float v = Stepped(hs::AudioMixer::Volume(group), PlayerSettings::kVolumeStep, direction, 0, 1);
  hs::AudioMixer::SetVolume(group, v);
  Store(key, v);
}

}  // namespace

void PlayerSettings::Describe(hs::TypeBuilder<PlayerSettings>& b) {
  using P = PlayerSettings;
  b.Field("musicValue", &P::musicValue);
  b.Field("effectsValue", &P::effectsValue);
  b.Field("scaleValue", &P::scaleValue);
  b.Field("soundNotice", &P::soundNotice);
  b.Field("colourButton", &P::colourButton);
  b.Property("musicVolume", [](P&) { return hs::AudioMixer::Volume(hs::AudioGroup::Music); });
  b.Property("effectsVolume", [](P&) { return hs::AudioMixer::Volume(hs::AudioGroup::Effects); });
  b.Property("interfaceScale", [](P&) { return hs::Canvas::interfaceScale(); });
  b.Property("colourSymbols", [](P&) { return hs::Accessibility::colourSymbols(); });
  b.Op("StepMusic", &P::StepMusic);
  b.Op("StepEffects", &P::StepEffects);
  b.Op("StepScale", &P::StepScale);
  b.Op("ToggleColourSymbols", &P::ToggleColourSymbols);
}

void PlayerSettings::ApplyStored() {
  hs::AudioMixer::SetVolume(hs::AudioGroup::Music, Stored(kMusicVolumeKey, 1, 0, 1));
  hs::AudioMixer::SetVolume(hs::AudioGroup::Effects, Stored(kEffectsVolumeKey, 1, 0, 1));
  // The limits here are the ones StepScale uses, so a stored size cannot exceed what the buttons
  // reach.
  hs::Canvas::SetInterfaceScale(
      Stored(kInterfaceScaleKey, 1, hs::Canvas::kMinInterfaceScale, hs::Canvas::kMaxInterfaceScale));
  hs::Accessibility::SetColourSymbols(hs::Prefs::GetInt(kColourSymbolsKey) != 0);
}

void PlayerSettings::StepMusic(int direction) { StepVolume(hs::AudioGroup::Music, kMusicVolumeKey, direction); }

void PlayerSettings::StepEffects(int direction) {
  StepVolume(hs::AudioGroup::Effects, kEffectsVolumeKey, direction);
}

void PlayerSettings::StepScale(int direction) {
  const float v = Stepped(hs::Canvas::interfaceScale(), kScaleStep, direction, hs::Canvas::kMinInterfaceScale,
                          hs::Canvas::kMaxInterfaceScale);
  hs::Canvas::SetInterfaceScale(v);
  Store(kInterfaceScaleKey, v);
}

void PlayerSettings::ToggleColourSymbols() {
  const bool on = !hs::Accessibility::colourSymbols();
  hs::Accessibility::SetColourSymbols(on);
  // Stored as 1 or 0, since ApplyStored reads an integer and takes anything but zero as on.
  hs::Prefs::SetInt(kColourSymbolsKey, on ? 1 : 0);
  hs::Prefs::Save();
}

void PlayerSettings::LateUpdate() {
  // Each reference is checked by itself, so a panel may leave out any of these widgets.
  if (musicValue) musicValue->SetText(Percent(hs::AudioMixer::Volume(hs::AudioGroup::Music)));
  if (effectsValue) effectsValue->SetText(Percent(hs::AudioMixer::Volume(hs::AudioGroup::Effects)));
  if (scaleValue) scaleValue->SetText(Percent(hs::Canvas::interfaceScale()));
  if (colourButton && onIcon && offIcon)
    colourButton->image()->SetSprite(hs::Accessibility::colourSymbols() ? onIcon : offIcon);
  // Leaving early is fine only while the notice comes last; put updates for other widgets above
  // this.
  if (!soundNotice) return;
  // A missing key counts as sound on. With sound switched off the notice stays empty, even without
  // a device.
  const bool soundOn = hs::Prefs::GetInt(hs::game::AudioManager::kSoundKey, 1) != 0;
  soundNotice->SetText(soundOn && !hs::AudioBackend::HasDevice() ? "No sound device found" : "");
}

HS_REGISTER(PlayerSettings);

}  // namespace scenes
