#pragma once
// Private to hs_physics.
#include <cstdint>
#include <optional>
#include <utility>

namespace hs {

// A MovePosition or MoveRotation request waiting for the next step. It remembers the transform's
// value and pose version when it was made: a later write of that value (a teleport) is the
// latest intent, and the request is then dropped.
template <class T>
class PendingMove {
 public:
  void Request(const T& target, const T& current, uint64_t poseVersion) {
    target_ = target;
    seen_ = current;
    version_ = poseVersion;
  }
  void Cancel() { target_.reset(); }
  bool pending() const { return target_.has_value(); }
  // Ends the request: its target, unless the value was written since it was made.
  std::optional<T> Take(const T& current, uint64_t poseVersion) {
    std::optional<T> target = std::exchange(target_, std::nullopt);
    if (target && poseVersion != version_ && !(current == seen_)) target.reset();
    return target;
  }

 private:
  std::optional<T> target_;
  T seen_{};
  uint64_t version_ = 0;
};

}  // namespace hs
