// The debug console runs scenario lines against the live game and completes registry names.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/desktop/DebugConsole.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Time.h"
#include "platform/ui/Image.h"

namespace hs {
namespace {

bool Has(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

TEST(DebugConsoleTest, RunsALineAndShowsWhatItPrintedOrWhyItFailed) {
  DebugConsole console;
  Time::SetTimeScale(0.5f);
  Time::BeginFrame(0);
  EXPECT_EQ(console.Run("print time.scale"), "0.5");
  EXPECT_NE(console.Run("bogus 1").find("unknown command bogus"), std::string::npos);
  EXPECT_NE(console.Run("help").find("print"), std::string::npos);
  // The time scale is static and would carry over into later tests.
  Time::SetTimeScale(1);
}

// The first Toggle opens the console and stops time; the second closes it and picks the scale to
// leave behind. In the third case the scale goes 1, 0 on opening, 0.25 from the console, and stays
// 0.25 after closing instead of returning to 1.
TEST(DebugConsoleTest, StopsTheGameTimeWhileOpenAndKeepsAScaleSetFromIt) {
  struct Case {
    const char* name;
    float before;
    // Zero cannot mark "nothing set", since it is a valid scale: a paused game.
    float setWhileOpen;  // negative: nothing set
    float after;
  };
  for (const Case& c : {Case{"running", 0.5f, -1, 0.5f}, Case{"paused by the game", 0, -1, 0},
                        Case{"set from the console", 1, 0.25f, 0.25f}}) {
    Time::SetTimeScale(c.before);
    DebugConsole console;
    console.Toggle();
    EXPECT_EQ(Time::timeScale(), 0) << c.name;
    if (c.setWhileOpen >= 0) Time::SetTimeScale(c.setWhileOpen);
    console.Toggle();
    EXPECT_EQ(Time::timeScale(), c.after) << c.name;
  }
  Time::SetTimeScale(1);
}

TEST(DebugConsoleTest, CompletesTypesThenTheirMembersThroughTheBaseChain) {
  // A static library's self-registration only runs for objects the program links in.
  Registry::Component<Camera>();
  Registry::Component<Image>();
  EXPECT_TRUE(Has(DebugConsole::Completions("print Came"), "Camera"));
  EXPECT_TRUE(Has(DebugConsole::Completions("set Camera.field"), "fieldOfView"));
  EXPECT_TRUE(Has(DebugConsole::Completions("print Image.col"), "color"));  // declared by Graphic
  // An empty word offers nothing rather than the whole registry.
  EXPECT_TRUE(DebugConsole::Completions("print ").empty());
  // An unknown type gives an empty list, not an error.
  EXPECT_TRUE(DebugConsole::Completions("print NoSuchType.x").empty());
}

}  // namespace
}  // namespace hs
