#pragma once
#include <functional>
#include <string>

#include "app/ScenarioError.h"
#include "platform/runtime/Value.h"

namespace hs {

// A local date and time of the device, as `clock YYYY-MM-DDTHH:MM:SS` gives it.
struct ClockTime {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

// A sound manager entry as scenarios read it.
struct SoundState {
  bool playing = false;
  float volume = 0.f;
};

// Where the scenario runner meets the services that are not part of the engine core: the
// game-services and ads stand-ins, device services, shader globals and sound. Whoever provides
// a service fills its hooks at program start; a command or query whose hook is empty fails with
// "<command> is not available yet". The runner checks every argument before calling a hook.
struct ScenarioHooks {
  static ScenarioHooks& Instance();

  // Set-up commands.
  std::function<void(bool signedIn)> cloudSignIn;
  std::function<void(const std::string& name, const std::string& text)> cloudSave;
  std::function<void(const std::string& name, const std::string& first, const std::string& second)> cloudConflict;
  std::function<void(const std::string& request)> cloudFail;  // "open", "read" or "commit"
  std::function<void(int frames)> cloudLatency;
  std::function<void(bool online)> netOnline;
  // network "first"/"second", kind "interstitial"/"rewarded", outcome "ready"/"empty"/"fail".
  std::function<void(const std::string& network, const std::string& kind, const std::string& outcome)> adsNextLoad;
  std::function<void(int frames)> adsDuration;
  std::function<void(bool watchToEnd)> adsWatch;
  std::function<void(const ClockTime& time)> clockSet;
  std::function<void(double seconds)> clockAdvance;

  // Queries. The name lookups return false for a name the service does not know.
  std::function<std::string(const std::string& name)> cloudSaveText;
  std::function<bool(const std::string& id)> cloudAchievement;
  std::function<std::string()> cloudAchievements;  // in report order, joined by ","
  std::function<double()> cloudLeaderboard;
  std::function<int(const std::string& network, const std::string& kind)> adsShown;
  std::function<int(const std::string& network, const std::string& kind)> adsLoads;
  std::function<bool(const std::string& name, Value* value)> shaderGlobal;
  std::function<bool(const std::string& name, SoundState* state)> sound;
  std::function<float()> listenerVolume;
};

// The hook, or a malformed ScenarioError saying that `what` is not available yet.
template <class F>
const F& Available(const F& hook, const std::string& what) {
  if (!hook) Malformed(what + " is not available yet");
  return hook;
}

}  // namespace hs
