#include "app/CrashGuard.h"

#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstring>

#include "platform/runtime/Ref.h"
#include "platform/runtime/TextExcerpt.h"

namespace hs {
namespace {

constexpr int kSignals[] = {SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL};

// Read by the signal handler, so a plain buffer rather than a std::string.
char g_location[1024] = "";

const char* SignalName(int sig) {
  switch (sig) {
    case SIGABRT:
      return "abort";
    case SIGSEGV:
      return "segmentation fault";
    case SIGBUS:
      return "bus error";
    case SIGFPE:
      return "arithmetic fault";
    default:
      return "illegal instruction";
  }
}

void Write(const char* text) {
  const ssize_t ignored = write(STDERR_FILENO, text, std::strlen(text));
  (void)ignored;
}

// Only async-signal-safe calls here.
void OnFatalSignal(int sig) {
  if (g_location[0] == '\0') {
    std::signal(sig, SIG_DFL);
    std::raise(sig);
    return;
  }
  Write(g_location);
  Write(": the game stopped (");
  Write(SignalName(sig));
  Write(") while running this line\n");
  _exit(2);
}

// A null handle used while a line runs ends the run on that line, with the handle's message.
void OnNullReference(const std::string& message) {
  if (g_location[0] == '\0') return;
  std::fflush(stdout);
  Write(g_location);
  Write(": ");
  Write(OneLine(message).c_str());
  Write("\n");
  _exit(2);
}

}  // namespace

void CrashGuard::Install() {
  for (int sig : kSignals) std::signal(sig, OnFatalSignal);
  SetNullReferenceHandler(OnNullReference);
}

void CrashGuard::SetLocation(const std::string& location) {
  const size_t n = std::min(location.size(), sizeof g_location - 1);
  std::memcpy(g_location, location.data(), n);
  g_location[n] = '\0';
}

}  // namespace hs
