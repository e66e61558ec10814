/*
 * Polls the preference store every frame and turns its state into one line on a panel. Update
 * advances a private clock on which the retry and hide deadlines are measured. While saving fails
 * it returns early, so the failure line replaces any other until the store recovers.
 */
#include "profile/SaveStatusNotice.h"

#include <limits>

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Time.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Text.h"

namespace hs::game {
namespace {

constexpr double kForever = std::numeric_limits<double>::infinity();

}  // namespace

void SaveStatusNotice::Start() {
  panel->SetActive(false);
  if (Prefs::Store().RestoredAtOpen()) {
    // The clock still stands at 0 here, so the duration itself is the deadline.
    Show("Your saved progress was damaged: it has been restored from the last good copy.", restoredSeconds);
  }
}

void SaveStatusNotice::Update() {
  clock_ += Time::unscaledDeltaTime();
  const PreferenceStore& store = Prefs::Store();
  if (!store.SavingWorks()) {
    // Only the first failing frame sets this: a failure met at 12 s, with the default 5 s, is
    // retried at 17 s.
    if (!failing_) retryAt_ = clock_ + retrySeconds;
    failing_ = true;
    Show("Progress is not being saved: " + store.SaveProblem() + ". Retrying...", kForever);
    if (clock_ >= retryAt_) Retry();
    return;
  }
  if (failing_) {
    failing_ = false;
    Show("Saving works again: your progress is saved.", clock_ + goodNewsSeconds);
  }
  if (!message.empty() && clock_ >= hideAt_) Show("", 0);
}

void SaveStatusNotice::Show(const std::string& line, double until) {
  hideAt_ = until;
  // Update calls this every frame during a failure; the text and panel are touched only when the
  // line changes.
  if (line == message) return;
  message = line;
  text->SetText(line);
  panel->SetActive(!line.empty());
}

// A save only writes what waits, so a retry with nothing changed costs nothing on disk.
void SaveStatusNotice::Retry() {
  // Moved on before saving, so a failed attempt also waits a full interval.
  retryAt_ = clock_ + retrySeconds;
  if (Prefs::Store().HasUnsavedChanges() || !Prefs::Store().IsPersistent()) Prefs::Save();
}

void SaveStatusNotice::Describe(TypeBuilder<SaveStatusNotice>& b) {
  using T = SaveStatusNotice;
  b.Field("panel", &T::panel);
  b.Field("text", &T::text);
  b.Field("retrySeconds", &T::retrySeconds);
  b.Field("goodNewsSeconds", &T::goodNewsSeconds);
  b.Field("restoredSeconds", &T::restoredSeconds);
  b.Field("message", &T::message);
}

HS_REGISTER(SaveStatusNotice);

}  // namespace hs::game
