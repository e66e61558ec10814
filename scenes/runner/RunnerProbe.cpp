/*
 * Exposes fields, static events and operations to the registry by name and records what reaches
 * the object. Awake subscribes to the events, whose handlers leave their traces in plain fields;
 * Update counts frames. The operations change the same fields, with integer arithmetic done in 64
 * bits and clamped. The countdown runs as a routine that shares its remaining time with the
 * fields.
 */
#include "scenes/runner/RunnerProbe.h"

#include <algorithm>
#include <climits>

#include "platform/runtime/Log.h"
#include "platform/store/Prefs.h"

namespace hs {
namespace {

// Takes the 64-bit result and clamps before narrowing, so a sum past the limit sticks at INT_MAX
// instead of wrapping.
int Saturated(long long n) { return static_cast<int>(std::clamp<long long>(n, INT_MIN, INT_MAX)); }

}  // namespace

int RunnerProbe::created = 0;
Event<void()> RunnerProbe::OnPing;
Event<void(std::string, bool, bool, bool)> RunnerProbe::OnReport;
Event<void(Object*, const EventArgs&)> RunnerProbe::OnSenderEvent;

void RunnerProbe::Describe(TypeBuilder<RunnerProbe>& b) {
  b.Field("count", &RunnerProbe::count)
      .Field("speed", &RunnerProbe::speed)
      .Field("flag", &RunnerProbe::flag)
      .Field("label", &RunnerProbe::label)
      .Field("offset", &RunnerProbe::offset)
      .Field("tint", &RunnerProbe::tint)
      .Field("target", &RunnerProbe::target)
      .Field("peer", &RunnerProbe::peer)
      .Field("numbers", &RunnerProbe::numbers)
      .Field("points", &RunnerProbe::points)
      .Field("stats", &RunnerProbe::stats)
      .Field("panel", &RunnerProbe::panel)
      .Field("updates", &RunnerProbe::updates)
      .Field("pings", &RunnerProbe::pings)
      .Field("lastReport", &RunnerProbe::lastReport)
      .Field("senderEvents", &RunnerProbe::senderEvents)
      .Field("senderWasNull", &RunnerProbe::senderWasNull)
      .Field("countdown", &RunnerProbe::countdown)
      .Field("countdownDone", &RunnerProbe::countdownDone)
      .Field("clicks", &RunnerProbe::clicks)
      .Field("created", &RunnerProbe::created);
  b.EventField("OnPing", OnPing).EventField("OnReport", OnReport).EventField("OnSenderEvent", OnSenderEvent);
  // Add is overloaded, so the casts are needed to pick one member pointer for each entry; both
  // entries share a name and differ in argument count.
  b.Op("Bump", &RunnerProbe::Bump)
      .Op("Add", static_cast<void (RunnerProbe::*)(int)>(&RunnerProbe::Add))
      .Op("Add", static_cast<void (RunnerProbe::*)(int, int)>(&RunnerProbe::Add))
      .Op("Configure", &RunnerProbe::Configure)
      .Op("Twice", &RunnerProbe::Twice)
      .Op("Aim", &RunnerProbe::Aim)
      .Op("TargetName", &RunnerProbe::TargetName)
      .Op("StartCountdown", &RunnerProbe::StartCountdown)
      .Op("ResetCreated", &RunnerProbe::ResetCreated)
      .Op("Remember", &RunnerProbe::Remember)
      .Op("Persist", &RunnerProbe::Persist);
}

HS_REGISTER(RunnerProbe);

void RunnerProbe::Awake() {
  // Static, so it counts across instances until ResetCreated sets it back to zero.
  ++created;
  OnPing.Subscribe(this, [this] { ++pings; });
  OnReport.Subscribe(this, [this](std::string text, bool a, bool b, bool c) {
    // The flags become digits after a colon: "done" with true, false, true is kept as "done:101".
    lastReport = text + (a ? ":1" : ":0") + (b ? "1" : "0") + (c ? "1" : "0");
  });
  OnSenderEvent.Subscribe(this, [this](Object* sender, const EventArgs&) {
    ++senderEvents;
    senderWasNull = sender == nullptr;
  });
}

void RunnerProbe::Start() { Log::Info("RunnerProbe started on " + name()); }

void RunnerProbe::Update() { ++updates; }

void RunnerProbe::Add(int n) { count = Saturated(static_cast<long long>(count) + n); }

// Widening `n` first makes the product 64-bit too. From a count of 3, adding 2000000000 twice
// gives 4000000003, which is stored as 2147483647.
void RunnerProbe::Add(int n, int times) { count = Saturated(count + static_cast<long long>(n) * times); }

int RunnerProbe::Twice(int n) const { return Saturated(2LL * n); }

void RunnerProbe::Configure(std::string text, float newSpeed, bool newFlag) {
  label = std::move(text);
  speed = newSpeed;
  flag = newFlag;
}

void RunnerProbe::Click() {
  ++clicks;
  // The click is counted even when no status text has been set.
  if (stats.status) stats.status->SetText("clicked " + std::to_string(clicks));
}

void RunnerProbe::Remember(std::string key, int value) { Prefs::SetInt(key, value); }

void RunnerProbe::Persist() { Prefs::Save(); }

void RunnerProbe::StartCountdown(float seconds) {
  // Both fields are set before the routine starts, because its loop reads `countdown` and a
  // finished earlier run leaves countdownDone true.
  countdown = seconds;
  countdownDone = false;
  StartRoutine(Countdown());
}

Routine RunnerProbe::Countdown() {
  // The test comes before the wait, so zero or less finishes without waiting. Starting from 2.5
  // takes three waits and ends at -0.5.
  while (countdown > 0) {
    co_await WaitSeconds{1};
    countdown -= 1;
  }
  countdownDone = true;
}

}  // namespace hs
