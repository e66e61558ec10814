#pragma once
#include <string>
#include <vector>

#include "platform/runtime/Ref.h"

namespace hs {
class Transform;
}

namespace scenes {
class CityLayout;
}

namespace autoplay {

// What must hold in every frame of a played game. Check returns the first broken rule as one
// line, or empty. The profile rule is checked after each delivery (CheckProfile).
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

  struct Actor {
    const char* kind;
    hs::Ref<hs::Transform> transform;
  };

  const scenes::CityLayout& layout_;
  int money_ = 0, skill_ = 0, level_ = 0;
  bool haveProfile_ = false;
  float timeLeft_ = 0;
  int missionStatus_ = 0;
  std::vector<Actor> actors_;
};

}  // namespace autoplay
