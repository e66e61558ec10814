/*
 * Turns a store's id and preference values into line-based text and back. Write builds the body
 * with Line, ends it with a checksum and swaps the finished file in by rename. Read goes the other
 * way: size first, then checksum, and only then do ParseBody and ParseValue interpret the lines.
 * Keys and texts travel as hex, so a space or newline inside them cannot break the line format.
 * Line and ParseValue are two halves of one encoding and must change together.
 */
#include "platform/store/StoreGeneration.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/runtime/Fnv1a.h"

namespace hs {
namespace {

// ParseBody compares the whole line, so changing this text makes copies already on disk read as
// damaged.
constexpr const char* kFirstLine = "hotslice last good save 1";
// A profile is a few kilobytes; anything far larger is not a copy of ours.
constexpr std::uintmax_t kMaxSize = 4u << 20;

// The loop variable is unsigned because a negative char would shift to a negative index; byte 0xC3
// gives "c3".
std::string Hex(const std::string& bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(bytes.size() * 2);
  for (unsigned char c : bytes) {
    hex.push_back(kDigits[c >> 4]);
    hex.push_back(kDigits[c & 0xF]);
  }
  return hex;
}

// Empty input succeeds with empty bytes, which is how an empty text value comes back. After a
// failure *bytes may hold the pairs decoded so far.
bool FromHex(const std::string& hex, std::string* bytes) {
  if (hex.size() % 2 != 0) return false;
  bytes->clear();
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    unsigned int byte = 0;
    if (std::sscanf(hex.c_str() + i, "%2x", &byte) != 1) return false;
    bytes->push_back(static_cast<char>(byte));
  }
  return true;
}

std::string Checksum(const std::string& text) {
  Fnv1a sum;
  sum.Add(text);
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(sum.value()));
  return hex;
}

// One value as "<type> <key in hex> <value>": an int in decimal, a float as its bits, a text in hex.
std::string Line(const std::string& key, const PreferenceValue& value) {
  if (const int* number = std::get_if<int>(&value)) return "i " + Hex(key) + " " + std::to_string(*number) + "\n";
  if (const float* number = std::get_if<float>(&value)) {
    std::uint32_t bits = 0;
    // Copying the bits brings back exactly the same float, which rounded decimal text might not;
    // 1.0f is stored as 3f800000.
    std::memcpy(&bits, number, sizeof bits);
    char text[9];
    std::snprintf(text, sizeof text, "%08x", bits);
    return "f " + Hex(key) + " " + text + "\n";
  }
  return "s " + Hex(key) + " " + Hex(std::get<std::string>(value)) + "\n";
}

bool ParseValue(const std::string& type, const std::string& text, PreferenceValue* value) {
  if (type == "i") {
    char* end = nullptr;
    errno = 0;
    const long number = std::strtol(text.c_str(), &end, 10);
    // Where long has 64 bits, 2147483648 parses without an error, so the range is checked before
    // narrowing to int.
    if (errno != 0 || end == text.c_str() || *end != '\0' || number < INT32_MIN || number > INT32_MAX) return false;
    *value = static_cast<int>(number);
    return true;
  }
  if (type == "f") {
    unsigned int bits = 0;
    if (text.size() != 8 || std::sscanf(text.c_str(), "%8x", &bits) != 1) return false;
    float number = 0.f;
    std::memcpy(&number, &bits, sizeof number);
    *value = number;
    return true;
  }
  std::string bytes;
  if (type != "s" || !FromHex(text, &bytes)) return false;
  *value = std::move(bytes);
  return true;
}

bool ParseBody(const std::string& body, StoreGeneration::Copy* copy) {
  std::istringstream lines(body);
  std::string line;
  if (!std::getline(lines, line) || line != kFirstLine) return false;
  if (!std::getline(lines, line) || line.rfind("id ", 0) != 0) return false;
  copy->storeId = line.substr(3);
  while (std::getline(lines, line)) {
    // "<type> <key> <value>", where an empty text leaves the value empty.
    const std::size_t first = line.find(' ');
    // For "i 6162 5" first is 1 and second is 6, giving the key "ab" and the number 5. Without the
    // npos test, first + 1 would wrap to 0.
    const std::size_t second = first == std::string::npos ? first : line.find(' ', first + 1);
    if (second == std::string::npos) return false;
    std::string key;
    PreferenceValue value;
    if (!FromHex(line.substr(first + 1, second - first - 1), &key) ||
        !ParseValue(line.substr(0, first), line.substr(second + 1), &value)) {
      return false;
    }
    // If a key appears twice, the later line wins.
    copy->values.insert_or_assign(std::move(key), std::move(value));
  }
  return true;
}

bool WriteAll(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    // A write may take only part of the text, so the next one continues after the bytes already
    // accepted.
    done += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

std::string StoreGeneration::PathFor(const std::string& storePath) { return storePath + ".good"; }

std::optional<StoreGeneration::Copy> StoreGeneration::Read(const std::string& path, std::string* problem) {
  problem->clear();
  std::error_code error;
  if (!std::filesystem::exists(path, error)) return std::nullopt;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error || size > kMaxSize) {
    *problem = "the last good copy is unreadable";
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), {});
  // The last line is "end <checksum of everything before it>".
  const std::size_t last = text.rfind("end ");
  Copy copy;
  if (!in.good() && !in.eof()) {
    *problem = "the last good copy is unreadable";
    return std::nullopt;
  }
  // The exact match includes the final newline, so a cut-off file or extra trailing bytes fail
  // too. The checksum is tested first, so ParseBody sees only text that matches it.
  if (last == std::string::npos || text.substr(last) != "end " + Checksum(text.substr(0, last)) + "\n" ||
      !ParseBody(text.substr(0, last), &copy)) {
    *problem = "the last good copy is damaged";
    return std::nullopt;
  }
  return copy;
}

bool StoreGeneration::Write(const std::string& path, const Copy& copy, std::string* error) {
  std::string body = std::string(kFirstLine) + "\nid " + copy.storeId + "\n";
  for (const auto& [key, value] : copy.values) body += Line(key, value);
  body += "end " + Checksum(body) + "\n";
  const std::string temporary = path + ".tmp";
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    *error = "cannot write " + temporary + ": " + std::strerror(errno);
    return false;
  }
  // The data is synced before the rename; otherwise a crash could leave the final name on
  // incomplete content.
  const bool written = WriteAll(fd, body) && ::fdatasync(fd) == 0;
  // Saved at once because close may overwrite errno.
  const int savedErrno = errno;
  ::close(fd);
  if (!written || std::rename(temporary.c_str(), path.c_str()) != 0) {
    *error = "cannot write " + path + ": " + std::strerror(written ? errno : savedErrno);
    ::unlink(temporary.c_str());
    return false;
  }
  return true;
}

}  // namespace hs
