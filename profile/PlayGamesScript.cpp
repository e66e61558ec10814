#include "profile/PlayGamesScript.h"

#include "platform/services/device/Settings.h"
#include "platform/store/Prefs.h"
#include "profile/CloudVariables.h"
#include "profile/JsonUtil.h"
#include "profile/PlayGames.h"
#include "profile/ProfileLog.h"
#include "profile/UIScript.h"

namespace hs::game {
namespace {

const std::string kZeroScore = "0";

}  // namespace

PlayGamesScript::PlayGamesScript() : SavedGameClient(SAVE_NAME, true, false) {}

void PlayGamesScript::Start() {
  instance_ = this;
  StartUp(kZeroScore);
}

void PlayGamesScript::LoadLocal() {
  if (const std::optional<int> score = ReadScore(Prefs::GetString(SAVE_NAME))) CloudVariables::Highscore = *score;
}

std::string PlayGamesScript::GameDataToString() { return std::to_string(CloudVariables::Highscore); }

// A text that is not a decimal integer counts as absent: such a cloud text as a never-written
// game, such a local copy as an empty one. Otherwise the higher score wins, a tie the cloud's.
void PlayGamesScript::StringToGameData(const std::string& cloudData, const std::string& localData) {
  const std::string cloudText = cloudData.empty() ? kZeroScore : cloudData;
  const std::optional<int> cloud = ReadScore(cloudText);
  if (!cloud) {
    LoadLocal();
    Loaded();
    return;
  }
  const std::optional<int> local = ReadScore(localData);
  if (!local) {
    CloudVariables::Highscore = *cloud;
    Prefs::SetString(SAVE_NAME, cloudText);
    Loaded();
    return;
  }
  const bool firstMerge = Prefs::GetInt(kIsFirstTimeKey) == 1;
  if (firstMerge) Prefs::SetInt(kIsFirstTimeKey, 0);
  // A high score is a best: a higher local one wins on the first merge too, or the next new
  // high score would overwrite it with a lower one.
  if (*local > *cloud) {
    CloudVariables::Highscore = *local;
    AddScoreToLeaderboard(Settings::Get(PlayGames::kLeaderboardId), *local);
    Loaded();
    SaveData();
    return;
  }
  if (firstMerge && *local < *cloud) Prefs::SetString(SAVE_NAME, cloudText);
  CloudVariables::Highscore = *cloud;
  Loaded();
}

std::optional<int> PlayGamesScript::ConflictValue(const std::string& data) { return ReadScore(data); }

std::optional<int> PlayGamesScript::ReadScore(const std::string& text) {
  const std::optional<int> score = JsonUtil::ParseInt(text);
  if (!score) ProfileLog::Unreadable("high score", text, "not a decimal integer");
  return score;
}

void PlayGamesScript::Loaded() {
  isCloudDataLoaded = true;
  if (UIScript::Instance()) UIScript::Instance()->UpdateHighscoreText();
}

void PlayGamesScript::Describe(TypeBuilder<PlayGamesScript>& b) {
  using T = PlayGamesScript;
  b.Base<SavedGameClient>();
  b.Field("SAVE_NAME", &T::SAVE_NAME);
  b.Field("Instance", static_cast<const Ref<PlayGamesScript>*>(&T::instance_));
}

HS_REGISTER(PlayGamesScript);

}  // namespace hs::game
