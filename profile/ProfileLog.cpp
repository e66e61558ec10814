#include "profile/ProfileLog.h"

#include <cstddef>
#include <unordered_set>

#include "platform/runtime/Log.h"

namespace game {
namespace {

// Long texts are cut in the log line; the reason already says what is wrong.
constexpr std::size_t kShownLength = 80;

std::unordered_set<std::string>& Reported() {
  static std::unordered_set<std::string> reported;
  return reported;
}

}  // namespace

void ProfileLog::Unreadable(const std::string& what, const std::string& text, const std::string& reason) {
  if (!Reported().insert(what + '\n' + text).second) return;
  const std::string shown = text.size() > kShownLength ? text.substr(0, kShownLength) + "..." : text;
  Log::Warning(what + " cannot be read (" + reason + "), treated as absent: " + shown);
}

}  // namespace game
