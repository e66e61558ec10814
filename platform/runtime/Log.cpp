/*
 * Keeps the log in one shared state: the three level shortcuts pass through Write, which adds the
 * prefix, echoes, counts and stores the line. Readers such as Joined then see the stored text,
 * prefix included. The error count is separate from the lines, so trimming old ones does not lower
 * it.
 */
#include "platform/runtime/Log.h"

#include <iostream>
#include <mutex>

namespace hs {
namespace {

struct LogState {
  std::mutex mutex;
  std::vector<std::string> lines;
  int errors = 0;
  LogLevel echoLevel = LogLevel::Warning;
  bool echo = true;
};

// Function-local so that registrations logging during static initialisation find it ready.
LogState& State() {
  static LogState state;
  return state;
}

const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Warning:
      return "Warning: ";
    case LogLevel::Error:
      return "Error: ";
    default:
      return "";
  }
}

}  // namespace

void Log::Info(const std::string& message) { Write(LogLevel::Info, message); }
void Log::Warning(const std::string& message) { Write(LogLevel::Warning, message); }
void Log::Error(const std::string& message) { Write(LogLevel::Error, message); }

void Log::Write(LogLevel level, const std::string& message) {
  LogState& s = State();
  std::string line = Prefix(level) + message;
  std::lock_guard lock(s.mutex);
  // Relies on LogLevel being declared in rising severity: at the initial Warning level, Info lines
  // are stored but not echoed.
  if (s.echo && level >= s.echoLevel) std::cerr << line << '\n';
  if (level == LogLevel::Error) ++s.errors;
  // At 4096 lines the oldest 2048 go, leaving 2049 after the push; dropping half at once avoids
  // shifting the whole list for every new line.
  if (s.lines.size() >= kKeptLines) s.lines.erase(s.lines.begin(), s.lines.begin() + kKeptLines / 2);
  s.lines.push_back(std::move(line));
}

int Log::ErrorCount() {
  std::lock_guard lock(State().mutex);
  return State().errors;
}

const std::vector<std::string>& Log::Lines() { return State().lines; }

std::string Log::Joined() {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  std::string out;
  for (const auto& line : s.lines) {
    if (!out.empty()) out += '\n';
    out += line;
  }
  return out;
}

void Log::Clear() {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.lines.clear();
  s.errors = 0;
}

void Log::SetEchoLevel(LogLevel level) {
  std::lock_guard lock(State().mutex);
  State().echoLevel = level;
}

void Log::SetEcho(bool echo) {
  std::lock_guard lock(State().mutex);
  State().echo = echo;
}

}  // namespace hs
