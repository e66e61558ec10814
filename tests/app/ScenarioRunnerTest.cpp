/*
 * Runs scenarios through the real runner and checks exit code, stdout and stderr together. Run
 * takes text under the name t.scn and RunFile a path; both go through Captured, which leaves the
 * latest output in out_ and err_. The tests pin the exit codes: 0 for success, 1 for an
 * expectation that fails, 2 for a scenario or file that cannot be run.
 */
#include "app/ScenarioRunner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/input/Input.h"
#include "platform/store/Prefs.h"
#include "scenes/runner/RunnerScenes.h"
#include "tests/support/SceneFixture.h"

namespace hs {
namespace {

using namespace std::string_literals;

// Runs scenario text or files in-process and keeps what it wrote.
class ScenarioRunnerTest : public test::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    RegisterRunnerScenes();
  }
  // Input and preferences are static state, so a scenario's leftovers would reach the next test.
  void ResetOutside() override {
    Input::Reset();
    Prefs::DeleteAll();
  }

  int Run(const std::string& text, bool verbose = false) {
    return Captured([&](ScenarioRunner& runner) { return runner.RunText("t.scn", text); }, verbose);
  }
  int RunFile(const std::string& path) {
    return Captured([&](ScenarioRunner& runner) { return runner.RunFile(path); }, false);
  }
  std::string out_, err_;

 private:
  // Each call gets a new runner, so nothing held in it passes from one run to the next. Reading
  // the two streams back also ends their capture.
  template <class F>
  int Captured(F run, bool verbose) {
    ScenarioRunner runner(verbose);
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int code = run(runner);
    out_ = testing::internal::GetCapturedStdout();
    err_ = testing::internal::GetCapturedStderr();
    return code;
  }
};

TEST_F(ScenarioRunnerTest, PrintWritesValuesAndVerboseEchoesFrameAndTime) {
  // The scene line takes one frame and a print none, so both prints carry frame 1. The echo drops
  // the indentation but keeps the trailing comment.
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

TEST_F(ScenarioRunnerTest, OnlyReadableFilesOfModestSizeRun) {
  namespace fs = std::filesystem;
  // The process id keeps parallel test runs out of each other's files.
  const fs::path dir = fs::temp_directory_path() / ("hs_runner_files_" + std::to_string(getpid()));
  fs::create_directories(dir);
  const fs::path big = dir / "big.scn";
  // One byte over the limit. The /dev/zero case below has no end, so the runner has to bound its
  // reading.
  std::ofstream(big) << std::string(ScenarioRunner::kMaxFileBytes + 1, '#');
  const fs::path fine = dir / "fine.scn";
  std::ofstream(fine) << "scene RunnerTest\nexpect RunnerProbe.count == 3\n";
  const std::pair<std::string, std::string> cases[] = {
      {dir.string(), ":0: is a directory, not a scenario file\n"},
      {"/dev/zero", ":0: the scenario file is larger than 1 MiB\n"},
      {big.string(), ":0: the scenario file is larger than 1 MiB\n"},
      {(dir / "missing.scn").string(), ":0: cannot open the scenario file\n"},
  };
  for (const auto& [path, message] : cases) {
    EXPECT_EQ(RunFile(path), 2) << path;
    EXPECT_EQ(err_, path + message);
  }
  EXPECT_EQ(RunFile(fine.string()), 0) << err_;
  fs::remove_all(dir);
}

// However long or odd a token is, the message quotes a short excerpt of it with control bytes
// escaped, on one line.
TEST_F(ScenarioRunnerTest, MessagesQuoteShortEscapedExcerpts) {
  const std::string huge(1 << 20, 'A');
  // The s suffix builds a std::string of the literal's full length; a plain C string would end at
  // the embedded zero byte.
  const std::pair<std::string, std::string> cases[] = {
      {"scene " + huge, "t.scn:1: unknown scene AAAAAAAAAA"},
      {"frobnicate" + huge, "t.scn:1: unknown command frobnicate"},
      {"scene Run\0nerTest"s, "t.scn:1: unknown scene Run\\0nerTest\n"},
      {"scene RunnerTest\nexpect RunnerProbe." + huge + " == 1", "t.scn:2: unknown field RunnerProbe.AAAA"},
      {"scene RunnerTest\nset RunnerProbe.label \"a\0b\"\nexpect RunnerProbe.label == x"s,
       "t.scn:3: expected RunnerProbe.label == x, got a\\0b\n"},
  };
  for (const auto& [text, start] : cases) {
    // Only the label case gets as far as a comparison, hence 1; the others name unknown things,
    // hence 2.
    EXPECT_EQ(Run(text), text.find("expect RunnerProbe.label") != std::string::npos ? 1 : 2);
    // Searching back from position 0 can match only at the start, so this checks a prefix and
    // leaves the excerpt's length open.
    EXPECT_EQ(err_.rfind(start, 0), 0u) << err_.substr(0, 200);
    EXPECT_LT(err_.size(), 400u);
    EXPECT_EQ(err_.find('\n'), err_.size() - 1) << "one line";
  }
}

}  // namespace
}  // namespace hs
