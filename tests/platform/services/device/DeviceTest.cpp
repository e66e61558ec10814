/*
 * Checks the device layer: network reachability, the clock, date parsing and the quit request.
 * Reachability is tested on fabricated interface lists, so those results don't depend on the
 * machine. The clock runs either from a set moment, which frames move on, or from the system time,
 * which they don't. Device holds all this as static state, so the fixture resets it around each
 * test that changes it.
 */
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <ctime>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/services/device/Device.h"
#include "platform/services/device/NetworkReachability.h"

namespace hs {
namespace {

class DeviceTest : public ::testing::Test {
 protected:
  void SetUp() override { Device::Reset(); }
  void TearDown() override { Device::Reset(); }
};

// One interface of a fabricated list.
struct InterfaceCase {
  const char* name;
  unsigned flags;
  int family;  // 0: no address
};

struct ReachabilityCase {
  const char* label;
  std::vector<InterfaceCase> interfaces;
  bool online;
};

class ReachabilityTest : public ::testing::TestWithParam<ReachabilityCase> {};

TEST_P(ReachabilityTest, CountsOnlyExternalInterfacesThatAreUpWithAnAddress) {
  const ReachabilityCase& row = GetParam();
  std::vector<ifaddrs> entries(row.interfaces.size());
  std::vector<sockaddr_storage> addresses(row.interfaces.size());
  std::vector<std::string> names;
  // The names are complete before any pointer into them is taken. Growing the vector later could
  // move the strings and leave ifa_name dangling.
  for (const InterfaceCase& interface : row.interfaces) names.push_back(interface.name);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    entries[i] = ifaddrs{};
    entries[i].ifa_name = names[i].data();
    entries[i].ifa_flags = row.interfaces[i].flags;
    addresses[i].ss_family = static_cast<sa_family_t>(row.interfaces[i].family);
    // Family 0 stands for an interface without an address, which the system reports as a null
    // ifa_addr. The code under test must cope with that pointer.
    entries[i].ifa_addr = row.interfaces[i].family ? reinterpret_cast<sockaddr*>(&addresses[i]) : nullptr;
    entries[i].ifa_next = i + 1 < entries.size() ? &entries[i + 1] : nullptr;
  }
  const ifaddrs* list = entries.empty() ? nullptr : entries.data();
  EXPECT_EQ(NetworkReachability::AnyExternalInterfaceUp(list), row.online);
}

// Being up is enough without IFF_RUNNING, as the IPv6 row shows. A link-layer address does not
// count as an address, so an AF_PACKET entry alone stays offline.
INSTANTIATE_TEST_SUITE_P(
    Interfaces, ReachabilityTest,
    ::testing::Values(
        ReachabilityCase{"NoInterfaces", {}, false},
        ReachabilityCase{"LoopbackOnly", {{"lo", IFF_UP | IFF_LOOPBACK, AF_INET}}, false},
        ReachabilityCase{
            "EthernetUp", {{"lo", IFF_UP | IFF_LOOPBACK, AF_INET}, {"eth0", IFF_UP | IFF_RUNNING, AF_INET}}, true},
        ReachabilityCase{"EthernetUpWithIpv6Only", {{"eth0", IFF_UP, AF_INET6}}, true},
        ReachabilityCase{"EthernetDown", {{"eth0", 0, AF_INET}}, false},
        ReachabilityCase{"UpWithoutAddress", {{"eth0", IFF_UP, 0}}, false},
        ReachabilityCase{"UpWithLinkLayerAddressOnly", {{"eth0", IFF_UP, AF_PACKET}}, false}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(DeviceTest, ReachabilityOverrideWinsUntilCleared) {
  const bool real = NetworkReachability::Check();
  // The machine running the test may be online or not, so the override is the opposite of the real
  // answer and shows in either case.
  Device::SetReachableOverride(!real);
  EXPECT_EQ(Device::InternetReachable(), !real);
  Device::SetReachableOverride(std::nullopt);
  EXPECT_EQ(Device::InternetReachable(), real);
}

TEST_F(DeviceTest, SetClockReadsBackAsLocalFieldsAndMovesWithFrames) {
  const auto moment = Device::ParseLocalDateTime("2024-03-09T23:59:58");
  ASSERT_TRUE(moment);
  Device::SetClock(*moment);
  LocalDateTime now = Device::Now();
  EXPECT_EQ(now.timestamp, *moment);
  EXPECT_EQ(now.year, 2024);
  EXPECT_EQ(now.month, 3);
  EXPECT_EQ(now.day, 9);
  EXPECT_EQ(now.hour, 23);
  EXPECT_EQ(now.minute, 59);
  EXPECT_EQ(now.second, 58);

  // Fractions of frames add up; the clock shows whole seconds.
  for (int frame = 0; frame < 3; ++frame) Device::Advance(0.4);
  // Three frames of 0.4 make 1.2 seconds, of which the clock shows 1. Rounding each frame down by
  // itself would leave it at 0.
  EXPECT_EQ(Device::Now().timestamp, *moment + 1);
  // A negative step is ignored, so the clock can't run backwards through frames.
  Device::Advance(-5.0);
  EXPECT_EQ(Device::Now().timestamp, *moment + 1);

  // Crosses midnight: the clock stands at 23:59:59, and 600 seconds more give 00:09:59 on the next
  // day.
  Device::AdvanceClock(600);
  now = Device::Now();
  EXPECT_EQ(now.timestamp, *moment + 601);
  EXPECT_EQ(now.day, 10);
  EXPECT_EQ(now.hour, 0);
  EXPECT_EQ(now.minute, 9);
  EXPECT_EQ(now.second, 59);
}

TEST_F(DeviceTest, SystemClockIgnoresFramesAndAdvanceClockStartsFromNow) {
  const std::time_t before = std::time(nullptr);
  Device::Advance(3600.0);
  EXPECT_LE(Device::Now().timestamp - before, 1);

  Device::AdvanceClock(601);
  const std::time_t moved = Device::Now().timestamp;
  EXPECT_GE(moved - before, 601);
  // The system clock goes on during the test, so the upper bound leaves 2 seconds beyond the 601
  // asked for.
  EXPECT_LE(moved - before, 603);

  Device::UseSystemClock();
  EXPECT_LE(Device::Now().timestamp - std::time(nullptr), 1);
}

TEST(DeviceParseTest, RejectsMalformedAndNonexistentDates) {
  // A valid leap day in the same format, so the rejections below come from the one thing wrong in
  // each text.
  ASSERT_TRUE(Device::ParseLocalDateTime("2024-02-29T12:00:00"));
  const char* rejected[] = {
      "2023-02-29T12:00:00",   // not a leap year
      "2024-13-01T00:00:00",   // month
      "2024-04-31T00:00:00",   // day
      "2024-01-01T24:00:00",   // hour
      "2024-01-01T12:60:00",   // minute
      "2024-01-01 12:00:00",   // separator
      "2024-1-01T12:00:00",    // width
      "2024-01-01T12:00:00Z",  // trailing text
      "2024-01-01T12:0a:00",   // digit
      "",
  };
  for (const char* text : rejected) EXPECT_FALSE(Device::ParseLocalDateTime(text)) << text;
}

TEST_F(DeviceTest, QuitIsARequestTheFrontEndReads) {
  EXPECT_FALSE(Device::QuitRequested());
  Device::Quit();
  EXPECT_TRUE(Device::QuitRequested());
  Device::Reset();
  EXPECT_FALSE(Device::QuitRequested());
}

}  // namespace
}  // namespace hs
