#pragma once

#include <string>

#include "platform/store/PreferenceStore.h"

namespace hs {

// The game's static entry to the preference store. Until a store is bound (the program binds
// the one of its data directory) calls go to a built-in in-memory store, so game code runs in
// unit tests without files.
class Prefs {
 public:
  Prefs() = delete;

  // The store is not owned and must outlive the binding; null goes back to the built-in one.
  static void Bind(PreferenceStore* store);
  static PreferenceStore& Store();

  static void SetInt(const std::string& key, int value);
  static void SetFloat(const std::string& key, float value);
  static void SetString(const std::string& key, const std::string& value);
  static int GetInt(const std::string& key, int defaultValue = 0);
  static float GetFloat(const std::string& key, float defaultValue = 0.f);
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  // The game never looks at the result, so a failed Save is also reported on stderr here.
  static bool Save();
};

}  // namespace hs
