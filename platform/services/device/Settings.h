#pragma once

#include <string>

namespace hs {

// A named setting and its compiled-in default, declared once next to the code that reads it.
struct Setting {
  const char* key;
  const char* fallback;
};

// Identifiers the game treats as settings (ad units, placements, achievements, leaderboard).
// A value comes from the settings file shipped with the game when it names the key, otherwise
// from the setting's compiled-in default. Main thread only.
class Settings {
 public:
  Settings() = delete;

  // The file's value for the key, else the default.
  static std::string Get(const Setting& setting);
  static std::string Get(const std::string& key, const std::string& fallback);
  static bool Has(const std::string& key);

  // Reads a JSON object whose members are strings ("key": "value") and replaces every value
  // loaded before. A missing file leaves only the defaults and is not an error. Returns false
  // when the file cannot be read or is not such an object (then no value of it is used);
  // members that are not strings are skipped. *notice (may be null) gets a one-line message
  // for the log whenever anything was not used, and is cleared otherwise.
  static bool LoadFile(const std::string& path, std::string* notice);
  // Sets one value as if the file held it (tests, the debug console).
  static void Override(const std::string& key, const std::string& value);
  // Forgets every loaded value: only the defaults remain.
  static void Clear();
};

}  // namespace hs
