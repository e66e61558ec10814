#pragma once
#include <stdexcept>
#include <string>

namespace hs {

// Stops a scenario at the current line. Exit code 1 is a failed expectation, 2 a malformed line
// or a name that does not exist; the message is the part after "FILE:LINE: ".
class ScenarioError : public std::runtime_error {
 public:
  static constexpr int kFailed = 1;
  static constexpr int kMalformed = 2;

  ScenarioError(int exitCode, const std::string& message)
      : std::runtime_error(message), message_(message), exitCode_(exitCode) {}
  int exitCode() const { return exitCode_; }
  // The whole message; what() would stop at a NUL byte quoted from the input.
  const std::string& message() const { return message_; }

 private:
  std::string message_;
  int exitCode_;
};

// The usual case: the line cannot be run as written.
[[noreturn]] inline void Malformed(const std::string& message) {
  throw ScenarioError(ScenarioError::kMalformed, message);
}

}  // namespace hs
