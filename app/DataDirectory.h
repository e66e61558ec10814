#pragma once
#include <memory>
#include <string>

namespace hs {

// Where the game stores everything (preference store, local game-services account).
class DataDirectory {
 public:
  // `override` if given, else $XDG_DATA_HOME/hotslice, else ~/.local/share/hotslice; created
  // when missing. Null with *error set when there is no such place or it cannot be created.
  static std::unique_ptr<DataDirectory> ForUser(const std::string& override, std::string* error);
  // A fresh directory under the system's temporary directory, removed with this object.
  static std::unique_ptr<DataDirectory> Temporary(std::string* error);
  ~DataDirectory();
  DataDirectory(const DataDirectory&) = delete;
  DataDirectory& operator=(const DataDirectory&) = delete;

  const std::string& path() const { return path_; }
  // A file inside the directory.
  std::string File(const std::string& name) const;

 private:
  DataDirectory(std::string path, bool temporary) : path_(std::move(path)), temporary_(temporary) {}
  std::string path_;
  bool temporary_;
};

}  // namespace hs
