/*
 * Steps a twelve-part light pattern from a countdown timer and ties one audio source to the
 * on-switch. Each frame goes to Flash or to SwitchedOff, and both set the lamps through SetLights.
 * A clip is picked on waking and again at each switch-off, so a new pick is in place before the
 * next switch-on.
 */
#include "bike/PoliceLights.h"

#include "platform/math/Mathf.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Time.h"

namespace hs::game {

namespace {

constexpr int kSteps = 12;

}  // namespace

void PoliceLights::Awake() {
  if (policeAudioClips.empty()) return;
  PickClip();
  policeAudioSource->Play();
}

void PoliceLights::Update() {
  if (activeLight) return Flash(Time::deltaTime());
  SwitchedOff();
}

void PoliceLights::Flash(float dt) {
  // The timer falls from 1 to 0 at `time` per second, so at 20 a step lasts about 0.05 s.
  // MoveTowards stops exactly on 0, which makes the equality test work.
  timer = Mathf::MoveTowards(timer, 0, time * dt);
  if (timer == 0) {
    timer = 1;
    lightNum = lightNum >= kSteps ? 1 : lightNum + 1;
  }
  policeAudioSource->SetMute(false);
  if (!policeAudioSource->isPlaying()) policeAudioSource->Play();
  // red, off, red, off, blue, off, blue, off, then a pause of four steps
  switch (lightNum) {
    case 1:
    case 3:
      return SetLights(true, false);
    case 5:
    case 7:
      return SetLights(false, true);
    case 2:
    case 4:
    case 6:
    case 8:
      return SetLights(false, false);
    // Steps 9 to 12 leave the lamps off, as step 8 set them.
    default:
      return;
  }
}

void PoliceLights::SwitchedOff() {
  // The mute flag doubles as a latch: a clip is picked once per switch-off, not every frame.
  if (!policeAudioSource->mute()) {
    PickClip();
    policeAudioSource->SetMute(true);
  }
  SetLights(false, false);
}

void PoliceLights::PickClip() {
  if (policeAudioClips.empty()) return;
  const int pick = Random::Range(0, static_cast<int>(policeAudioClips.size()));
  policeAudioSource->SetClip(policeAudioClips[static_cast<size_t>(pick)]);
}

void PoliceLights::SetLights(bool red, bool blue) {
  for (const Ref<Light>& light : RedLights) light->SetEnabled(red);
  for (const Ref<Light>& light : BlueLights) light->SetEnabled(blue);
}

void PoliceLights::Describe(TypeBuilder<PoliceLights>& b) {
  using P = PoliceLights;
  b.Field("activeLight", &P::activeLight);
  b.Field("time", &P::time);
  b.Field("policeAudioSource", &P::policeAudioSource);
  b.Field("policeAudioClips", &P::policeAudioClips);
  b.Field("RedLights", &P::RedLights);
  b.Field("BlueLights", &P::BlueLights);
  b.Field("timer", &P::timer);
  b.Field("lightNum", &P::lightNum);
}

HS_REGISTER(PoliceLights);

}  // namespace hs::game
