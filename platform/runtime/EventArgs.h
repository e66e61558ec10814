#pragma once

namespace hs {

// The empty argument record of (sender, arguments) event handlers.
struct EventArgs {
  static const EventArgs Empty;
};
inline const EventArgs EventArgs::Empty{};

}  // namespace hs
