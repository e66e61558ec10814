#pragma once
#include <string>
#include <vector>

#include "app/CommandTable.h"
#include "app/ScenarioContext.h"
#include "app/ScenarioLexer.h"

namespace hs {

// Runs a scenario file line by line against the loaded game, in the scenario language. Returns the
// exit status: 0 when every expectation held, 1 at the first failed one, 2 at a malformed line
// or a name that does not exist; the failing line is reported on stderr as "FILE:LINE: ...".
class ScenarioRunner {
 public:
  // Larger files are refused: a scenario is a page of lines, not a data set.
  static constexpr size_t kMaxFileBytes = size_t{1} << 20;

  explicit ScenarioRunner(bool verbose);

  int RunFile(const std::string& path);
  // `fileName` is what messages call the text.
  int RunText(const std::string& fileName, const std::string& text);

 private:
  struct Line {
    int number = 0;
    std::string text;
    std::vector<ScenarioToken> tokens;
    std::string lexError;
  };
  static std::vector<Line> Read(const std::string& text);
  // The file's text into *text; a one-line reason when it is not a readable scenario file.
  static std::string ReadFile(const std::string& path, std::string* text);
  // The stopping line's message on stderr, after what the scenario printed so far.
  void Report(const std::string& message) const;
  void RunLine(const Line& line);
  void Echo(const Line& line) const;

  ScenarioContext context_;
  CommandTable commands_;
};

}  // namespace hs
