#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace hs {

// Input quoted in a message: control bytes escaped (a NUL reads \0, a newline \n, others \xNN)
// and at most `limit` characters kept, the rest replaced by "...(N bytes)", so that a hostile
// token never makes a message long or cuts it short.
std::string Excerpt(std::string_view text, std::size_t limit = 60);
// A whole message made safe for one line of stderr: escaped the same way, cut at `limit`.
std::string OneLine(std::string_view text, std::size_t limit = 300);

}  // namespace hs
