#pragma once
#include <functional>
#include <vector>

#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Routine.h"

namespace hs {

// A game script: a component that can run timed routines.
class Behaviour : public Component {
 public:
  ~Behaviour() override;

  // Runs the routine's first segment at once, then schedules it (docs/engine.md: Routines). On an inactive object it
  // logs an error and does nothing (docs/engine.md: Routines), returning an empty handle.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();
  // Calls `fn` after `delay` scaled seconds, as a routine of this behaviour.
  RoutineHandle Invoke(std::function<void()> fn, float delay);
  int runningRoutineCount() const;

 private:
  friend class Scene;
  friend class RoutineScheduler;
  std::vector<RoutineState*> routines_;
};

}  // namespace hs
