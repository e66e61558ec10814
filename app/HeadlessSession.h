#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "app/DataDirectory.h"

namespace hs {

class EngineSystem;
class InstanceLock;
class PreferenceStore;
class ServiceWiring;

// What a headless run stands on: the data directory, the preference store in it bound for the
// game, the engine systems the frame needs, the seeded random source and the log's echo. Torn
// down in reverse: scenes unloaded, store unbound, a temporary directory removed.
class HeadlessSession {
 public:
  struct Options {
    std::string dataDir;            // empty: the user's data directory (or a temporary one)
    bool temporaryDataDir = false;  // used when dataDir is empty
    uint32_t seed = 0;
    bool verbose = false;
  };

  // Null with *error set when no data directory can be had.
  static std::unique_ptr<HeadlessSession> Open(const Options& options, std::string* error);
  ~HeadlessSession();
  HeadlessSession(const HeadlessSession&) = delete;
  HeadlessSession& operator=(const HeadlessSession&) = delete;

  const DataDirectory& dataDirectory() const { return *dataDir_; }

 private:
  HeadlessSession() = default;
  std::unique_ptr<DataDirectory> dataDir_;
  std::unique_ptr<InstanceLock> lock_;
  std::unique_ptr<PreferenceStore> prefs_;
  std::unique_ptr<EngineSystem> input_;
  std::unique_ptr<EngineSystem> ui_;
  std::unique_ptr<EngineSystem> audio_;
  std::unique_ptr<ServiceWiring> services_;
};

}  // namespace hs
