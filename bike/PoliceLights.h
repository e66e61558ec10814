#pragma once
#include <memory>
#include <vector>

#include "base/GameNamespace.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Light.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Registry.h"

namespace hs::game {

// Flashes a police-style bike's red and blue lights and sounds its siren while switched on.
class PoliceLights : public Behaviour {
  HS_COMPONENT(PoliceLights)

 public:
  // The on-switch: the lights flash and the siren sounds.
  bool activeLight = true;
  // Flash steps per second.
  float time = 20;
  Ref<AudioSource> policeAudioSource;
  std::vector<std::shared_ptr<AudioClip>> policeAudioClips;
  std::vector<Ref<Light>> RedLights;
  std::vector<Ref<Light>> BlueLights;
  float timer = 0;
  // The current flash step, 1 to 12 once running.
  int lightNum = 0;

  void Awake() override;
  void Update() override;

  static void Describe(TypeBuilder<PoliceLights>& b);

 private:
  void Flash(float dt);
  void SwitchedOff();
  void PickClip();
  void SetLights(bool red, bool blue);
};

}  // namespace hs::game
