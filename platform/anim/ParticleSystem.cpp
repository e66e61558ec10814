/*
 * Tracks particles purely as a queue of death times measured against a clock of simulated seconds.
 * Update feeds the frame's delta to Simulate, which retires the dead, then turns the emission rate
 * into whole particles and hands them to Emit. Play, Pause and Stop set the flags that Simulate
 * reads, so their effect on emission shows at the next step. The Describe functions expose the
 * same state to the registry.
 */
#include "platform/anim/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/Time.h"

namespace hs {

void ParticleSystem::MainModule::Describe(TypeBuilder<MainModule>& b) {
  b.Field("duration", &MainModule::duration);
  b.Field("loop", &MainModule::loop);
  b.Field("playOnAwake", &MainModule::playOnAwake);
  b.Field("startColor", &MainModule::startColor);
  b.Field("startLifetime", &MainModule::startLifetime);
  b.Field("startSpeed", &MainModule::startSpeed);
  b.Field("startSize", &MainModule::startSize);
  b.Field("maxParticles", &MainModule::maxParticles);
}

void ParticleSystem::EmissionModule::Describe(TypeBuilder<EmissionModule>& b) {
  b.Field("enabled", &EmissionModule::enabled);
  b.Field("rateOverTime", &EmissionModule::rateOverTime);
}

void ParticleSystem::Describe(TypeBuilder<ParticleSystem>& b) {
  b.Property(
      "enabled", [](ParticleSystem& p) { return p.isEnabled(); }, [](ParticleSystem& p, bool v) { p.SetEnabled(v); });
  b.Field("main", &ParticleSystem::main);
  b.Field("emission", &ParticleSystem::emission);
  b.Property(
      "enableEmission", [](ParticleSystem& p) { return p.enableEmission(); },
      [](ParticleSystem& p, bool v) { p.SetEnableEmission(v); });
  b.Property(
      "emissionRate", [](ParticleSystem& p) { return p.emissionRate(); },
      [](ParticleSystem& p, float v) { p.SetEmissionRate(v); });
  b.Property(
      "startColor", [](ParticleSystem& p) { return p.startColor(); },
      [](ParticleSystem& p, Color v) { p.SetStartColor(v); });
  b.Property("isPlaying", [](ParticleSystem& p) { return p.isPlaying(); });
  b.Property("isEmitting", [](ParticleSystem& p) { return p.isEmitting(); });
  b.Property("particleCount", [](ParticleSystem& p) { return p.particleCount(); });
  b.Op("Play", &ParticleSystem::Play);
  b.Op("Pause", &ParticleSystem::Pause);
  b.Op("Clear", &ParticleSystem::Clear);
}

void ParticleSystem::Play() {
  // Resuming leaves time_ and the pending fraction alone, so a non-looping system keeps only the
  // rest of its duration.
  if (paused_) {
    paused_ = false;
    return;
  }
  if (playing_) return;
  playing_ = true;
  time_ = 0;
  pendingEmission_ = 0;
}

void ParticleSystem::Stop(bool clear) {
  playing_ = false;
  paused_ = false;
  if (clear) Clear();
}

void ParticleSystem::Pause() {
  if (playing_) paused_ = true;
}

void ParticleSystem::Clear() {
  deaths_.clear();
  pendingEmission_ = 0;
}

void ParticleSystem::Emit(int count) {
  // The outer max matters when maxParticles is lowered below the live count. With a limit of 1000
  // and 995 alive, Emit(20) adds 5.
  const int room = std::max(0, main.maxParticles - particleCount());
  const int n = std::min(std::max(0, count), room);
  for (int i = 0; i < n; ++i) deaths_.push_back(clock_ + std::max(0.f, main.startLifetime));
}

bool ParticleSystem::isEmitting() const {
  return isPlaying() && emission.enabled && (main.loop || time_ < main.duration);
}

void ParticleSystem::Simulate(float deltaTime) {
  if (paused_ || deltaTime <= 0) return;
  // The clock advances even when not playing, so particles left after Stop(false) still die on
  // time.
  clock_ += deltaTime;
  while (!deaths_.empty() && deaths_.front() <= clock_) deaths_.pop_front();
  if (!playing_) return;
  // Sampled before time_ moves, so the step that crosses the duration still emits for its whole
  // delta.
  const bool emitting = isEmitting();
  time_ += deltaTime;
  if (emitting) {
    // The fraction is carried between steps, or low rates would never emit. At rate 10 and steps
    // of 0.25 s, the first step emits 2 and keeps 0.5, the next emits 3.
    pendingEmission_ += std::max(0.f, emission.rateOverTime) * deltaTime;
    const float whole = std::floor(pendingEmission_);
    pendingEmission_ -= whole;
    Emit(static_cast<int>(whole));
  }
  // Checked after Emit, so particles born in the last emitting step keep the system playing until
  // they die.
  if (!main.loop && time_ >= main.duration && deaths_.empty()) playing_ = false;
}

void ParticleSystem::Update() { Simulate(Time::deltaTime()); }

void ParticleSystem::OnEnable() {
  if (main.playOnAwake) Play();
}

void ParticleSystem::OnDisable() { Stop(true); }

HS_REGISTER(ParticleSystem);

}  // namespace hs
