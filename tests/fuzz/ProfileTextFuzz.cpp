// The profile texts the two cloud clients read: the saved game's profile (the first client) and
// the high score, a decimal integer (the second).
#include <cstdint>
#include <string>

#include "profile/JsonUtil.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  if (const auto profile = game::JsonUtil::ReadProfile(text)) game::JsonUtil::LevelNumber(*profile);
  game::JsonUtil::JsonStringToCloudVariables(text);
  game::JsonUtil::JsonStringToArray<int>(text, "ImportantValues", game::JsonUtil::ParseInt);
  game::JsonUtil::ParseInt(text);
  return 0;
}
