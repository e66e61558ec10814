#pragma once
#include <deque>

#include "platform/math/Color.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Registry.h"

namespace hs {

// A particle emitter's state: playing and emitting, its emission rate and start colour, and
// how many particles are alive. Particles are only counted (each lives startLifetime scaled
// seconds); the desktop draws that many as simple sprites. A non-looping system stops emitting
// after `duration` and stops playing when its last particle dies. Deactivation stops and clears.
class ParticleSystem final : public Component {
  HS_COMPONENT(ParticleSystem)

 public:
  struct MainModule {
    static constexpr const char* kRecordName = "ParticleSystem.MainModule";
    static void Describe(TypeBuilder<MainModule>& b);
    float duration = 5;
    bool loop = true;
    bool playOnAwake = true;
    Color startColor = Color::white;
    float startLifetime = 5;
    float startSpeed = 5;
    float startSize = 1;
    int maxParticles = 1000;
  };
  struct EmissionModule {
    static constexpr const char* kRecordName = "ParticleSystem.EmissionModule";
    static void Describe(TypeBuilder<EmissionModule>& b);
    bool enabled = true;
    float rateOverTime = 10;  // particles per second
  };

  static void Describe(TypeBuilder<ParticleSystem>& b);

  MainModule main;
  EmissionModule emission;

  // Shorthands for the module fields the game sets.
  bool enableEmission() const { return emission.enabled; }
  void SetEnableEmission(bool on) { emission.enabled = on; }
  float emissionRate() const { return emission.rateOverTime; }
  void SetEmissionRate(float rate) { emission.rateOverTime = rate; }
  Color startColor() const { return main.startColor; }
  void SetStartColor(Color color) { main.startColor = color; }

  // Starts (from the beginning) or resumes after Pause; a playing system goes on as it is.
  void Play();
  // Stops emitting; the particles alive die out unless `clear`.
  void Stop(bool clear = false);
  void Pause();
  void Clear();
  // Adds particles at once, playing or not (within maxParticles).
  void Emit(int count);

  bool isPlaying() const { return playing_ && !paused_; }
  bool isPaused() const { return paused_; }
  bool isEmitting() const;
  int particleCount() const { return static_cast<int>(deaths_.size()); }
  // Scaled seconds since Play.
  float time() const { return time_; }

  // Advances by `deltaTime` scaled seconds (Update does so with the frame's delta).
  void Simulate(float deltaTime);
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool playing_ = false;
  bool paused_ = false;
  float time_ = 0;
  double clock_ = 0;
  float pendingEmission_ = 0;
  std::deque<double> deaths_;  // when each live particle dies, oldest first
};

}  // namespace hs
