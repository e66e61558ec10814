/*
 * Keeps one flag for the whole process; reads return the last value set.
 */
#include "platform/ui/Accessibility.h"

namespace hs {
namespace {
bool colourSymbols_ = false;
}  // namespace

bool Accessibility::colourSymbols() { return colourSymbols_; }

void Accessibility::SetColourSymbols(bool on) { colourSymbols_ = on; }

}  // namespace hs
