/*
 * Builds the service and world systems, registers them with the engine and fills the scenario
 * hooks that let commands reach them. The hooks translate the words and plain values of the
 * scenario language into the services' own enums and calls. The wiring object owns the systems
 * while the engine gets plain pointers to them, so it has to outlive every frame that is run with
 * them.
 */
#include "app/ServiceWiring.h"

#include "app/ScenarioHooks.h"
#include "audio/AudioManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/nav/NavigationSystem.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Time.h"
#include "platform/services/ads/AdsSimulator.h"
#include "platform/services/ads/AdsSystem.h"
#include "platform/services/cloud/GameServices.h"
#include "platform/services/cloud/GameServicesSystem.h"
#include "platform/services/device/Device.h"

namespace hs {
namespace {

// These four helpers do not reject unknown words: anything unmatched falls to the last value, here
// First. The words must therefore be checked beforehand, as the ads and cloud commands do with
// their fixed lists.
AdNetwork NetworkOf(const std::string& name) { return name == "second" ? AdNetwork::Second : AdNetwork::First; }
AdKind KindOf(const std::string& name) { return name == "rewarded" ? AdKind::Rewarded : AdKind::Interstitial; }
LoadOutcome OutcomeOf(const std::string& name) {
  if (name == "empty") return LoadOutcome::Empty;
  return name == "fail" ? LoadOutcome::Fail : LoadOutcome::Ready;
}
CloudRequest RequestOf(const std::string& name) {
  if (name == "read") return CloudRequest::Read;
  return name == "commit" ? CloudRequest::Commit : CloudRequest::Open;
}

std::time_t LocalTimeOf(const ClockTime& t) {
  std::tm tm{};
  // The tm structure counts years from 1900 and months from 0, so March 2024 becomes year 124 and
  // month 2.
  tm.tm_year = t.year - 1900;
  tm.tm_mon = t.month - 1;
  tm.tm_mday = t.day;
  tm.tm_hour = t.hour;
  tm.tm_min = t.minute;
  tm.tm_sec = t.second;
  // A negative value lets mktime work out whether daylight saving time applies on that date. Zero
  // would claim standard time and could shift a summer time by an hour.
  tm.tm_isdst = -1;
  return std::mktime(&tm);
}

// Each hook asks for the active services when it is called instead of capturing them here, so it
// follows whatever is bound at that moment.
void InstallCloudHooks(ScenarioHooks& h) {
  h.cloudSignIn = [](bool signedIn) { GameServices::Active().SetSignInSucceeds(signedIn); };
  h.cloudSave = [](const std::string& name, const std::string& text) {
    if (!GameServices::Active().PutSave(name, text))
      Log::Error("cloud save " + name + ": the account store could not be written");
  };
  h.cloudConflict = [](const std::string& name, const std::string& first, const std::string& second) {
    GameServices::Active().InjectConflict(name, first, second);
  };
  h.cloudFail = [](const std::string& request) { GameServices::Active().FailNext(RequestOf(request)); };
  h.cloudLatency = [](int frames) { GameServices::Active().SetLatency(frames); };
  h.cloudSaveText = [](const std::string& name) { return GameServices::Active().SaveText(name); };
  h.cloudAchievement = [](const std::string& id) { return GameServices::Active().AchievementUnlocked(id); };
  h.cloudAchievements = [] { return GameServices::Active().UnlockedAchievements(); };
  h.cloudLeaderboard = [] {
    const auto score = GameServices::Active().LastLeaderboardScore();
    // No score sent yet reads as 0, so a scenario cannot tell it from a real score of 0 through
    // this hook.
    return score ? static_cast<double>(*score) : 0.0;
  };
}

void InstallAdsAndDeviceHooks(ScenarioHooks& h) {
  h.adsNextLoad = [](const std::string& network, const std::string& kind, const std::string& outcome) {
    AdsSimulator::SetLoadOutcome(NetworkOf(network), KindOf(kind), OutcomeOf(outcome));
  };
  h.adsDuration = [](int frames) { AdsSimulator::SetShowDuration(frames); };
  h.adsWatch = [](bool watch) { AdsSimulator::SetWatchToEnd(watch); };
  h.adsShown = [](const std::string& network, const std::string& kind) {
    return AdsSimulator::Shown(NetworkOf(network), KindOf(kind));
  };
  h.adsLoads = [](const std::string& network, const std::string& kind) {
    return AdsSimulator::Loads(NetworkOf(network), KindOf(kind));
  };
  h.netOnline = [](bool online) { Device::SetReachableOverride(online); };
  h.clockSet = [](const ClockTime& t) { Device::SetClock(LocalTimeOf(t)); };
  h.clockAdvance = [](double seconds) { Device::AdvanceClock(seconds); };
}

// The game's named sounds, as the sound manager of the loaded scene has them.
void InstallSoundHook(ScenarioHooks& h) {
  h.sound = [](const std::string& name, SoundState* state) {
    const game::Sound* sound = game::AudioManager::LiveSound(name);
    // A missing sound returns false and leaves *state untouched. A sound that exists but has no
    // source still returns true, and reads as not playing at volume 0.
    if (!sound) return false;
    AudioSource* source = sound->source.get();
    state->playing = source && source->isPlaying();
    state->volume = source ? source->volume() : 0.f;
    return true;
  };
}

}  // namespace

// Unscaled time is used, so slowing or pausing the game's time scale does not slow the device
// clock.
void ServiceWiring::DeviceClockSystem::BeginFrame() { Device::Advance(Time::unscaledDeltaTime()); }

ServiceWiring::ServiceWiring(const std::string& dataDirectory) {
  std::string notice;
  services_ = GameServices::Open(GameServices::AccountStorePath(dataDirectory), &notice);
  if (!notice.empty()) Log::Warning(notice);
  // The services are bound before the hooks are installed, as nearly all the cloud hooks' work
  // goes through the active instance.
  GameServices::Bind(services_.get());
  servicesSystem_ = std::make_unique<GameServicesSystem>(*services_);
  ads_ = std::make_unique<AdsSystem>();
  physics_ = std::make_unique<PhysicsSystem>();
  navigation_ = std::make_unique<NavigationSystem>(dataDirectory);
  // The clock is added first and removed last. It is a direct member, so its address stays valid
  // as long as this object, which cannot be copied.
  Engine::AddSystem(&clock_);
  Engine::AddSystem(servicesSystem_.get());
  Engine::AddSystem(ads_.get());
  Engine::AddSystem(physics_.get());
  Engine::AddSystem(navigation_.get());
  InstallHooks();
}

// The systems are taken out in the reverse order of adding, while all of them still exist. Members
// are destroyed only after this body, the last declared first, so the services system goes before
// the services it was given a reference to.
ServiceWiring::~ServiceWiring() {
  Engine::RemoveSystem(navigation_.get());
  Engine::RemoveSystem(physics_.get());
  Engine::RemoveSystem(ads_.get());
  Engine::RemoveSystem(servicesSystem_.get());
  Engine::RemoveSystem(&clock_);
  GameServices::Bind(nullptr);
}

// The hooks live in one shared instance, so wiring a second time replaces the functions set by the
// first.
void ServiceWiring::InstallHooks() {
  ScenarioHooks& h = ScenarioHooks::Instance();
  InstallCloudHooks(h);
  InstallAdsAndDeviceHooks(h);
  InstallSoundHook(h);
}

}  // namespace hs
