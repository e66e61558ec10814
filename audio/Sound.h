#pragma once
#include <memory>
#include <string>

#include "base/GameNamespace.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Registry.h"

namespace hs {
class AudioClip;
class AudioSource;
}  // namespace hs

namespace hs::game {

// One entry of the sound manager's table, found by its exact name.
struct Sound {
  static constexpr const char* kRecordName = "Sound";

  std::string name;
  std::shared_ptr<AudioClip> clip;
  float volume = 1.f;
  // Created by the manager for this entry.
  Ref<AudioSource> source;
  bool loop = false;

  static void Describe(TypeBuilder<Sound>& b);
};

}  // namespace hs::game
