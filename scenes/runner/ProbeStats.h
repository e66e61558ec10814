#pragma once
#include <string>

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Registry.h"
#include "platform/ui/Text.h"

namespace hs {

// A plain record held by RunnerProbe: reached through its field, fields chained after it.
struct ProbeStats {
  static constexpr const char* kRecordName = "ProbeStats";

  int hits = 0;
  std::string note = "none";
  Ref<GameObject> marker;
  Ref<Text> status;

  static void Describe(TypeBuilder<ProbeStats>& b) {
    b.Field("hits", &ProbeStats::hits).Field("note", &ProbeStats::note).Field("marker", &ProbeStats::marker);
    b.Field("status", &ProbeStats::status);
  }
};

}  // namespace hs
