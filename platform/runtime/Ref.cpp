#include "platform/runtime/Ref.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>

#include "platform/runtime/Log.h"

namespace hs {

namespace {

std::string Demangle(const char* name) {
  int status = 0;
  char* readable = abi::__cxa_demangle(name, nullptr, nullptr, &status);
  std::string out = status == 0 && readable ? readable : name;
  std::free(readable);
  return out;
}

}  // namespace

void FailNullReference(const char* typeName) {
  const std::string message =
      "null reference: a Ref<" + Demangle(typeName) + "> was used while its target is unset or destroyed";
  Log::SetEcho(false);
  Log::Error(message);
  std::fprintf(stderr, "hotslice: %s\n", message.c_str());
  std::fflush(stderr);
  std::abort();
}

}  // namespace hs
