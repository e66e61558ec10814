/*
 * Settles which directory a run stores its files in, makes sure it exists on disk, and hands it
 * over as an owning object. Both factories report failure through a null result and *error, so an
 * object in hand means the directory was there when it was made. Only the temporary kind deletes
 * its tree on destruction; File just joins a name to the path and creates nothing.
 */
#include "app/DataDirectory.h"

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

namespace hs {
namespace {

namespace fs = std::filesystem;

// An unset variable and an empty one both come back as "".
std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}

std::string DefaultPath() {
  // The XDG rule: a relative XDG_DATA_HOME is invalid and ignored.
  const std::string xdg = Env("XDG_DATA_HOME");
  if (!xdg.empty() && fs::path(xdg).is_absolute()) return (fs::path(xdg) / "hotslice").string();
  // A relative HOME would put the stores under whatever the working directory happens to be.
  const std::string home = Env("HOME");
  if (home.empty() || !fs::path(home).is_absolute()) return "";
  return (fs::path(home) / ".local" / "share" / "hotslice").string();
}

}  // namespace

std::unique_ptr<DataDirectory> DataDirectory::ForUser(const std::string& override, std::string* error) {
  if (!override.empty() && !fs::path(override).is_absolute()) {
    *error = "--data-dir must be an absolute path";
    return nullptr;
  }
  const std::string path = override.empty() ? DefaultPath() : override;
  if (path.empty()) {
    *error = "no data directory: set HOME or XDG_DATA_HOME to an absolute path, or pass --data-dir";
    return nullptr;
  }
  std::error_code ec;
  fs::create_directories(path, ec);
  // An already existing directory is no error; a path that names something else, such as a regular
  // file, is refused here.
  if (ec || !fs::is_directory(path, ec)) {
    *error = "cannot create the data directory " + path + (ec ? ": " + ec.message() : "");
    return nullptr;
  }
  return std::unique_ptr<DataDirectory>(new DataDirectory(path, false));
}

std::unique_ptr<DataDirectory> DataDirectory::Temporary(std::string* error) {
  std::error_code ec;
  const fs::path base = fs::temp_directory_path(ec);
  std::string pattern = ((ec ? fs::path("/tmp") : base) / "hotslice-XXXXXX").string();
  // mkdtemp overwrites the X's in place, so it needs a writable, NUL-terminated copy.
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  if (!mkdtemp(buffer.data())) {
    *error = "cannot create a temporary data directory from " + pattern;
    return nullptr;
  }
  return std::unique_ptr<DataDirectory>(new DataDirectory(buffer.data(), true));
}

DataDirectory::~DataDirectory() {
  if (!temporary_) return;
  std::error_code ec;
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  fs::remove_all(path_, ec);
}

std::string DataDirectory::File(const std::string& name) const { return (fs::path(path_) / name).string(); }

}  // namespace hs
