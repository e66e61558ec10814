/*
 * Lists the machine's network interfaces and looks for one that could carry outside traffic,
 * without sending anything.
 */
#include "platform/services/device/NetworkReachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

namespace hs {

bool NetworkReachability::Check() {
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return false;
  const bool online = AnyExternalInterfaceUp(interfaces);
  // The list belongs to this function and is freed once the answer is held as a plain bool.
  freeifaddrs(interfaces);
  return online;
}

bool NetworkReachability::AnyExternalInterfaceUp(const ifaddrs* interfaces) {
  for (const ifaddrs* entry = interfaces; entry != nullptr; entry = entry->ifa_next) {
    if ((entry->ifa_flags & IFF_UP) == 0 || (entry->ifa_flags & IFF_LOOPBACK) != 0) continue;
    // getifaddrs may list an interface without an address, so this test precedes reading the
    // family.
    if (entry->ifa_addr == nullptr) continue;
    const int family = entry->ifa_addr->sa_family;
    if (family == AF_INET || family == AF_INET6) return true;
  }
  return false;
}

}  // namespace hs
