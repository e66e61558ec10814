#pragma once

#include <ctime>
#include <optional>
#include <string>

#include "platform/services/device/LocalDateTime.h"

namespace hs {

// What the game asks of the device: internet reachability, the local date and time, and ending
// the program. Scenarios replace reachability and the clock. Main thread only.
class Device {
 public:
  Device() = delete;

  // The override when one is set, otherwise whether any non-loopback interface is up.
  static bool InternetReachable();
  // nullopt goes back to the real check.
  static void SetReachableOverride(std::optional<bool> reachable);

  // The device clock: the system's clock until SetClock, then the set moment moved on by
  // Advance and AdvanceClock.
  static LocalDateTime Now();
  static void SetClock(std::time_t moment);
  static void UseSystemClock();
  // The frame calls this with each frame's unscaled seconds; only a set clock needs it.
  static void Advance(double unscaledSeconds);
  // Moves the clock forward (or back, for a negative amount); a system clock becomes a set
  // clock starting from the system's present moment.
  static void AdvanceClock(double seconds);
  // "YYYY-MM-DDTHH:MM:SS" as a local date and time of this device; nothing for malformed
  // text, a date that does not exist, or a local time skipped by a daylight-saving change.
  static std::optional<std::time_t> ParseLocalDateTime(const std::string& text);

  // Asks the program to end. Game code never exits by itself: the front end reads the request
  // at the end of the frame and shuts down in order.
  static void Quit();
  static bool QuitRequested();

  // Back to the real reachability and clock, no quit request (tests and scenario starts).
  static void Reset();
};

}  // namespace hs
