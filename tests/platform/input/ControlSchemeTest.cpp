// The control scheme: rebinding with its refusals, capture, and what a stored text brings back.
#include <gtest/gtest.h>

#include "platform/input/ControlScheme.h"
#include "platform/runtime/Log.h"
#include "platform/store/Prefs.h"

namespace hs {
namespace {

// Drives ControlScheme, which is reached through static calls and therefore shared by the tests,
// through binding, capture and reloading. The fixture installs three actions under this preference
// key, and accepted bindings are stored there, so a later Install or Load finds them. Preferences
// must be emptied before Install, or keys stored earlier would replace the defaults the tests
// count on.
constexpr const char* kKey = "testControls";

class ControlSchemeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Prefs::DeleteAll();
    Log::Clear();
    Log::SetEcho(false);
    Install();
  }
  void TearDown() override {
    ControlScheme::Reset();
    Prefs::DeleteAll();
    Log::SetEcho(true);
  }
  // Each action has two keyboard slots, 0 and 1, and a gamepad slot, 2. An empty name leaves the
  // slot unbound.
  static void Install() {
    ControlScheme::Install({{"forward", "Forward", {"UpArrow", "W"}, ""},
                            {"nitro", "Nitro", {"LeftShift", ""}, "PadRightShoulder"},
                            {"horn", "Horn", {"H", ""}, "PadX"}},
                           kKey);
  }
};

TEST_F(ControlSchemeTest, BindRefusesWhatCannotOrMustNotWorkTheSlot) {
  struct Case {
    ControlScheme::Slot slot;
    const char* name;
    const char* refusal;  // null: bound
  } cases[] = {
      {{"nitro", 1}, "N", nullptr},
      {{"nitro", 0}, "LeftShift", nullptr},  // its own key again
      {{"horn", 0}, "W", "W is already used for Forward"},
      {{"horn", 2}, "PadRightShoulder", "RB is already used for Nitro"},
      {{"horn", 0}, "Tab", "Tab cannot be bound"},
      {{"horn", 0}, "Flute", "Flute cannot be bound"},
      {{"horn", 0}, "PadA", "A cannot be bound"},
      {{"horn", 2}, "Q", "Q is not a gamepad button"},
      {{"horn", 3}, "Q", "no such control slot"},
      {{"jump", 0}, "Q", "no such control slot"},
  };
  // The rows share one scheme and run in order, so N stays on Nitro through the refusals that
  // follow. The final lookups rely on that, and on the refused changes to Horn leaving PadX in
  // place.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slot.action + " " + c.name);
    std::string error;
    EXPECT_EQ(ControlScheme::Bind(c.slot, c.name, &error), c.refusal == nullptr);
    EXPECT_EQ(error, c.refusal ? c.refusal : "");
    EXPECT_EQ(ControlScheme::message(), c.refusal ? c.refusal : "");
  }
  EXPECT_EQ(ControlScheme::ActionOfKey("N"), "nitro");
  EXPECT_EQ(ControlScheme::ActionOfPad("PadX"), "horn");
}

TEST_F(ControlSchemeTest, CaptureBindsTheNextPressAndEscapeKeepsTheOldKey) {
  ControlScheme::BeginCapture({"horn", 0});
  // True means the press was taken, not that a key was bound: Escape ends the capture and H stays.
  EXPECT_TRUE(ControlScheme::Capture("Escape"));
  EXPECT_FALSE(ControlScheme::capturing());
  EXPECT_EQ(ControlScheme::Find("horn")->keys[0], "H");
  EXPECT_FALSE(ControlScheme::Capture("J")) << "nothing waits";
  ControlScheme::BeginCapture({"horn", 0});
  EXPECT_TRUE(ControlScheme::Capture("J"));
  EXPECT_EQ(ControlScheme::Find("horn")->keys[0], "J");
  // Binding J to the slot frees H, and a key without an action gives an empty name.
  EXPECT_EQ(ControlScheme::ActionOfKey("H"), "");
}

TEST_F(ControlSchemeTest, StoredBindingsComeBackAndDamagedOnesGiveTheDefaults) {
  ASSERT_TRUE(ControlScheme::Bind({"forward", 1}, "I", nullptr));
  ControlScheme::Reset();
  Install();
  EXPECT_EQ(ControlScheme::Find("forward")->keys[1], "I");

  // A stored entry reads action=key,key,pad, with entries parted by semicolons. An unknown key, a
  // key used twice or missing slots bring back the default W and a log line, while K from a sound
  // entry is kept.
  struct Case {
    const char* stored;
    const char* forwardKey2;
    bool logged;
  } cases[] = {
      {"forward=UpArrow,K,;gone=A,B,PadA", "K", false},  // an action this version lacks is skipped
      {"forward=UpArrow,Flute,", "W", true},
      {"forward=UpArrow,H,", "W", true},  // H works the horn too
      {"forward", "W", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    Log::Clear();
    // Written straight to the preferences, past the checks in Bind, so Load itself has to judge
    // the text.
    Prefs::SetString(kKey, c.stored);
    ControlScheme::Load();
    EXPECT_EQ(ControlScheme::Find("forward")->keys[1], c.forwardKey2);
    EXPECT_EQ(Log::Joined().find("the default controls apply") != std::string::npos, c.logged);
  }
  ControlScheme::ResetToDefaults();
  ControlScheme::Load();
  EXPECT_EQ(ControlScheme::Find("forward")->keys[1], "W");
}

}  // namespace
}  // namespace hs
