/*
 * Sets one wheel's particles and tyre sound from the surface tag and the riding state. Update
 * first lets MatchSurface choose clip and colour, then decides on emission and volume. Nothing is
 * stored here: the state between calls lives in the particle system and its audio source.
 */
#include "bike/WheelGroundEffects.h"

#include <cmath>

#include "platform/audio/AudioSource.h"
#include "platform/math/Mathf.h"
#include "platform/physics/Collider.h"

namespace hs::game {

bool WheelGroundEffects::MatchSurface(ParticleSystem* particles, const WheelHit& hit,
                                      const std::vector<HitGround>& grounds, const Riding& riding) {
  AudioSource* sound = particles->GetComponent<AudioSource>();
  for (const HitGround& ground : grounds) {
    if (!hit.collider->CompareTag(ground.tag)) continue;
    if ((riding.brake || std::fabs(hit.sidewaysSlip) > 0.5f) && riding.speed > 1) {
      // The brake clip replaces another at once, whereas the rolling clip waits until the source
      // has stopped.
      if (sound->clip() != ground.brakeSound) sound->SetClip(ground.brakeSound);
    } else if (sound->clip() != ground.groundSound && !sound->isPlaying()) {
      sound->SetClip(ground.groundSound);
    }
    particles->SetStartColor(ground.brakeColor);
    // The first entry with a matching tag wins.
    return ground.grounded;
  }
  return false;
}

void WheelGroundEffects::Update(ParticleSystem* particles, const WheelHit& hit, const std::vector<HitGround>& grounds,
                                const Riding& riding, float dt) {
  AudioSource* sound = particles->GetComponent<AudioSource>();
  const bool alwaysOn = MatchSurface(particles, hit, grounds, riding);
  const bool skidding = riding.brake || std::fabs(hit.sidewaysSlip) > 0.6f;
  if (alwaysOn && riding.speed > 5 && !riding.brake) {
    particles->SetEnableEmission(true);
    sound->SetVolume(0.1f);
    if (!sound->isPlaying()) sound->Play();
    return;
  }
  if (!skidding || riding.speed <= 1) {
    particles->SetEnableEmission(false);
    // Fades rather than cuts: at a dt of 0.02 each call takes away a fifth of the volume.
    sound->SetVolume(Mathf::Lerp(sound->volume(), 0, dt * 10));
    return;
  }
  // A front wheel under throttle or coasting keeps its current emission and volume.
  if (riding.accel >= 0 && !riding.rearWheel) return;
  if (!sound->isPlaying()) sound->Play();
  particles->SetEnableEmission(true);
  sound->SetVolume(Mathf::Clamp(riding.speed / 60, 0.f, 0.2f));
}

}  // namespace hs::game
