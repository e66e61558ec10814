#pragma once
#include <string>
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/runtime/Ref.h"

namespace hs {
class NavMeshAgent;
class Transform;
}  // namespace hs

namespace hs::game {
class AICarCollisionDetection;
class PoliceCarController;
}  // namespace hs::game

namespace scenes {
class CityLayout;
}

namespace autoplay {

// What must hold in every frame of a played game. Check returns the first broken rule as one
// line, naming the object, or empty. The profile rule is checked after each delivery
// (CheckProfile). Besides the profile, countdown and wanted level: no car, person or police car
// is below the ground or off the map; no walker with an open path stands still for more than
// 10 s; no AI car is put back at its start twice within 5 minutes; and a chase of a player who
// keeps to the streets ends in a catch or a hide within 3 minutes.
class AutoplayInvariants {
 public:
  explicit AutoplayInvariants(const scenes::CityLayout& layout);

  // Collects the scene's AI cars and pedestrians; after every scene load.
  void Attach();

  // Call once before a frame and once after it.
  void BeforeFrame();
  std::string AfterFrame();
  // The stored profile and its cloud copy hold the same level, money and skill.
  static std::string CheckProfile();
  // Makes the use of a destroyed object's handle end the run with the frame and the rule.
  static void WatchReferences();

 private:
  std::string CheckProgress();
  std::string CheckCountdown();
  std::string CheckActors() const;
  std::string CheckWalkers(float dt);
  std::string CheckReturns();
  std::string CheckChase(float dt);
  bool PlayerOnStreets() const;

  struct Actor {
    const char* kind;
    hs::Ref<hs::Transform> transform;
  };
  struct Walker {
    hs::Ref<hs::NavMeshAgent> agent;
    hs::Vector3 anchor;
    float still = 0;
  };
  struct Car {
    hs::Ref<hs::game::AICarCollisionDetection> sensor;
    int returns = 0;
    double lastReturn = -1;
  };

  const scenes::CityLayout& layout_;
  int money_ = 0, skill_ = 0, level_ = 0;
  bool haveProfile_ = false;
  float timeLeft_ = 0;
  int missionStatus_ = 0;
  std::string Nearest(const Walker& walker) const;

  std::vector<Actor> actors_;
  std::vector<Walker> walkers_;
  std::vector<Car> cars_;
  std::vector<hs::Ref<hs::game::PoliceCarController>> police_;
  // Game seconds since the run began, and how long the current chase has run on the streets.
  double clock_ = 0;
  float chase_ = 0;
};

}  // namespace autoplay
