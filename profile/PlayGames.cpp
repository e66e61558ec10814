#include "profile/PlayGames.h"

#include "platform/runtime/Log.h"
#include "platform/store/Prefs.h"
#include "profile/JsonUtil.h"

namespace hs::game {

PlayGames::PlayGames() : SavedGameClient(SAVE_NAME, false, true) {}

void PlayGames::Awake() { instance_ = this; }

void PlayGames::Start() { StartUp(""); }

std::string PlayGames::GameDataToString() { return JsonUtil::CollectionToJsonString(); }

void PlayGames::DisplayLeaderBoardsUI() { ShowLeaderboardsUI(); }

void PlayGames::DisplayAchivementsUI() { ShowAchievementsUI(); }

void PlayGames::TestM() { Log::Info("Null Ref Testing"); }

void PlayGames::LoadLocal() { JsonUtil::JsonStringToCloudVariables(Prefs::GetString(SAVE_NAME)); }

// An unreadable text counts as absent: an unreadable cloud text as a never-written game, an
// unreadable local copy as an empty one. A cloud text that this device wrote or read itself holds
// nothing newer than a local copy at least as far on, which then wins, on the device's first
// merge too (a device that wrote the cloud text is not new to it): a change whose commit failed
// or never completed, or that was made where no save reached the cloud, is not rolled back.
void PlayGames::StringToGameData(const std::string& cloudData, const std::string& localData) {
  const std::optional<JsonUtil::Profile> cloud = JsonUtil::ReadProfile(cloudData);
  if (!cloud) {
    LoadLocal();
    isCloudDataLoaded = true;
    return;
  }
  const std::optional<JsonUtil::Profile> local = JsonUtil::ReadProfile(localData);
  if (!local) {
    JsonUtil::ToCloudVariables(*cloud);
    Prefs::SetString(SAVE_NAME, cloudData);
    Loaded();
    return;
  }
  const int localLevel = JsonUtil::LevelNumber(*local);
  const int cloudLevel = JsonUtil::LevelNumber(*cloud);
  const bool ownAndBehind = localLevel >= cloudLevel && IsOwnCloudText(cloudData);
  if (Prefs::GetInt(kIsFirstTimeKey) == 1 && !ownAndBehind) {
    Prefs::SetInt(kIsFirstTimeKey, 0);
    if (localLevel < cloudLevel) Prefs::SetString(SAVE_NAME, cloudData);
  } else if (localLevel > cloudLevel || ownAndBehind) {
    Prefs::SetInt(kIsFirstTimeKey, 0);
    JsonUtil::ToCloudVariables(*local);
    isCloudDataLoaded = true;
    SaveData();
    return;
  }
  JsonUtil::ToCloudVariables(*cloud);
  Loaded();
}

std::optional<int> PlayGames::ConflictValue(const std::string& data) {
  const std::optional<JsonUtil::Profile> profile = JsonUtil::ReadProfile(data);
  if (!profile) return std::nullopt;
  return JsonUtil::LevelNumber(*profile);
}

void PlayGames::Loaded() {
  isCloudDataLoaded = true;
  OnDataLoad.Raise();
}

void PlayGames::Describe(TypeBuilder<PlayGames>& b) {
  using T = PlayGames;
  b.Base<SavedGameClient>();
  b.Field("SAVE_NAME", &T::SAVE_NAME);
  b.Field("Instance", static_cast<const Ref<PlayGames>*>(&T::instance_));
  b.EventField("OnDataLoad", T::OnDataLoad);
  b.Op("GameDataToString", &T::GameDataToString);
  b.Op("DisplayLeaderBoardsUI", &T::DisplayLeaderBoardsUI);
  b.Op("DisplayAchivementsUI", &T::DisplayAchivementsUI);
  b.Op("TestM", &T::TestM);
}

HS_REGISTER(PlayGames);

}  // namespace hs::game
