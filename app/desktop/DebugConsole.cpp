/*
 * Runs typed scenario lines against the game and shows their output together with the log in an
 * ImGui window. Draw is called per frame: it pulls in new log lines, then draws the output, the
 * input field and the completion hints. Enter leads to Submit, which records the line, has Run
 * execute it with cout and cerr captured, and passes the result to Add, where the output is split
 * into lines and capped. Tab and the arrow keys come back through OnInputEvent.
 */
#include "app/desktop/DebugConsole.h"

#include <algorithm>
#include <cstring>
#include <iostream>
#include <sstream>

#include "app/ScenarioRunner.h"
#include "imgui.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Registry.h"
#include "platform/runtime/Time.h"

namespace hs {
namespace {

constexpr size_t kMaxOutputLines = 500;
constexpr const char* kHelp =
    "Scenario lines against the running game, e.g.\n"
    "  print ComponentsController.isGameRunning\n"
    "  set Type.field VALUE        call Type.Operation [ARG ...]\n"
    "  dump obj:NAME               teleport obj:NAME X Y Z\n"
    "  frames N                    expect QUERY OP VALUE\n"
    "Tab completes type and member names.";

// Redirects cout and cerr into one buffer for as long as it lives.
class CaptureOutput {
 public:
  // buffer_ is declared before out_ and err_, so it already exists when their initialisers hand
  // its stream buffer to cout and cerr and keep the former ones for the destructor.
  CaptureOutput() : out_(std::cout.rdbuf(buffer_.rdbuf())), err_(std::cerr.rdbuf(buffer_.rdbuf())) {}
  ~CaptureOutput() {
    std::cout.rdbuf(out_);
    std::cerr.rdbuf(err_);
  }
  std::string text() const { return buffer_.str(); }

