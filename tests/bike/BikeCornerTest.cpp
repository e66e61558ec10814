#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "bike/BikeControl.h"
#include "controller/ComponentsController.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/math/Mathf.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Button.h"
#include "scenes/SceneCatalog.h"
#include "scenes/city/BuiltInCity.h"
#include "tests/support/SceneFixture.h"
#include "traffic/TrafficPopulation.h"

namespace hs::game::test {
namespace {

using scenes::CityLayout;

// A right turn from the kerb lane of one street into the crossing street, as a rider takes it
// on the keys: the bike comes at the entry speed to `brakeAt` metres before the turn-in point,
// brakes (pulled back) until the speed is down to `brakeTo` and rides on with the throttle; at
// `turnIn` metres before the junction's near edge it goes to full lock to the right, with the
// throttle held (or let go), and straightens once it heads down the crossing street.
struct Corner {
  std::string from, into;
  float entry = 0;  // the speed, as the dashboard shows it
  float brakeAt = 0, brakeTo = 0;
  float turnIn = 0;
  bool throttle = true;
  enum Result { OnRoad, OffRoad, StopsShort } result = OnRoad;
};

struct Outcome {
  float turnInSpeed = 0;
  bool leftRoad = false;
  float seconds = -1;  // from the turn-in until the heading is within 10 degrees of the street's
  bool crashed = false;
};

const CityLayout::Street& StreetNamed(const std::string& name) {
  for (const CityLayout::Street& s : scenes::BuiltInCity::Layout().streets)
    if (s.name == name) return s;
  ADD_FAILURE() << "no street " << name;
  return scenes::BuiltInCity::Layout().streets.front();
}

float Yaw(const Vector3& direction) { return std::atan2(direction.x, direction.z) * Mathf::Rad2Deg; }

// The Main_Scene city without traffic, the rider on the bike.
class BikeCornerTest : public hs::test::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    AddSystem(&input_);
    AddSystem(&physics_);
    scenes::RegisterGameScenes();
    TrafficPopulation::factor = 0;
    Prefs::SetInt("isFirstTime", 1);
    Load("Main_Scene");
    controller_ = GameObject::Find("GameController")->GetComponent<ComponentsController>();
    controller_->Play();
    Frames(3);
    Input::SetVirtualButton("Ride", true);
    Frames(1);
    Input::SetVirtualButton("Ride", false);
    Frames(150);
    bike_ = controller_->bike->GetComponent<BikeControl>();
    body_ = controller_->bike->GetComponent<Rigidbody>();
  }
  void ResetOutside() override {
    Input::Reset();
    Prefs::DeleteAll();
    TrafficPopulation::factor = 1;
  }

  static void Keys(float vertical, float horizontal) {
    Input::SetAxis("Vertical", vertical);
    Input::SetAxis("Horizontal", horizontal);
  }

  bool FrontOffRoad() const {
    WheelHit hit;
    if (!bike_->wheels[0].collider->GetGroundHit(hit) || !hit.collider) return false;
    const GameObject* ground = hit.collider->gameObject();
    return ground->CompareTag("Footpath") || ground->CompareTag("Grass");
  }

  Outcome Ride(const Corner& c) {
    const CityLayout& city = scenes::BuiltInCity::Layout();
    const CityLayout::Street& from = StreetNamed(c.from);
    const CityLayout::Street& into = StreetNamed(c.into);
    EXPECT_LT(Vector3::Distance(into.direction, CityLayout::RightOf(from.direction)), 0.01f) << "a right turn";
    const Vector3 ahead = from.direction;
    const Vector3 right = CityLayout::RightOf(ahead);
    // The junction's centre lies on both street lines; the kerb lane is the right-most of four.
    const Vector3 centre = from.axis == CityLayout::Axis::EastWest ? Vector3(into.at, 0, from.at)
                                                                   : Vector3(from.at, 0, into.at);
    const Vector3 kerbLane = right * (city.roadWidth * 3 / 8);
    const Vector3 turnIn = centre + kerbLane - ahead * (city.roadWidth / 2 + c.turnIn);
    const Vector3 brakePoint = turnIn - ahead * c.brakeAt;
    const Vector3 start = brakePoint - ahead * 20.f;

    body_->SetPosition(start);
    body_->SetRotation(Quaternion::LookRotation(ahead));
    body_->SetVelocity(Vector3::zero);
    body_->SetAngularVelocity(Vector3::zero);
    Frames(30);
    // Pulling away picks first gear; then the bike is brought to the entry speed and ridden on.
    Keys(1, 0);
    Frames(3);
    auto along = [&](const Vector3& mark) { return Vector3::Dot(body_->position() - mark, ahead); };
    while (along(brakePoint) < 0) {
      body_->SetVelocity(ahead * (c.entry / BikeControl::kSpeedFactor) + Vector3(0, body_->velocity().y, 0));
      Frames(1);
    }
    Outcome out;
    auto watch = [&] {
      out.leftRoad = out.leftRoad || FrontOffRoad();
      out.crashed = out.crashed || BikeControl::iscrash;
    };
    while (along(turnIn) < 0) {
      const bool braking = c.brakeTo > 0 && bike_->speed > c.brakeTo;
      Keys(braking ? -1.f : 1.f, 0);
      Frames(1);
      watch();
    }
    out.turnInSpeed = bike_->speed;
    const float target = Yaw(into.direction);
    Keys(c.throttle ? 1.f : 0.f, 1);
    for (float t = 0; t < 4; t += kDt) {
      Frames(1);
      watch();
      if (std::fabs(Mathf::DeltaAngle(target, body_->rotation().eulerAngles().y)) < 10) {
        out.seconds = t + kDt;
        break;
      }
    }
    // Straightened up, the bike rides on down the crossing street.
    Keys(c.throttle ? 1.f : 0.f, 0);
    for (float t = 0; t < 1; t += kDt) {
      Frames(1);
      watch();
    }
    const Vector3 offLine = Vector3::ProjectOnPlane(body_->position() - centre, into.direction);
    EXPECT_TRUE(c.result != Corner::OnRoad || offLine.magnitude() < city.roadWidth / 2)
        << c.from << " into " << c.into << ": the bike ends " << offLine.magnitude() << " m off the street's line";
    Keys(0, 0);
    return out;
  }

