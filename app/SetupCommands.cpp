#include "app/SetupCommands.h"

#include <cmath>
#include <cstdio>

#include "app/ScenarioHooks.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/TextExcerpt.h"
#include "platform/runtime/ValueTraits.h"
#include "platform/store/Prefs.h"

namespace hs {
namespace {

constexpr double kLongestClockStep = 1e9;

ScenarioHooks& Hooks() { return ScenarioHooks::Instance(); }

void Seed(ScenarioArgs& a) {
  // The upper bound is the largest 32-bit unsigned number, so the cast below loses nothing.
  const auto seed = a.Integer("a seed N", 0, 4294967295LL);
  a.End();
  Random::InitState(static_cast<uint32_t>(seed));
}

void PrefsFresh(ScenarioArgs& a) {
  a.OneOf("a mode", {"fresh"});
  a.End();
  Prefs::DeleteAll();
  Prefs::Save();
}

// The type decides how the value after the key is read, and "delete" takes no value at all. Both
// integer limits are those of a 32-bit int, which keeps the cast exact.
void Pref(ScenarioArgs& a) {
  const std::string type = a.OneOf("a type", {"int", "float", "string", "delete"});
  const std::string key = a.Word("a KEY");
  if (type == "int")
    Prefs::SetInt(key, static_cast<int>(a.Integer("a whole number", INT32_MIN, INT32_MAX)));
  else if (type == "float")
    Prefs::SetFloat(key, a.Float("a number"));
  else if (type == "string")
    Prefs::SetString(key, a.Word("a TEXT"));
  else
    Prefs::DeleteKey(key);
  a.End();
  Prefs::Save();
}

void Cloud(ScenarioArgs& a) {
  const std::string what = a.OneOf("what", {"signed-in", "signed-out", "save", "conflict", "fail", "latency"});
  const std::string name = "cloud " + what;
  if (what == "signed-in" || what == "signed-out") {
    a.End();
    // One hook serves both words: "signed-in" passes true and "signed-out" passes false.
    return Available(Hooks().cloudSignIn, name)(what == "signed-in");
  }
  if (what == "save") {
    const std::string game = a.Word("a saved game NAME");
    const std::string text = a.Word("a TEXT");
    a.End();
    return Available(Hooks().cloudSave, name)(game, text);
  }
  if (what == "conflict") {
    const std::string game = a.Word("a saved game NAME");
    const std::string first = a.Word("TEXT1");
    const std::string second = a.Word("TEXT2");
    a.End();
    return Available(Hooks().cloudConflict, name)(game, first, second);
  }
  if (what == "fail") {
    const std::string request = a.OneOf("a request", {"open", "read", "commit"});
    a.End();
    return Available(Hooks().cloudFail, name)(request);
  }
  // The other words have all returned by now, so only "latency" is left.
  const auto frames = a.Integer("FRAMES", 0, 1000000);
  a.End();
  Available(Hooks().cloudLatency, name)(static_cast<int>(frames));
}

void Net(ScenarioArgs& a) {
  const std::string state = a.OneOf("a state", {"online", "offline"});
  a.End();
  Available(Hooks().netOnline, "net " + state)(state == "online");
}

void Ads(ScenarioArgs& a) {
  const std::string first = a.OneOf("a NETWORK or setting", {"first", "second", "duration", "skip", "watch"});
  if (first == "duration") {
    const auto frames = a.Integer("FRAMES", 0, 1000000);
    a.End();
    return Available(Hooks().adsDuration, "ads duration")(static_cast<int>(frames));
  }
  if (first == "skip" || first == "watch") {
    a.End();
    // "watch" passes true and "skip" passes false to the same hook.
    return Available(Hooks().adsWatch, "ads " + first)(first == "watch");
  }
  // Here the first word is a network, so a kind and an outcome must follow, as in "ads second
  // rewarded empty".
  const std::string kind = a.OneOf("a KIND", {"interstitial", "rewarded"});
  const std::string outcome = a.OneOf("an outcome", {"ready", "empty", "fail"});
  a.End();
  Available(Hooks().adsNextLoad, "ads")(first, kind, outcome);
}

bool ValidDate(const ClockTime& t) {
  static const int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The month is checked before it indexes the table; the order of the tests keeps the index
  // within 0 to 11. February is listed with 29 days, and the leap-year test below removes that day
  // where it does not exist: 2000 has it, 1900 does not.
  if (t.year < 1 || t.month < 1 || t.month > 12 || t.day < 1 || t.day > kDays[t.month - 1]) return false;
  const bool leap = (t.year % 4 == 0 && t.year % 100 != 0) || t.year % 400 == 0;
  if (t.month == 2 && t.day == 29 && !leap) return false;
  return t.hour >= 0 && t.hour < 24 && t.minute >= 0 && t.minute < 60 && t.second >= 0 && t.second < 60;
}

ClockTime ParseClock(const std::string& text) {
  ClockTime t;
  int used = 0;
  const int n = std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &t.year, &t.month, &t.day, &t.hour, &t.minute,
                            &t.second, &used);
  // The %n count is not part of sscanf's result, so six fields make 6. Comparing it with the
  // text's size refuses trailing characters, and the length of 19 refuses short fields:
  // "2024-3-5T1:2:3" parses fully but has only 14 characters.
  if (n != 6 || used != static_cast<int>(text.size()) || text.size() != 19 || !ValidDate(t))
    Malformed("clock needs YYYY-MM-DDTHH:MM:SS or +SECONDS, got " + Excerpt(text));
  return t;
}

void Clock(ScenarioArgs& a) {
  // Peeking leaves the word in place, so either branch can take it with its own description for
  // messages.
  const std::string word = a.Peek();
  if (!word.empty() && word[0] == '+') {
    a.Word("+SECONDS");
    // The range test is written as a negated comparison so that a NaN, which fails every
    // comparison, is refused too. "+-5" parses as a number but is refused as negative, while 0 and
    // the upper limit are both accepted.
    double seconds = 0;
    std::string error;
    // Within about thirty years a step, so that the device's date stays a date.
    if (!ParseNumber(word.substr(1), seconds, &error) || !(seconds >= 0) || seconds > kLongestClockStep)
      Malformed("clock needs +SECONDS with SECONDS in [0, 1000000000], got " + Excerpt(word));
    a.End();
    return Available(Hooks().clockAdvance, "clock +SECONDS")(seconds);
  }
  const ClockTime t = ParseClock(a.Word("a date and time"));
  a.End();
  Available(Hooks().clockSet, "clock")(t);
}

}  // namespace

void SetupCommands::Register(CommandTable& table) {
  table["seed"] = Seed;
  table["prefs"] = PrefsFresh;
  table["pref"] = Pref;
  table["cloud"] = Cloud;
  table["net"] = Net;
  table["ads"] = Ads;
  table["clock"] = Clock;
}

}  // namespace hs