 private:
  std::ostringstream buffer_;
  std::streambuf* out_;
  std::streambuf* err_;
};

bool StartsWith(const std::string& s, const std::string& prefix) { return s.compare(0, prefix.size(), prefix) == 0; }

void MemberNames(const TypeInfo* type, const std::string& prefix, std::vector<std::string>& out) {
  // Following the base chain offers inherited members too; a null type, from an unknown name, adds
  // nothing.
  for (const TypeInfo* t = type; t; t = t->base) {
    for (const FieldInfo& f : t->fields)
      if (StartsWith(f.name, prefix)) out.push_back(f.name);
    for (const OpInfo& o : t->ops)
      if (StartsWith(o.name, prefix)) out.push_back(o.name);
    for (const EventInfo& e : t->events)
      if (StartsWith(e.name, prefix)) out.push_back(e.name);
  }
}

}  // namespace

DebugConsole::DebugConsole() : runner_(std::make_unique<ScenarioRunner>(false)) {}
DebugConsole::~DebugConsole() = default;

void DebugConsole::Toggle() {
  open_ = !open_;
  focus_ = open_;
  if (open_) {
    // The scale has to be read before the 0 is written, or closing would bring back a stopped
    // game.
    scaleBeforeOpening_ = Time::timeScale();
    Time::SetTimeScale(0);
    return;
  }
  if (Time::timeScale() == 0) Time::SetTimeScale(scaleBeforeOpening_);
}

std::string DebugConsole::Run(const std::string& line) {
  if (line == "help") return kHelp;
  CaptureOutput capture;
  runner_->RunText("console", line);
  // Trailing newlines are cut, so a command that prints nothing else gives empty text, which
  // Submit leaves out.
  std::string text = capture.text();
  while (!text.empty() && text.back() == '\n') text.pop_back();
  return text;
}

std::vector<std::string> DebugConsole::Completions(const std::string& line) {
  const size_t space = line.find_last_of(' ');
  // A line ending in a space has an empty last word and gets no suggestions.
  const std::string word = space == std::string::npos ? line : line.substr(space + 1);
  std::vector<std::string> out;
  if (word.empty()) return out;
  const size_t dot = word.find('.');
  if (dot == std::string::npos) {
    for (const TypeInfo* t : Registry::All())
      if (StartsWith(t->name, word)) out.push_back(t->name);
  } else {
    // The type is what stands before the first dot, the member prefix what follows the last:
    // `A.b.c` looks in type A for names starting with c.
    const size_t last = word.find_last_of('.');
    MemberNames(Registry::Find(word.substr(0, dot)), word.substr(last + 1), out);
  }
  std::sort(out.begin(), out.end());
  // unique drops only neighbouring duplicates, so the sort must come first; a type and its base
  // may both hold the same name.
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

void DebugConsole::Add(const std::string& text) {
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) output_.push_back(line);
  if (output_.size() > kMaxOutputLines)
    output_.erase(output_.begin(), output_.begin() + static_cast<std::ptrdiff_t>(output_.size() - kMaxOutputLines));
  scrollDown_ = true;
}

void DebugConsole::CollectLog() {
  const auto& log = Log::Lines();
  if (logSeen_ > log.size()) logSeen_ = 0;  // the log was cleared
  // logSeen_ counts the lines already copied: with 10 seen and 12 in the log, only indexes 10 and
  // 11 are added.
  for (; logSeen_ < log.size(); ++logSeen_) Add(log[logSeen_]);
}

void DebugConsole::Submit() {
  const std::string line = input_;
  input_[0] = '\0';
  // Enter deactivates the ImGui field, so the next Draw must give it the focus again.
  focus_ = true;
  if (line.find_first_not_of(' ') == std::string::npos) return;
  history_.push_back(line);
  historyPos_ = -1;
  Add("> " + line);
  const std::string result = Run(line);
  if (!result.empty()) Add(result);
}

// Tab completes the last word; up and down walk the history.
int DebugConsole::OnInputEvent(void* data) {
  auto* e = static_cast<ImGuiInputTextCallbackData*>(data);
  auto* self = static_cast<DebugConsole*>(e->UserData);
  if (e->EventFlag == ImGuiInputTextFlags_CallbackCompletion) {
    const std::string line(e->Buf, static_cast<size_t>(e->BufTextLen));
    const std::vector<std::string> names = Completions(line);
    if (names.size() != 1) return 0;
    const size_t cut = std::max(line.find_last_of(' '), line.find_last_of('.'));
    const int keep = cut == std::string::npos ? 0 : static_cast<int>(cut) + 1;
    e->DeleteChars(keep, e->BufTextLen - keep);
    e->InsertChars(keep, names.front().c_str());
    return 0;
  }
  if (e->EventFlag != ImGuiInputTextFlags_CallbackHistory || self->history_.empty()) return 0;
  const int n = static_cast<int>(self->history_.size());
  // -1 means no history entry is shown. With three entries, Up goes from -1 to 2, 1, 0 and stays
  // there; Down from 2 returns to -1 and leaves the field empty.
  int& pos = self->historyPos_;
  if (e->EventKey == ImGuiKey_UpArrow)
    pos = pos < 0 ? n - 1 : std::max(0, pos - 1);
  else if (e->EventKey == ImGuiKey_DownArrow && pos >= 0)
    pos = pos + 1 < n ? pos + 1 : -1;
  e->DeleteChars(0, e->BufTextLen);
  if (pos >= 0) e->InsertChars(0, self->history_[static_cast<size_t>(pos)].c_str());
  return 0;
}

void DebugConsole::Draw() {
  // Runs even while the console is closed, so opening it shows what was logged in the meantime.
  CollectLog();
  if (!open_) return;
  const ImGuiIO& io = ImGui::GetIO();
  ImGui::SetNextWindowPos(ImVec2(0, 0), ImGuiCond_Always);
  ImGui::SetNextWindowSize(ImVec2(io.DisplaySize.x, io.DisplaySize.y * 0.45f), ImGuiCond_Always);
  ImGui::SetNextWindowBgAlpha(0.85f);
  ImGui::Begin("Console", nullptr, ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove);
  const float footer = ImGui::GetFrameHeightWithSpacing() * 2;
  ImGui::BeginChild("output", ImVec2(0, -footer), false, ImGuiWindowFlags_HorizontalScrollbar);
  for (const std::string& line : output_) ImGui::TextUnformatted(line.c_str());
  // Placed after the last line, this scrolls to the end of the output. The flag is cleared at once
  // so that the user can scroll back until new text arrives.
  if (scrollDown_) ImGui::SetScrollHereY(1.0f);
  scrollDown_ = false;
  ImGui::EndChild();
  const ImGuiInputTextFlags flags = ImGuiInputTextFlags_EnterReturnsTrue | ImGuiInputTextFlags_CallbackCompletion |
                                    ImGuiInputTextFlags_CallbackHistory;
  // The focus request applies to the next widget, so nothing may be drawn between it and the input
  // field.
  if (focus_) ImGui::SetKeyboardFocusHere();
  focus_ = false;
  // A lambda without captures converts to the plain function pointer ImGui expects; the console
  // itself travels as user data, the last argument of InputText.
  auto callback = [](ImGuiInputTextCallbackData* d) { return OnInputEvent(d); };
  if (ImGui::InputText("##line", input_, sizeof input_, flags, callback, this)) Submit();
  std::string hints;
  for (const std::string& name : Completions(input_)) {
    // Checked before a name is added, so the hints can pass 160 characters by one name.
    if (hints.size() > 160) break;
    hints += name + "  ";
  }
  ImGui::TextDisabled("%s", hints.c_str());
  ImGui::End();
}

}  // namespace hs
