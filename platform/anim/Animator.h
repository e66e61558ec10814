#pragma once
#include <array>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Registry.h"

namespace hs {

class AnimatorIKHandler;

enum class AnimatorParameterType { Float, Int, Bool, Trigger };
enum class AvatarIKGoal { LeftFoot, RightFoot, LeftHand, RightHand };

// An animation controller's parameters and current state, which game code sets and reads
// ("Walk", "Forward", "Run"). There are no clips or transitions behind them: the model keeps
// the values for the game, scenarios and the desktop's simple poses. A parameter comes into
// being when first set (or by AddParameter) with that type; setting it with another type is
// ignored with a warning. Reading a missing parameter gives false / 0. A trigger stays set
// until ResetTrigger, since no transition consumes it.
class Animator final : public Component {
  HS_COMPONENT(Animator)

 public:
  static void Describe(TypeBuilder<Animator>& b);

  void AddParameter(const std::string& name, AnimatorParameterType type);
  bool HasParameter(const std::string& name) const { return parameters_.count(name) != 0; }

  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const;
  void SetFloat(const std::string& name, float value);
  float GetFloat(const std::string& name) const;
  void SetInteger(const std::string& name, int value);
  int GetInteger(const std::string& name) const;
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  bool GetTrigger(const std::string& name) const;

  // Playback speed multiplier (1 = normal).
  float speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed; }
  // Jumps to the named state.
  void Play(const std::string& stateName) { state_ = stateName; }
  const std::string& currentState() const { return state_; }

  // Inverse-kinematics goals, set from OnAnimatorIK; weights within [0, 1].
  void SetIKPosition(AvatarIKGoal goal, Vector3 position) { Goal(goal).position = position; }
  void SetIKPositionWeight(AvatarIKGoal goal, float weight);
  void SetIKRotation(AvatarIKGoal goal, Quaternion rotation) { Goal(goal).rotation = rotation; }
  void SetIKRotationWeight(AvatarIKGoal goal, float weight);
  Vector3 GetIKPosition(AvatarIKGoal goal) const { return Goal(goal).position; }
  float GetIKPositionWeight(AvatarIKGoal goal) const { return Goal(goal).positionWeight; }
  Quaternion GetIKRotation(AvatarIKGoal goal) const { return Goal(goal).rotation; }
  float GetIKRotationWeight(AvatarIKGoal goal) const { return Goal(goal).rotationWeight; }

  // The IK pass: OnAnimatorIK(0) on every enabled AnimatorIKHandler of the object.
  void LateUpdate() override;

 private:
  struct Parameter {
    AnimatorParameterType type;
    float number = 0;   // floats and integers
    bool flag = false;  // bools and triggers
  };
  struct IKGoal {
    Vector3 position;
    Quaternion rotation;
    float positionWeight = 0;
    float rotationWeight = 0;
  };

  // The parameter to write, or null (after a warning) when it exists with another type.
  Parameter* Writable(const std::string& name, AnimatorParameterType type);
  const Parameter* Readable(const std::string& name, AnimatorParameterType type) const;
  void ResolveIKHandlers();
  IKGoal& Goal(AvatarIKGoal goal) { return goals_[static_cast<size_t>(goal)]; }
  const IKGoal& Goal(AvatarIKGoal goal) const { return goals_[static_cast<size_t>(goal)]; }

  std::map<std::string, Parameter> parameters_;
  std::set<std::string> warned_;
  float speed_ = 1;
  std::string state_;
  std::array<IKGoal, 4> goals_;
  // The object's IK handlers, looked up again only when its components change.
  std::vector<std::pair<Component*, AnimatorIKHandler*>> ikHandlers_;
  uint32_t ikHandlersVersion_ = 0;
  bool ikHandlersKnown_ = false;
};

}  // namespace hs
