#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace hs {

// FNV-1a, 64 bits: a fast checksum for files the game writes itself (caches, saved copies).
// It finds accidental damage, not deliberate tampering.
class Fnv1a {
 public:
  void Add(const void* data, std::size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) value_ = (value_ ^ p[i]) * 0x100000001b3ull;
  }
  void Add(std::string_view text) { Add(text.data(), text.size()); }
  template <class T>
  void AddValue(const T& v) {
    Add(&v, sizeof v);
  }
  std::uint64_t value() const { return value_; }

 private:
  std::uint64_t value_ = 0xcbf29ce484222325ull;
};

}  // namespace hs
