/*
 * Runs scenario text by splitting it into numbered lines of tokens, then handing each kept line to
 * the handler registered for its first word. RunFile only adds the reading of the file; RunText
 * does the running and turns anything a handler throws into a message and an exit status. The
 * context is shared with the command groups registered in the constructor and carries the current
 * location and the verbose flag, so the location must be set before a line runs.
 */
#include "app/ScenarioRunner.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/ActionCommands.h"
#include "app/CheckCommands.h"
#include "app/CrashGuard.h"
#include "app/InputCommands.h"
#include "app/RunningCommands.h"
#include "app/SetupCommands.h"
#include "platform/runtime/TextExcerpt.h"
#include "platform/runtime/Time.h"

namespace hs {

// The context is declared before the command table, so it is already built when the groups receive
// it here, and it is destroyed after the table.
ScenarioRunner::ScenarioRunner(bool verbose) : context_(verbose) {
  SetupCommands::Register(commands_);
  RunningCommands::Register(commands_, context_);
  InputCommands::Register(commands_, context_);
  ActionCommands::Register(commands_, context_);
  CheckCommands::Register(commands_, context_);
}

int ScenarioRunner::RunFile(const std::string& path) {
  std::string text;
  const std::string error = ReadFile(path, &text);
  if (!error.empty()) {
    std::cerr << OneLine(path) << ":0: " << error << "\n";
    return ScenarioError::kMalformed;
  }
  return RunText(path, text);
}

// Reads at most one byte past the limit, so that an endless device or a huge file is refused
// without being read whole.
std::string ScenarioRunner::ReadFile(const std::string& path, std::string* text) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) return "is a directory, not a scenario file";
  std::ifstream in(path, std::ios::binary);
  if (!in) return "cannot open the scenario file";
  text->assign(kMaxFileBytes + 1, '\0');
  in.read(text->data(), static_cast<std::streamsize>(text->size()));
  // A short read sets the end and fail flags but not the bad flag, so only the last one means an
  // error. gcount then gives the real length: a file of exactly 1048576 bytes is accepted, one of
  // 1048577 fills the buffer and is refused.
  if (in.bad()) return "cannot read the scenario file";
  text->resize(static_cast<size_t>(in.gcount()));
  if (text->size() > kMaxFileBytes)
    return "the scenario file is larger than " + std::to_string(kMaxFileBytes >> 20) + " MiB";
  return "";
}

// Every line is tokenised first, so that a lexical fault is reported with its line; lines still
// run strictly in order and a faulty one stops the run only when it is reached.
std::vector<ScenarioRunner::Line> ScenarioRunner::Read(const std::string& text) {
  std::vector<Line> lines;
  std::istringstream in(text);
  std::string raw;
  for (int number = 1; std::getline(in, raw); ++number) {
    Line line;
    line.number = number;
    line.text = raw;
    // Blank and comment lines give no tokens and are dropped, but they still count in the
    // numbering. A kept line therefore has a lexical error or at least one token, and RunLine
    // relies on that for tokens[0].
    if (!ScenarioLexer::Tokenize(raw, line.tokens, &line.lexError) || !line.tokens.empty())
      lines.push_back(std::move(line));
  }
  return lines;
}

int ScenarioRunner::RunText(const std::string& fileName, const std::string& text) {
  for (const Line& line : Read(text)) {
    context_.SetLocation(fileName + ":" + std::to_string(line.number));
    CrashGuard::SetLocation(context_.location());
    try {
      RunLine(line);
    } catch (const ScenarioError& e) {
      Report(e.message());
      return e.exitCode();
    } catch (const std::exception& e) {
      Report(e.what());
      return ScenarioError::kMalformed;
    }
  }
  CrashGuard::SetLocation("");
  return 0;
}

void ScenarioRunner::Report(const std::string& message) const {
  // Flushing first keeps the scenario's own output ahead of the message when both streams go to
  // the same place.
  std::cout.flush();
  std::cerr << context_.location() << ": " << OneLine(message) << std::endl;
}

void ScenarioRunner::RunLine(const Line& line) {
  if (context_.verbose()) Echo(line);
  if (!line.lexError.empty()) Malformed(line.lexError);
  const std::string& word = line.tokens[0].text;
  const auto it = commands_.find(word);
  // A quoted first word is refused even if it spells a command, since quotes mark literal text.
  if (it == commands_.end() || line.tokens[0].quoted) Malformed("unknown command " + Excerpt(line.tokens[0].raw));
  ScenarioArgs args(line.tokens, word);
  it->second(args);
}

void ScenarioRunner::Echo(const Line& line) const {
  char when[64];
  std::snprintf(when, sizeof when, "[frame %llu t=%.3f] ", static_cast<unsigned long long>(Time::frameCount()),
                Time::time());
  const size_t start = line.text.find_first_not_of(" \t");
  // The file is read in binary mode, so a line from a CRLF file still ends in a carriage return,
  // which is trimmed here.
  const size_t end = line.text.find_last_not_of(" \t\r");
  std::cout << when << line.text.substr(start, end + 1 - start) << std::endl;
}

}  // namespace hs
