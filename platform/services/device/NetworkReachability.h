#pragma once

struct ifaddrs;

namespace hs {

// The desktop's reachability test: the device counts as online when some network interface
// other than loopback is up and has an IPv4 or IPv6 address.
class NetworkReachability {
 public:
  NetworkReachability() = delete;

  // Asks the system for its interfaces; false when it cannot list them.
  static bool Check();
  // The rule on a given list of interfaces (a null list is offline).
  static bool AnyExternalInterfaceUp(const ifaddrs* interfaces);
};

}  // namespace hs
