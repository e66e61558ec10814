#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "platform/store/InstanceLock.h"
#include "tests/platform/store/StoreTestDir.h"

namespace hs {
namespace {

using InstanceLockTest = StoreTestDir;

// A second game on the same data folder is refused with a message that says what to do; once
// the first has gone the folder is free again.
TEST_F(InstanceLockTest, OneGamePerDataFolder) {
  std::string error;
  auto first = InstanceLock::Acquire(dir_.string(), &error);
  ASSERT_TRUE(first) << error;
  EXPECT_FALSE(InstanceLock::Acquire(dir_.string(), &error));
  EXPECT_NE(error.find("another Hot Slice is already running on the data folder"), std::string::npos) << error;
  first.reset();
  EXPECT_TRUE(InstanceLock::Acquire(dir_.string(), &error)) << error;
}

TEST_F(InstanceLockTest, AFolderThatCannotHoldTheLockSaysWhy) {
  WriteBytes(File("file"), "x");
  std::string error;
  EXPECT_FALSE(InstanceLock::Acquire(File("file"), &error));
  EXPECT_NE(error.find("cannot lock the data folder"), std::string::npos) << error;
}

}  // namespace
}  // namespace hs
