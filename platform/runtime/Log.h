#pragma once
#include <string>
#include <vector>

namespace hs {

enum class LogLevel { Info, Warning, Error };

// The engine log: every line is captured (scenarios read it); lines at or above the echo level
// are also written to stderr.
class Log {
 public:
  static void Info(const std::string& message);
  static void Warning(const std::string& message);
  static void Error(const std::string& message);
  static void Write(LogLevel level, const std::string& message);

  static const std::vector<std::string>& Lines();
  static std::string Joined();
  static void Clear();
  static void SetEchoLevel(LogLevel level);
  static void SetEcho(bool echo);
};

}  // namespace hs
