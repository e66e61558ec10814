#include "app/ScenarioRunner.h"

#include <gtest/gtest.h>

#include "platform/runtime/Engine.h"
#include "scenes/runner/RunnerScenes.h"

namespace hs {
namespace {

// Runs scenario text in-process and keeps what it wrote.
class ScenarioRunnerTest : public ::testing::Test {
 protected:
  void SetUp() override { RegisterRunnerScenes(); }
  void TearDown() override { Engine::Shutdown(); }

  int Run(const std::string& text, bool verbose = false) {
    ScenarioRunner runner(verbose);
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int code = runner.RunText("t.scn", text);
    out_ = testing::internal::GetCapturedStdout();
    err_ = testing::internal::GetCapturedStderr();
    return code;
  }
  std::string out_, err_;
};

TEST_F(ScenarioRunnerTest, PrintWritesValuesAndVerboseEchoesFrameAndTime) {
  ASSERT_EQ(Run("scene RunnerTest\n  print RunnerProbe.offset   # a comment\nprint RunnerProbe.target\n", true), 0);
  EXPECT_EQ(out_,
            "[frame 0 t=0.000] scene RunnerTest\n"
            "[frame 1 t=0.017] print RunnerProbe.offset   # a comment\n"
            "1,2,3\n"
            "[frame 1 t=0.017] print RunnerProbe.target\n"
            "P1\n");
  EXPECT_EQ(err_, "");
}

TEST_F(ScenarioRunnerTest, StopsAtTheFirstFaultWithItsLine) {
  EXPECT_EQ(Run("scene RunnerTest\n\n# blank and comment lines count\nexpect RunnerProbe.count == 9\nbogus\n"), 1);
  EXPECT_EQ(err_, "t.scn:4: expected RunnerProbe.count == 9, got 3\n");
  EXPECT_EQ(Run("print \"open\nscene RunnerTest\n"), 2);
  EXPECT_EQ(err_, "t.scn:1: unterminated quoted text\n");
}

TEST_F(ScenarioRunnerTest, IgnoredClickIsReportedWithoutStopping) {
  EXPECT_EQ(Run("scene RunnerTest\nclick obj:LockedButton\nexpect RunnerProbe.clicks == 0\n"), 0);
  EXPECT_EQ(err_, "t.scn:2: click obj:LockedButton ignored: the button is not interactable\n");
}

TEST_F(ScenarioRunnerTest, DumpListsComponentsFieldsAndChildren) {
  ASSERT_EQ(Run("scene RunnerTest\ndump obj:PlayButton\n"), 0);
  EXPECT_NE(out_.find("PlayButton: active true, activeSelf true"), std::string::npos) << out_;
  EXPECT_NE(out_.find("  Button\n"), std::string::npos) << out_;
  EXPECT_NE(out_.find("    interactable = true\n"), std::string::npos) << out_;
  EXPECT_NE(out_.find("  children: Label\n"), std::string::npos) << out_;
}

}  // namespace
}  // namespace hs