  ComponentsController* controller_ = nullptr;
  BikeControl* bike_ = nullptr;
  Rigidbody* body_ = nullptr;

 private:
  InputSystem input_;
  PhysicsSystem physics_;
};

TEST_F(BikeCornerTest, ARightTurnFromTheKerbLaneStaysOnTheRoad) {
  const std::vector<Corner> corners = {
      // At 30 on full lock, throttle held: a turn-in from 3.5 to 6.5 m before the junction.
      {"Central_Avenue", "Station_Road", 30, 0, 0, 3.5f},
      {"Central_Avenue", "Station_Road", 30, 0, 0, 5},
      {"Central_Avenue", "Station_Road", 30, 0, 0, 6.5f},
      {"Market_Street", "Park_Lane", 30, 0, 0, 5},
      // At 45, braking to 25 for the corner: from 1 to 5 m before the junction.
      {"Central_Avenue", "Station_Road", 45, 12, 25, 1},
      {"Central_Avenue", "Station_Road", 45, 12, 25, 3},
      {"Central_Avenue", "Station_Road", 45, 12, 25, 5},
      {"Market_Street", "Park_Lane", 45, 12, 25, 3},
      // Letting go at the turn-in: the coasting wheels lock, the bike slides on and stops without
      // coming round (its front wheel ends on the far footpath).
      {"Central_Avenue", "Station_Road", 30, 0, 0, 5, false, Corner::StopsShort},
      // At 45 without braking the corner is too tight for the tyres.
      {"Central_Avenue", "Station_Road", 45, 0, 0, 5, true, Corner::OffRoad},
  };
  std::printf("%-32s %6s %-14s %12s %14s %12s %10s\n", "corner", "entry", "braking", "turn-in (m)", "turn-in speed",
              "front wheel", "time (s)");
  for (const Corner& c : corners) {
    const Outcome out = Ride(c);
    const std::string braking = c.brakeTo > 0 ? "to " + std::to_string(static_cast<int>(c.brakeTo)) : "none";
    const std::string seconds = out.seconds > 0 ? std::to_string(out.seconds).substr(0, 4) : "stops";
    std::printf("%-32s %6.0f %-14s %12.1f %14.1f %12s %10s%s\n", (c.from + " > " + c.into).c_str(), c.entry,
                (braking + (c.throttle ? "" : ", let go")).c_str(), c.turnIn, out.turnInSpeed,
                out.leftRoad ? "off road" : "on road", seconds.c_str(), out.crashed ? "  crashed" : "");
    const std::string row = c.from + " into " + c.into + " at " + std::to_string(c.entry) + ", turning in " +
                            std::to_string(c.turnIn) + " m before";
    EXPECT_FALSE(out.crashed) << row;
    EXPECT_EQ(out.seconds > 0, c.result != Corner::StopsShort) << row;
    if (c.result == Corner::StopsShort) continue;
    EXPECT_EQ(out.leftRoad, c.result == Corner::OffRoad) << row;
    if (c.result == Corner::OnRoad) {
      EXPECT_LT(out.seconds, 2.f) << row;
    }
  }
}

}  // namespace
}  // namespace hs::game::test
