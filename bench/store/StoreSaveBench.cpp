// One Save of the preference store holding a typical profile: the progress numbers, the shop's
// item lists, the settings and the profile text, with the money changed before each save as a
// delivery does. The store lives in HS_BENCH_DIR (default: the current directory), so that the
// figure is the disk's and not a memory file system's.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/store/PreferenceStore.h"

namespace {

namespace fs = std::filesystem;

std::string BenchDirectory() {
  const char* chosen = std::getenv("HS_BENCH_DIR");
  const fs::path base = chosen && *chosen ? fs::path(chosen) : fs::current_path();
  return (base / ("hs-store-bench-" + std::to_string(getpid()))).string();
}

// About the size of a player's saved game: four numbers and a rank in a JSON text.
std::string ProfileText(int money) {
  std::string text = "{\"level\":12,\"amount\":" + std::to_string(money) + ",\"skill\":340,\"rank\":\"Silver II\",";
  text += "\"items\":\"";
  for (int i = 0; i < 40; ++i) text += (i % 3 == 0 ? '1' : '0');
  return text + "\"}";
}

void FillProfile(hs::PreferenceStore& store) {
  store.SetInt("levelNum", 12);
  store.SetInt("skill", 340);
  store.SetString("rank", "Silver II");
  store.SetInt("nitro", 3);
  store.SetInt("isFirstTime", 0);
  store.SetInt("isLeftHandeEnable", 0);
  store.SetFloat("soundVolume", 0.8f);
  store.SetInt("previousMission", 4);
  for (const char* key : {"legendaryKey", "standardKey", "proKey", "myKey"})
    store.SetString(key, "1,0,0,1,0,0,0,0,0,0");
  store.SetString("equipedKey", "3");
}

void BM_PreferenceSave(benchmark::State& state) {
  const std::string dir = BenchDirectory();
  fs::remove_all(dir);
  std::string notice;
  auto store = hs::PreferenceStore::Open(dir + "/prefs.sqlite", &notice);
  if (!store->IsPersistent()) {
    state.SkipWithError(notice.c_str());
    return;
  }
  FillProfile(*store);
  int money = 0;
  for (auto _ : state) {
    money += 25;
    store->SetInt("amount", money);
    store->SetString("profile", ProfileText(money));
    if (!store->Save()) state.SkipWithError(store->LastError().c_str());
  }
  store.reset();
  fs::remove_all(dir);
}
BENCHMARK(BM_PreferenceSave)->Iterations(200)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
