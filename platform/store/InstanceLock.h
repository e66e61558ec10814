#pragma once

#include <memory>
#include <string>

namespace hs {

// One game per data directory: a lock on a file inside it, held for as long as this object
// lives and let go by the system when the process ends, however it ends.
class InstanceLock {
 public:
  // Null with *error set when another process holds the directory, or the lock file cannot be
  // made (then the message says why).
  static std::unique_ptr<InstanceLock> Acquire(const std::string& directory, std::string* error);
  ~InstanceLock();
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

 private:
  explicit InstanceLock(int fd) : fd_(fd) {}
  int fd_;
};

}  // namespace hs
