/*
 * Turns the use of a null handle into one readable message, built from the demangled type and the
 * registry's name for the field, and passes it to the log, the handler and stderr before aborting.
 */
#include "platform/runtime/Ref.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>

#include "platform/runtime/Log.h"
#include "platform/runtime/Registry.h"

namespace hs {

namespace {

NullReferenceHandler g_handler = nullptr;

std::string Demangle(const char* name) {
  int status = 0;
  char* readable = abi::__cxa_demangle(name, nullptr, nullptr, &status);
  // __cxa_demangle returns a malloc'd buffer, or null on failure, when the raw name serves
  // instead; free accepts both.
  std::string out = status == 0 && readable ? readable : name;
  std::free(readable);
  return out;
}

}  // namespace

void SetNullReferenceHandler(NullReferenceHandler handler) { g_handler = handler; }

void FailNullReference(const void* ref, const char* typeName) {
  const std::string type = "Ref<" + Demangle(typeName) + ">";
  const std::string field = Registry::NameOfHandle(ref);
  const std::string message = field.empty()
                                  ? "null reference: a " + type + " was used while its target is unset or destroyed"
                                  : "null reference: " + field + " (a " + type + ") is unset or destroyed";
  Log::SetEcho(false);
  Log::Error(message);
  // A handler that returns does not keep the program alive: the abort below still follows.
  if (g_handler) g_handler(message);
  std::fprintf(stderr, "hotslice: %s\n", message.c_str());
  std::fflush(stderr);
  std::abort();
}

}  // namespace hs
