#pragma once

#include <optional>
#include <string>

#include "platform/store/PreferenceValue.h"

namespace hs {

// The last good copy of a store's values, kept in a small text file of its own beside the store
// and written after each successful save. It carries the identity of the store it was made from
// and a checksum of its own, so a damaged store can be restored from it and a damaged copy is
// never taken for good values.
class StoreGeneration {
 public:
  struct Copy {
    std::string storeId;
    PreferenceMap values;
  };

  // Where the copy of the store at storePath is kept.
  static std::string PathFor(const std::string& storePath);
  // The copy, or nothing when there is none or it fails its check (*problem then says which;
  // empty when there is simply no copy).
  static std::optional<Copy> Read(const std::string& path, std::string* problem);
  // Writes the copy through a synced temporary file and a rename, so a crash leaves the old
  // copy or the new one. False with *error set when it cannot be written.
  static bool Write(const std::string& path, const Copy& copy, std::string* error);
};

}  // namespace hs
