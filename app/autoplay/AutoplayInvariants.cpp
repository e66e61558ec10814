/*
 * Checks rules of the game around each frame of automatic play and reports the first broken one as
 * text, an empty string meaning that all held. Attach collects the actors to watch, BeforeFrame
 * records the countdown and mission status, and AfterFrame compares them with what the frame left
 * behind. The earned values are instead compared with those of the previous check, and Attach does
 * not reset them. CheckProfile stands apart from the frame cycle and compares the stored profile
 * with its cloud copy.
 */
#include "app/autoplay/AutoplayInvariants.h"

#include <cstdio>
#include <cstdlib>

#include "base/Constants.h"
#include "law/IllegalRideDetection.h"
#include "missions/SetPickupAndEndPoints.h"
#include "missions/TimeController.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/Transform.h"
#include "platform/services/carkit/CarController.h"
#include "platform/store/Prefs.h"
#include "profile/CloudVariables.h"
#include "scenes/city/CityLayout.h"
#include "traffic/PlayerNavigation.h"
#include "traffic/PlayerNavigationPedestrian.h"

namespace autoplay {
namespace {

using game::Constants;
using hs::Prefs;

constexpr float kGroundTolerance = 1.f;  // metres below the ground that still count as on it
constexpr float kMapMargin = 10.f;       // metres beyond the city's edge walls

// Ends the process on the spot instead of returning a failure text. _Exit does not promise to
// flush stdio buffers, so without the explicit flush the message could be lost.
void OnDestroyedReference(const std::string& message) {
  std::printf("autoplay: frame %llu: invariant failed: no reference reads a destroyed object (%s)\n",
              static_cast<unsigned long long>(hs::Time::frameCount()), message.c_str());
  std::fflush(stdout);
  std::_Exit(1);
}

}  // namespace

AutoplayInvariants::AutoplayInvariants(const scenes::CityLayout& layout) : layout_(layout) {}

void AutoplayInvariants::Attach() {
  actors_.clear();
  for (auto* a : hs::FindObjectsOfType<hs::CarController>(true)) actors_.push_back({"the car", a->transform()});
  for (auto* a : hs::FindObjectsOfType<game::PlayerNavigationPedestrian>(true))
    actors_.push_back({"the pedestrian", a->transform()});
  for (auto* a : hs::FindObjectsOfType<game::PlayerNavigation>(true))
    actors_.push_back({"the park visitor", a->transform()});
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
  // Skipped when the countdown check has failed, so the earned values then keep their older
  // baseline and the next comparison spans more than one frame.
  if (failure.empty()) failure = CheckProgress();
  if (failure.empty()) failure = CheckActors();
  return failure;
}

std::string AutoplayInvariants::CheckCountdown() {
  // The status must be 0 on both sides of the frame: one that starts or ends a delivery may change
  // the countdown. Going from status 1 to 0 while the time drops from 40 to 0 passes.
  const bool idle = missionStatus_ == 0 && game::SetPickupAndEndPoints::missionStatus == 0;
  if (idle && game::TimeController::timeLeft < timeLeft_) return "the countdown ran with no delivery under way";
  return "";
}

// The bot buys nothing, so nothing the player has earned may go down.
std::string AutoplayInvariants::CheckProgress() {
  const int money = Prefs::GetInt(Constants::amountKey);
  const int skill = Prefs::GetInt(Constants::skillKey);
  const int level = Prefs::GetInt(Constants::levelNumKey, Constants::defaultLevelNum);
  std::string failure;
  if (haveProfile_ && money < money_) failure = "the money went down from " + std::to_string(money_);
  if (haveProfile_ && skill < skill_) failure = "the skill went down from " + std::to_string(skill_);
  if (haveProfile_ && level < level_) failure = "the level went down from " + std::to_string(level_);
  // The baseline moves even after a failure, so a drop from 500 to 450 is reported once and the
  // next check starts from 450. The first call only fills it.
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
    // A height of -0.5 still passes, -1.5 does not. A NaN coordinate fails its comparisons and so
    // is reported too.
    if (onMap && p.y >= -kGroundTolerance) continue;
    char text[200];
    std::snprintf(text, sizeof text, "%s %s at %.1f,%.1f,%.1f is %s", actor.kind,
                  actor.transform->gameObject()->name().c_str(), p.x, p.y, p.z,
                  onMap ? "below the ground" : "off the map");
    return text;
  }
  return "";
}

std::string AutoplayInvariants::CheckProfile() {
  const std::vector<int>& cloud = game::CloudVariables::ImportantValues;
  // This one size check covers all three reads below only while skills is the highest of the
  // indices.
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
