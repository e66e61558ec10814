#pragma once
#include <string>

#include "base/GameNamespace.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/EventArgs.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Registry.h"

namespace hs {
class ProgressBar;
class Text;
}  // namespace hs

namespace hs::game {

class AudioManager;

// Makes the riding rules readable on the play screen: the off-road and wrong-way bars carry a
// caption with what they count and the seconds left; leaving the road or turning against a
// one-way street gives a warning line and a beep at once; and each counted violation, or a
// start off the road, is named for a few seconds beside the wanted stars.
class RuleHud : public Behaviour {
  HS_COMPONENT(RuleHud)

 public:
  static constexpr float kWarningSeconds = 3;
  static constexpr float kTagSeconds = 4;
  static constexpr const char* kOffRoad = "Off road";
  static constexpr const char* kOffRoadWarning = "Off the road! Get back onto the road";
  static constexpr const char* kWrongWayWarning = "Wrong way! This street is one-way";
  static constexpr const char* kWarningSound = "ruleWarning";

  Ref<ProgressBar> offRoadBar;
  Ref<ProgressBar> wrongWayBar;
  // The captions on the bars; a caption's parent may carry a dark copy of it as its shadow.
  Ref<Text> offRoadLabel;
  Ref<Text> wrongWayLabel;
  // The warning line and its text.
  Ref<GameObject> warningTag;
  Ref<Text> ruleWarning;
  // The tag beside the stars and its text.
  Ref<GameObject> violationTag;
  Ref<Text> violationLabel;
  Ref<AudioManager> audioManager;
  // Seconds the warning line and the tag stay up.
  float warningLeft = 0;
  float tagLeft = 0;

  // "Off road: 12 s left" for the off-road bar at `value` (0 at the first second, 100 at the limit).
  static std::string OffRoadCaption(float value);
  // "Wrong way: 7 s left" for the wrong-way bar at `value` (whole seconds of wrong way x 10).
  static std::string WrongWayCaption(float value);

  void Start() override;
  void Update() override;

  void OnViolationCounted(Object* sender, const EventArgs& e);
  void OnRuleHudReseted();

  static void Describe(TypeBuilder<RuleHud>& b);

 private:
  // Keeps a bar's caption with it; true in the frame the bar has come up.
  static bool Appeared(ProgressBar* bar, Text* label, bool& wasShown, const std::string& caption);
  void Warn(const char* text);
  void ShowTag(const std::string& text);
  void CountDown();

  bool offRoadShown_ = false;
  bool wrongWayShown_ = false;
};

}  // namespace hs::game
