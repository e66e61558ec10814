#pragma once
#include <memory>
#include <string>
#include <vector>

namespace hs {

class ScenarioRunner;

// The debug console (backquote): one scenario line at a time against the running game, so it
// reads and writes the registry's fields and operations exactly as scenarios do (`print`,
// `set`, `call`, `dump`, `teleport`, `expect` ...). Their output and new log lines are shown.
// Tab completes type and member names from the registry.
class DebugConsole {
 public:
  DebugConsole();
  ~DebugConsole();

  bool open() const { return open_; }
  // Opening stops the game time; closing sets it going again at its old scale, unless a
  // command changed it meanwhile.
  void Toggle();
  // Draws the console window when open (inside an ImGui frame).
  void Draw();
  // Runs one line; returns what it printed.
  std::string Run(const std::string& line);
  // Names that complete the last word of `line`.
  static std::vector<std::string> Completions(const std::string& line);

 private:
  void Submit();
  void CollectLog();
  void Add(const std::string& text);
  static int OnInputEvent(void* data);

  std::unique_ptr<ScenarioRunner> runner_;
  std::vector<std::string> output_;
  std::vector<std::string> history_;
  int historyPos_ = -1;
  size_t logSeen_ = 0;
  char input_[512] = {};
  bool open_ = false;
  float scaleBeforeOpening_ = 1;
  bool focus_ = false;
  bool scrollDown_ = false;
};

}  // namespace hs
