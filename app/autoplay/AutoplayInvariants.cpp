/*
 * Checks the running game for states that must not occur and reports the first one found as a
 * sentence, with an empty string meaning all is well. Attach gathers the scene's cars,
 * pedestrians, park visitors and police and restarts their records. BeforeFrame must run ahead of
 * the game's frame and AfterFrame behind it, because the countdown check compares the values on
 * either side. The stillness, return and chase checks build up time over many frames from
 * deltaTime. Reads of destroyed objects take another path: once WatchReferences is called, they
 * end the process at once.
 */
#include "app/autoplay/AutoplayInvariants.h"

#include <cstdio>
#include <cstdlib>

#include "base/Constants.h"
#include "law/IllegalRideDetection.h"
#include "law/PoliceCarController.h"
#include "missions/SetPickupAndEndPoints.h"
#include "missions/TimeController.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/Transform.h"
#include "platform/services/carkit/CarController.h"
#include "platform/store/Prefs.h"
#include "profile/CloudVariables.h"
#include "scenes/city/CityLayout.h"
#include "traffic/AICarCollisionDetection.h"
#include "traffic/PlayerNavigation.h"
#include "traffic/PlayerNavigationPedestrian.h"

namespace autoplay {
namespace {

using game::Constants;
using hs::Prefs;

constexpr float kGroundTolerance = 1.f;  // metres below the ground that still count as on it
constexpr float kMapMargin = 10.f;       // metres beyond the city's edge walls
// A walker with an open path that stays within this many metres for this long stands still.
constexpr float kStillRadius = 0.5f;
constexpr float kLongestStand = 10.f;
// No AI car goes back to its start twice within this many seconds.
constexpr double kReturnWindow = 300;
// A chase of a player on the streets ends within this many seconds.
constexpr float kLongestChase = 180.f;

// Builds the common form of a failure: kind, object name, position, then what is wrong. Text
// beyond the 240-byte buffer is cut off, not overrun.
std::string At(const char* kind, const hs::Transform& t, const std::string& what) {
  const hs::Vector3 p = t.position();
  char text[240];
  std::snprintf(text, sizeof text, "%s %s at %.1f,%.1f,%.1f %s", kind, t.gameObject()->name().c_str(), p.x, p.y, p.z,
                what.c_str());
  return text;
}

void OnDestroyedReference(const std::string& message) {
  std::printf("autoplay: frame %llu: invariant failed: no reference reads a destroyed object (%s)\n",
              static_cast<unsigned long long>(hs::Time::frameCount()), message.c_str());
  // _Exit runs no destructors or exit handlers and need not flush stdio, so without this flush the
  // message could be lost when output goes to a pipe or file.
  std::fflush(stdout);
  std::_Exit(1);
}

}  // namespace

AutoplayInvariants::AutoplayInvariants(const scenes::CityLayout& layout) : layout_(layout) {}

void AutoplayInvariants::Attach() {
  // Every list is emptied first, so attaching to another scene does not pile new actors on top of
  // old ones. The remembered profile is left alone, which means a loss of money, skill or level
  // across a scene change is still noticed.
  actors_.clear();
  for (auto* a : hs::FindObjectsOfType<hs::CarController>(true)) actors_.push_back({"the car", a->transform()});
  for (auto* a : hs::FindObjectsOfType<game::PlayerNavigationPedestrian>(true))
    actors_.push_back({"the pedestrian", a->transform()});
  for (auto* a : hs::FindObjectsOfType<game::PlayerNavigation>(true))
    actors_.push_back({"the park visitor", a->transform()});
  police_.clear();
  for (auto* a : hs::FindObjectsOfType<game::PoliceCarController>(true)) {
    actors_.push_back({"the police car", a->transform()});
    police_.emplace_back(a);
  }
  walkers_.clear();
  for (auto* a : hs::FindObjectsOfType<game::PlayerNavigationPedestrian>(true))
    if (auto* agent = a->GetComponent<hs::NavMeshAgent>()) walkers_.push_back({agent, agent->transform()->position()});
  cars_.clear();
  // The count at attach time is the baseline, so returns made before then are not taken for new
  // ones.
  for (auto* a : hs::FindObjectsOfType<game::AICarCollisionDetection>(true)) cars_.push_back({a, a->returns});
  chase_ = 0;
}

void AutoplayInvariants::WatchReferences() { hs::SetNullReferenceHandler(OnDestroyedReference); }

void AutoplayInvariants::BeforeFrame() {
  timeLeft_ = game::TimeController::timeLeft;
  missionStatus_ = game::SetPickupAndEndPoints::missionStatus;
}

std::string AutoplayInvariants::AfterFrame() {
  const int wanted = game::IllegalRideDetection::trafficCounter;
  if (wanted < 0 || wanted > Constants::maximumViolatedRules)
    return "the wanted level " + std::to_string(wanted) + " is outside 0..3";
  std::string failure = CheckCountdown();
  if (failure.empty()) failure = CheckProgress();
  if (failure.empty()) failure = CheckActors();
  // Time advances even when an earlier check has failed, but the timed checks below are then
  // skipped for this frame. A wanted level out of range returns sooner still, before the clock
  // moves or the profile is remembered.
  const float dt = hs::Time::deltaTime();
  clock_ += dt;
  if (failure.empty()) failure = CheckWalkers(dt);
  if (failure.empty()) failure = CheckReturns();
  if (failure.empty()) failure = CheckChase(dt);
  return failure;
}

std::string AutoplayInvariants::CheckWalkers(float dt) {
  for (Walker& w : walkers_) {
    if (!w.agent) continue;
    const hs::Vector3 at = w.agent->transform()->position();
    const bool open = w.agent->isActiveAndEnabled() && w.agent->hasPath() &&
                      w.agent->pathStatus() != hs::NavMeshPathStatus::PathInvalid;
    // Distance is measured from the anchor, not from the last frame. A slow walker still gets
    // clear once it is over 0.5 m away, while one shuffling 0.3 m back and forth keeps adding up
    // time. A closed path also moves the anchor, so waiting without a path does not count.
    if (!open || hs::Vector3::Distance(at, w.anchor) > kStillRadius) {
      w.anchor = at;
      w.still = 0;
      continue;
    }
    w.still += dt;
    if (w.still > kLongestStand)
      return At("the pedestrian", *w.agent->transform(),
                "has stood still with an open path for " + std::to_string(static_cast<int>(w.still)) + " s" +
                    Nearest(w));
  }
  return "";
}

// What stands nearest a walker that does not get on: the likely cause, for the message.
std::string AutoplayInvariants::Nearest(const Walker& walker) const {
  const hs::Vector3 at = walker.agent->transform()->position();
  const hs::Transform* nearest = nullptr;
  float best = 1e9f;
  for (const Actor& a : actors_) {
    // The walker is itself in actors_ and would otherwise be found as its own neighbour at 0 m.
    if (!a.transform || a.transform.get() == walker.agent->transform()) continue;
    const float d = hs::Vector3::Distance(a.transform->position(), at);
    if (d < best) best = d, nearest = a.transform.get();
  }
  if (!nearest) return "";
  char text[160];
  std::snprintf(text, sizeof text, " (%.1f m to its next point; %s %.1f m away)", walker.agent->remainingDistance(),
                nearest->gameObject()->name().c_str(), best);
  return text;
}

std::string AutoplayInvariants::CheckReturns() {
  for (Car& c : cars_) {
    if (!c.sensor || c.sensor->returns == c.returns) continue;
    c.returns = c.sensor->returns;
    // A negative lastReturn means no return has been seen yet; using the full window lets the
    // first one pass. After a return at 100 s, another at 350 s is 250 s later and fails, while
    // one at 400 s is exactly 300 s later and passes.
    const double since = c.lastReturn < 0 ? kReturnWindow : clock_ - c.lastReturn;
    // Stored before the verdict, so the next gap is measured from this return whether or not it
    // failed.
    c.lastReturn = clock_;
    if (since >= kReturnWindow) continue;
    const hs::Vector3 p = c.sensor->stuckAt;
    const std::string by = c.sensor->stuckBy.empty() ? "nothing" : c.sensor->stuckBy;
    char where[240];
    std::snprintf(where, sizeof where, " (stuck at %.1f,%.1f,%.1f with %s at its nose, found by the %s)", p.x, p.y,
                  p.z, by.c_str(), c.sensor->returnedJammed ? "standstill over a light cycle" : "ten-second check");
    return At("the car", *c.sensor->car->transform(),
              "was put back at its start again after " + std::to_string(static_cast<int>(since)) + " s" + where);
  }
  return "";
}

// A chase runs while the wanted level is up and a police car is out; its clock stops while the
// player leaves the streets (the police keep to the roads).
std::string AutoplayInvariants::CheckChase(float dt) {
  bool sent = false;
  for (const auto& car : police_) sent = sent || (car && car->isRuning);
  // Either condition ending wipes the time, so two separate chases are never added together.
  if (!sent || game::IllegalRideDetection::trafficCounter <= 0) {
    chase_ = 0;
    return "";
  }
  // Off the streets the time is held, not cleared: 100 s on the road, 50 s in a park and 80 s more
  // on the road make 180 s, which still passes.
  if (PlayerOnStreets()) chase_ += dt;
  if (chase_ <= kLongestChase) return "";
  const hs::Transform* player = game::PoliceCarController::playerTrans.get();
  return player ? At("the chased player", *player, "was neither caught nor hidden within 3 minutes")
                : "a chase went on for 3 minutes with no player to catch";
}

bool AutoplayInvariants::PlayerOnStreets() const {
  const hs::Transform* player = game::PoliceCarController::playerTrans.get();
  if (!player) return false;
  const hs::Vector3 p = player->position();
  const scenes::CityLayout::Patch* under = layout_.PatchAt(p.x, p.z);
  using Ground = scenes::CityLayout::Ground;
  // A spot with no patch under it counts as off the streets.
  return under && (under->ground == Ground::Road || under->ground == Ground::Junction || under->ground == Ground::Bay);
}

std::string AutoplayInvariants::CheckCountdown() {
  // Both sides of the frame must be idle, so a frame in which a delivery starts or ends may change
  // the countdown freely. A rise in the time left is accepted too.
  const bool idle = missionStatus_ == 0 && game::SetPickupAndEndPoints::missionStatus == 0;
  if (idle && game::TimeController::timeLeft < timeLeft_) return "the countdown ran with no delivery under way";
  return "";
}

// The bot buys nothing, so nothing the player has earned may go down.
std::string AutoplayInvariants::CheckProgress() {
  const int money = Prefs::GetInt(Constants::amountKey);
  const int skill = Prefs::GetInt(Constants::skillKey);
  const int level = Prefs::GetInt(Constants::levelNumKey, Constants::defaultLevelNum);
  // Later lines overwrite earlier ones: if money and level fall in the same frame, the level is
  // what gets reported.
  std::string failure;
  if (haveProfile_ && money < money_) failure = "the money went down from " + std::to_string(money_);
  if (haveProfile_ && skill < skill_) failure = "the skill went down from " + std::to_string(skill_);
  if (haveProfile_ && level < level_) failure = "the level went down from " + std::to_string(level_);
  // Remembered even after a drop, so a loss is reported once and the next frame compares with the
  // lower figure.
  money_ = money, skill_ = skill, level_ = level;
  haveProfile_ = true;
  return failure;
}

std::string AutoplayInvariants::CheckActors() const {
  const auto bounds = layout_.bounds();
  for (const Actor& actor : actors_) {
    if (!actor.transform) continue;  // gone with its scene
    const hs::Vector3 p = actor.transform->position();
    const bool onMap = p.x >= bounds.x0 - kMapMargin && p.x <= bounds.x1 + kMapMargin &&
                       p.z >= bounds.z0 - kMapMargin && p.z <= bounds.z1 + kMapMargin;
    // Only the lower side of the height is tested. An actor that is both off the map and too low
    // is reported as off the map.
    if (onMap && p.y >= -kGroundTolerance) continue;
    return At(actor.kind, *actor.transform, onMap ? "is below the ground" : "is off the map");
  }
  return "";
}

// Compares the stored level, money and skill with the cloud copy and names the first that differs.
// AfterFrame does not run this; the caller picks a moment when both should agree.
std::string AutoplayInvariants::CheckProfile() {
  const std::vector<int>& cloud = game::CloudVariables::ImportantValues;
  // Tested before the table below is built, since indexing a vector past its end is undefined
  // behaviour.
  if (cloud.size() <= static_cast<size_t>(Constants::skills)) return "the cloud copy holds no profile";
  struct Pair {
    const char* name;
    int stored, copy;
  } pairs[] = {
      {"level", Prefs::GetInt(Constants::levelNumKey, Constants::defaultLevelNum), cloud[Constants::level]},
      {"money", Prefs::GetInt(Constants::amountKey), cloud[Constants::earnedAmount]},
      {"skill", Prefs::GetInt(Constants::skillKey), cloud[Constants::skills]},
  };
  for (const Pair& p : pairs)
    if (p.stored != p.copy)
      return std::string("the stored ") + p.name + " " + std::to_string(p.stored) + " differs from the cloud copy's " +
             std::to_string(p.copy);
  return "";
}

}  // namespace autoplay
