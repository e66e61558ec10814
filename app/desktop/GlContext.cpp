/*
 * Holds one process-wide flag telling GPU object destructors whether GL may still be called.
 */
#include "app/desktop/GlContext.h"

namespace hs {
namespace {

bool g_alive = false;

}  // namespace

bool GlContext::alive() { return g_alive; }
void GlContext::SetAlive(bool alive) { g_alive = alive; }

}  // namespace hs
