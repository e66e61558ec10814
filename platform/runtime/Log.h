#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace hs {

enum class LogLevel { Info, Warning, Error };

// The engine log: recent lines are kept (scenarios and the console read them) and errors are
// counted; lines at or above the echo level are also written to stderr. What is kept is bounded,
// so a long game does not grow with its log.
class Log {
 public:
  static void Info(const std::string& message);
  static void Warning(const std::string& message);
  static void Error(const std::string& message);
  static void Write(LogLevel level, const std::string& message);

  // At most this many of the latest lines are kept; older ones are let go in halves.
  static constexpr std::size_t kKeptLines = 4096;

  static const std::vector<std::string>& Lines();
  // Errors written since the last Clear, kept lines or not.
  static int ErrorCount();
  static std::string Joined();
  static void Clear();
  static void SetEchoLevel(LogLevel level);
  static void SetEcho(bool echo);
};

}  // namespace hs
