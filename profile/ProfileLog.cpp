#include "profile/ProfileLog.h"

#include <cstddef>
#include <functional>
#include <unordered_set>

#include "platform/runtime/Log.h"

namespace hs::game {
namespace {

// Long texts and reasons are cut in the log line; the start already says what is wrong.
constexpr std::size_t kShownLength = 80;

struct Reports {
  // Hashes, not the texts: a reported text costs a few bytes whatever its length.
  std::unordered_set<std::size_t> seen;
  bool capped = false;
};

Reports& State() {
  static Reports reports;
  return reports;
}

// A short excerpt safe for one log line: control bytes and bytes beyond ASCII as \xNN.
std::string Excerpt(const std::string& text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string shown;
  for (std::size_t i = 0; i < text.size() && i < kShownLength; ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c < 0x7f) {
      shown.push_back(static_cast<char>(c));
      continue;
    }
    shown += "\\x";
    shown.push_back(kHex[c >> 4]);
    shown.push_back(kHex[c & 0xF]);
  }
  if (text.size() > kShownLength) shown += "...";
  return shown;
}

}  // namespace

void ProfileLog::Unreadable(const std::string& what, const std::string& text, const std::string& reason) {
  Reports& reports = State();
  if (reports.capped) return;
  if (!reports.seen.insert(std::hash<std::string>{}(what + '\n' + text)).second) return;
  Log::Warning(what + " cannot be read (" + Excerpt(reason) + "), treated as absent: " + Excerpt(text));
  if (reports.seen.size() < static_cast<std::size_t>(kMaxReports)) return;
  reports.capped = true;
  reports.seen.clear();
  Log::Warning("further unreadable profile texts are treated as absent without a report");
}

void ProfileLog::Reset() { State() = Reports{}; }

}  // namespace hs::game
