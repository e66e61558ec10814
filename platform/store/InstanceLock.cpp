/*
 * Makes one process the owner of a data folder by taking an exclusive flock on a file in it and
 * keeping the descriptor open until destruction.
 */
#include "platform/store/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace hs {

std::unique_ptr<InstanceLock> InstanceLock::Acquire(const std::string& directory, std::string* error) {
  const std::string path = (std::filesystem::path(directory) / "hotslice.lock").string();
  // Close-on-exec keeps a child program from inheriting the descriptor, which would hold the lock
  // after this process is gone.
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    *error = "cannot lock the data folder \"" + directory + "\": " + std::strerror(errno);
    return nullptr;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // close may change errno, so it is copied first.
    const int why = errno;
    ::close(fd);
    *error = why == EWOULDBLOCK ? "another Hot Slice is already running on the data folder \"" + directory +
                                      "\"; close it first, or start this one with --data-dir DIR"
                                : "cannot lock the data folder \"" + directory + "\": " + std::strerror(why);
    return nullptr;
  }
  return std::unique_ptr<InstanceLock>(new InstanceLock(fd));
}

InstanceLock::~InstanceLock() { ::close(fd_); }

}  // namespace hs
