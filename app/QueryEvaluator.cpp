/*
 * Turns words of a scenario line into a Query and, later, a Query into a Value. Parse looks the
 * first word up in a static table that pairs each query word with its argument count and reader
 * function; a word missing from the table becomes a reference path unless its prefix is reserved.
 * Evaluate calls the reader from the same table or hands the path to PathResolver. Parsing reads
 * no game state, so one Query can be evaluated repeatedly and gives the values of that moment.
 */
#include "app/QueryEvaluator.h"

#include <functional>
#include <map>

#include "app/PathResolver.h"
#include "app/ProcessMemory.h"
#include "app/ScenarioError.h"
#include "app/ScenarioHooks.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Registry.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/TextExcerpt.h"
#include "platform/runtime/Time.h"
#include "platform/store/Prefs.h"

namespace hs {
namespace {

using Reader = std::function<Value(const Query&)>;

// One table row: how many tokens Parse takes after the word, and the function Evaluate calls.
// Readers index args without checking its size, relying on Parse having stored exactly `arity`
// entries.
struct QueryWord {
  int arity;
  Reader read;
};

PreferenceStore& Store() { return Prefs::Store(); }
ScenarioHooks& Hooks() { return ScenarioHooks::Instance(); }

Value Sound(const Query& q) {
  const std::string& arg = q.args[0];
  // Splitting at the last dot lets the sound name itself hold dots: `a.b.volume` asks for the
  // volume of `a.b`. Without a dot `what` stays empty and the next check throws, so substr(0, dot)
  // below works on a real position.
  const size_t dot = arg.rfind('.');
  const std::string what = dot == std::string::npos ? "" : arg.substr(dot + 1);
  if (what != "playing" && what != "volume") Malformed("sound needs NAME.playing or NAME.volume, got " + Excerpt(arg));
  SoundState state;
  if (!Available(Hooks().sound, q.head)(arg.substr(0, dot), &state))
    Malformed("unknown sound " + Excerpt(arg.substr(0, dot)));
  return what == "playing" ? Value::Bool(state.playing) : Value::Number(state.volume);
}

Value EventCount(const Query& q) {
  const std::string& arg = q.args[0];
  // The outer two dots frame the event name: in `Shop.Opened.count` they stand at 4 and 11, which
  // gives type `Shop` and event `Opened` (6 characters from 5). Equal positions mean a single dot,
  // so there is no event name to cut out.
  const size_t first = arg.find('.');
  const size_t last = arg.rfind('.');
  if (first == std::string::npos || first == last || arg.substr(last) != ".count")
    Malformed("event needs Type.Event.count, got " + Excerpt(arg));
  const std::string typeName = arg.substr(0, first);
  const std::string eventName = arg.substr(first + 1, last - first - 1);
  const TypeInfo* type = Registry::Find(typeName);
  if (!type) Malformed("unknown type " + Excerpt(typeName));
  const EventInfo* event = type->FindEvent(eventName);
  if (!event) Malformed("unknown event " + Excerpt(typeName + "." + eventName));
  return Value::Number(static_cast<double>(event->count()));
}

Value Shader(const Query& q) {
  Value v;
  if (!Available(Hooks().shaderGlobal, q.head)(q.args[0], &v))
    Malformed("unknown shader parameter " + Excerpt(q.args[0]));
  return v;
}

Value SceneName(const Query&) {
  Scene* scene = SceneManager::GetActiveScene();
  // With no active scene the query reads as empty text instead of failing.
  return Value::Text(scene ? scene->name() : "");
}

Value ListenerVolume(const Query& q) { return Value::Number(Available(Hooks().listenerVolume, q.head)()); }
Value CloudSave(const Query& q) { return Value::Text(Available(Hooks().cloudSaveText, q.head)(q.args[0])); }
Value CloudAchievement(const Query& q) { return Value::Bool(Available(Hooks().cloudAchievement, q.head)(q.args[0])); }
Value CloudAchievements(const Query& q) { return Value::Text(Available(Hooks().cloudAchievements, q.head)()); }
Value CloudLeaderboard(const Query& q) { return Value::Number(Available(Hooks().cloudLeaderboard, q.head)()); }
// The NETWORK and KIND words of ads.shown and ads.loads, as the ads set-up command takes them.
const std::vector<std::string>& AdWords(const Query& q) {
  // Both words are checked before the callers look for their hook, so a misspelt network or kind
  // is reported even when no ads service is wired.
  if (q.args[0] != "first" && q.args[0] != "second")
    Malformed(q.head + " needs a NETWORK first|second, got " + Excerpt(q.args[0]));
  if (q.args[1] != "interstitial" && q.args[1] != "rewarded")
    Malformed(q.head + " needs a KIND interstitial|rewarded, got " + Excerpt(q.args[1]));
  return q.args;
}
Value AdsShown(const Query& q) {
  const auto& words = AdWords(q);
  return Value::Number(Available(Hooks().adsShown, q.head)(words[0], words[1]));
}
Value AdsLoads(const Query& q) {
  const auto& words = AdWords(q);
  return Value::Number(Available(Hooks().adsLoads, q.head)(words[0], words[1]));
}

Value PrefInt(const Query& q) { return Value::Number(Store().GetInt(q.args[0])); }
Value PrefFloat(const Query& q) { return Value::Number(Store().GetFloat(q.args[0])); }
Value PrefString(const Query& q) { return Value::Text(Store().GetString(q.args[0])); }
Value PrefHas(const Query& q) { return Value::Bool(Store().HasKey(q.args[0])); }
Value FlushedInt(const Query& q) { return Value::Number(Store().FlushedInt(q.args[0])); }
Value FlushedFloat(const Query& q) { return Value::Number(Store().FlushedFloat(q.args[0])); }
Value FlushedString(const Query& q) { return Value::Text(Store().FlushedString(q.args[0])); }
Value FlushedHas(const Query& q) { return Value::Bool(Store().FlushedHas(q.args[0])); }

Value TimeScale(const Query&) { return Value::Number(Time::timeScale()); }
Value TimeNow(const Query&) { return Value::Number(Time::time()); }
Value TimeFrame(const Query&) { return Value::Number(static_cast<double>(Time::frameCount())); }
Value LogText(const Query&) { return Value::Text(Log::Joined()); }
Value Resident(const Query&) { return Value::Number(ProcessMemory::ResidentMiB()); }

// Built on first use and not changed afterwards. The number in each row is the count of argument
// tokens. A new dotted family also needs its prefix in ReservedPrefix, or misspelt words of that
// family would be taken for reference paths.
const std::map<std::string, QueryWord>& Words() {
  static const std::map<std::string, QueryWord> words = {
      {"pref.int", {1, PrefInt}},
      {"pref.float", {1, PrefFloat}},
      {"pref.string", {1, PrefString}},
      {"pref.has", {1, PrefHas}},
      {"pref.flushed.int", {1, FlushedInt}},
      {"pref.flushed.float", {1, FlushedFloat}},
      {"pref.flushed.string", {1, FlushedString}},
      {"pref.flushed.has", {1, FlushedHas}},
      {"time.scale", {0, TimeScale}},
      {"time.now", {0, TimeNow}},
      {"time.frame", {0, TimeFrame}},
      {"sound", {1, Sound}},
      {"listener.volume", {0, ListenerVolume}},
      {"event", {1, EventCount}},
      {"log", {0, LogText}},
      {"cloud.save", {1, CloudSave}},
      {"cloud.achievement", {1, CloudAchievement}},
      {"cloud.achievements", {0, CloudAchievements}},
      {"cloud.leaderboard", {0, CloudLeaderboard}},
      {"scene.name", {0, SceneName}},
      {"shader", {1, Shader}},
      {"ads.shown", {2, AdsShown}},
      {"ads.loads", {2, AdsLoads}},
      {"rss", {0, Resident}},
  };
  return words;
}

// Words under these prefixes are query words; anything else with a dot is a reference path.
bool ReservedPrefix(const std::string& word) {
  // rfind with position 0 can match only at the start, which makes it a prefix test. It lets Parse
  // report `pref.itn` as an unknown query at once instead of treating it as a path to a member
  // `itn`.
  for (const char* prefix : {"pref.", "time.", "cloud.", "ads.", "scene.", "listener."})
    if (word.rfind(prefix, 0) == 0) return true;
  return false;
}

}  // namespace

// Takes the head token and as many more as its table row asks for, leaving pos at the first unused
// token: `pref.int coins == 3` read from 0 ends with pos at 2. What follows is left to the caller.
// When it throws, pos may already have moved.
Query QueryEvaluator::Parse(const std::vector<ScenarioToken>& tokens, size_t& pos, size_t skip) {
  if (pos >= tokens.size()) Malformed("missing query");
  Query q;
  // The lookup uses the token's text, with quotes and escapes resolved, while messages keep the
  // raw spelling. `skip` must not exceed the text's length, or substr throws std::out_of_range;
  // ScenarioArgs::Operand passes 1 only for texts of at least two characters.
  const std::string word = tokens[pos].text.substr(skip);
  q.text = tokens[pos].raw.substr(std::min(skip, tokens[pos].raw.size()));
  ++pos;
  if (word.empty()) Malformed("missing query");
  const auto it = Words().find(word);
  if (it == Words().end()) {
    if (ReservedPrefix(word)) Malformed("unknown query " + Excerpt(word));
    // Leaving head empty is what marks a reference path for Evaluate. The path is not resolved
    // here, so a wrong name in it shows up only on evaluation.
    q.args.push_back(word);
    return q;
  }
  q.head = word;
  // Arguments are taken by position, whatever they look like: `ads.shown first ==` stores `==` as
  // the second argument, and only AdWords refuses it, on evaluation.
  for (int i = 0; i < it->second.arity; ++i, ++pos) {
    if (pos >= tokens.size()) Malformed(word + " needs " + std::to_string(it->second.arity) + " argument(s)");
    q.args.push_back(tokens[pos].text);
    q.text += " " + tokens[pos].raw;
  }
  return q;
}

Value QueryEvaluator::Evaluate(const Query& query) {
  if (query.head.empty()) return PathResolver::Read(query.args[0]);
  // `at` finds its row for any Query made by Parse, which sets head only after a successful
  // lookup.
  return Words().at(query.head).read(query);
}

}  // namespace hs
