#pragma once
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/EventArgs.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Registry.h"
#include "scenes/runner/ProbeStats.h"

namespace hs {

// The scenario runner's own test behaviour: a field of every kind the registry maps, static
// events of the three handler shapes the game uses, operations with and without arguments and
// a timed routine.
class RunnerProbe final : public Behaviour {
  HS_COMPONENT(RunnerProbe)

 public:
  int count = 3;
  float speed = 2.5f;
  bool flag = false;
  std::string label = "ready";
  Vector3 offset{1, 2, 3};
  Color tint{1, 0, 0, 1};
  Ref<GameObject> target;
  Ref<Component> peer;
  std::vector<int> numbers{10, 20, 30};
  std::vector<Ref<GameObject>> points;
  ProbeStats stats;
  Ref<GameObject> panel;

  // What the events, the routine and the frame did.
  int updates = 0;
  int pings = 0;
  std::string lastReport;
  int senderEvents = 0;
  bool senderWasNull = false;
  float countdown = 0;
  bool countdownDone = false;
  int clicks = 0;

  static int created;
  static Event<void()> OnPing;
  static Event<void(std::string, bool, bool, bool)> OnReport;
  static Event<void(Object*, const EventArgs&)> OnSenderEvent;

  void Awake() override;
  void Start() override;
  void Update() override;

  // Counting saturates at the int limits, as the game's counters do.
  void Bump() { Add(1); }
  void Add(int n);
  // The same operation name with two arguments: adds n `times` times.
  void Add(int n, int times);
  void Configure(std::string text, float newSpeed, bool newFlag);
  int Twice(int n) const;
  void Aim(GameObject* object) { target = object; }
  // Uses the target without a check, as game code does: a null target stops the game.
  std::string TargetName() const { return target->name(); }
  // Counts `countdown` down by one each scaled second, then sets countdownDone.
  void StartCountdown(float seconds);
  // The Play button's listener: counts and shows the clicks.
  void Click();
  static void ResetCreated() { created = 0; }
  // Writes a preference as the game does, without saving; Persist saves.
  void Remember(std::string key, int value);
  void Persist();

  static void Describe(TypeBuilder<RunnerProbe>& b);

 private:
  Routine Countdown();
};

}  // namespace hs
