#pragma once
#include <string>

#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Registry.h"

namespace hs {

// A behaviour with several live instances (one on an inactive object), for indexed queries.
class RunnerPeer final : public Behaviour {
  HS_COMPONENT(RunnerPeer)

 public:
  int id = 0;
  std::string role = "peer";

  static void Describe(TypeBuilder<RunnerPeer>& b);
};

}  // namespace hs
