#pragma once
#include <vector>

#include "platform/math/Vector3.h"

namespace autoplay {

// Rides a list of lane points with the axes a player holds: steers at a point a little ahead on
// the line (further ahead the faster it goes), slows for corners, for a stop it must make and for
// whatever is in front, and holds the speed with the throttle or by pulling back.
class BikePilot {
 public:
  struct Controls {
    float steer = 0;     // the "Horizontal" axis, -1 left .. 1 right
    float throttle = 0;  // the "Vertical" axis, -1 pull back .. 1 full throttle
  };
  struct Sight {
    hs::Vector3 position;  // the bike's, on the ground
    hs::Vector3 forward;   // the bike's heading
    float speed = 0;       // metres a second
    // Metres to where the bike must stand still (a red light, a car in front); negative: none.
    float stopIn = -1;
  };

  static constexpr float kCruise = 17.f;  // m/s, below the speed at which a knock throws the rider
  static constexpr float kCorner = 7.f;   // m/s through a square turn
  static constexpr float kGoal = 6.f;     // m/s through the pickup or delivery point
  static constexpr float kBraking = 5.f;  // m/s² planned deceleration

  // The speed through a square turn: kCorner, or more when the rider takes the risk of a fall.
  void SetCornerSpeed(float speed) { corner_ = speed; }

  // A new line, ridden from `from`.
  void Follow(std::vector<hs::Vector3> points, const hs::Vector3& from);
  bool following() const { return !points_.empty(); }
  // Metres from the bike to the end of the line.
  float remaining(const hs::Vector3& position) const;
  Controls Step(const Sight& sight);
  // Metres from the bike to the stretch it is riding.
  float offLine(const hs::Vector3& position) const;

  // Signed angle in degrees about +Y from `from` to `to` on the ground (positive: to the right).
  static float TurnAngle(const hs::Vector3& from, const hs::Vector3& to);

 private:
  // Moves on to the next point once the bike has come near the current one or gone past it.
  void Advance(const hs::Vector3& position);
  hs::Vector3 LookAhead(const hs::Vector3& position, float distance) const;
  // The bike's nearest point on the stretch it is riding.
  hs::Vector3 OnLine(const hs::Vector3& position) const;
  float SpeedLimit(const Sight& sight) const;

  std::vector<hs::Vector3> points_;
  hs::Vector3 start_;
  size_t next_ = 0;
  float corner_ = kCorner;
};

}  // namespace autoplay
