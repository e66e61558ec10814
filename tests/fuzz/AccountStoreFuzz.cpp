// The local game-services account store opened on a damaged file: it opens, and a saved game
// written afterwards reads back the same, also after reopening.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/services/cloud/CloudAccountStore.h"

namespace {

// The process id keeps fuzzers running side by side out of each other's files. Only the path is
// made here; the caller creates the folder.
std::filesystem::path Scratch() {
  static const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("hs-fuzz-account-" + std::to_string(getpid()));
  return dir;
}

bool ReadsBack(hs::CloudAccountStore& account, const hs::Bytes& expected) {
  std::optional<hs::StoredSavedGame> found;
  std::string error;
  return account.ReadSavedGame("profile", &found, &error) && found && found->data == expected;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::filesystem::path dir = Scratch();
  // Emptying the folder keeps what the last input left there from reaching this one.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const std::string file = (dir / hs::CloudAccountStore::kFileName).string();
  // The unnamed stream closes at the end of this statement, so the bytes are written out before
  // Open reads the file.
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  const hs::Bytes game{'l', 'e', 'v', 'e', 'l'};
  {
    // The enclosing block releases this account before the file is opened again below.
    auto account = hs::CloudAccountStore::Open(file, nullptr);
    std::vector<std::string> unlocked;
    std::string error;
    account->UnlockedAchievements(&unlocked, &error);
    std::optional<std::int64_t> score;
    account->LastScore(&score, &error);
    // A refused write ends the input quietly; only a write reported as done must read back.
    if (!account->WriteSavedGame("profile", game, "fuzz", 1, 0, nullptr, &error)) return 0;
    if (!ReadsBack(*account, game)) std::abort();
  }
  auto again = hs::CloudAccountStore::Open(file, nullptr);
  // A store that is not persistent is excused from keeping the game across the reopening.
  if (again->IsPersistent() && !ReadsBack(*again, game)) std::abort();
  return 0;
}
