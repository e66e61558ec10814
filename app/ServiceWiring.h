#pragma once
#include <memory>
#include <string>

#include "platform/runtime/Engine.h"

namespace hs {

class GameServices;
class GameServicesSystem;
class AdsSystem;
class PhysicsSystem;
class NavigationSystem;

// The outside services and world systems both faces of the program share: the game-services
// client on the data directory's account store, the ads stand-in, the device clock, physics and
// navigation;
// and the scenario hooks that reach them.
class ServiceWiring {
 public:
  explicit ServiceWiring(const std::string& dataDirectory);
  ~ServiceWiring();
  ServiceWiring(const ServiceWiring&) = delete;
  ServiceWiring& operator=(const ServiceWiring&) = delete;

 private:
  // Moves the device clock on with unscaled time, at the start of each frame.
  class DeviceClockSystem final : public EngineSystem {
   public:
    void BeginFrame() override;
  };
  void InstallHooks();

  std::unique_ptr<GameServices> services_;
  std::unique_ptr<GameServicesSystem> servicesSystem_;
  std::unique_ptr<AdsSystem> ads_;
  std::unique_ptr<PhysicsSystem> physics_;
  std::unique_ptr<NavigationSystem> navigation_;
  DeviceClockSystem clock_;
};

}  // namespace hs
