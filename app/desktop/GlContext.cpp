/*
 * Holds two process-wide flags, read back through static getters.
 */
#include "app/desktop/GlContext.h"

#include <cstring>

#include "app/desktop/GlApi.h"

namespace hs {
namespace {

bool g_alive = false;
bool g_es = false;

}  // namespace

bool GlContext::alive() { return g_alive; }
void GlContext::SetAlive(bool alive) {
  g_alive = alive;
  // Stops before any GL call; g_es keeps its last value.
  if (!alive) return;
  const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  // Desktop version strings start with the number instead.
  g_es = version && std::strncmp(version, "OpenGL ES", 9) == 0;
}

bool GlContext::es() { return g_es; }

void GlContext::SetEs(bool es) { g_es = es; }

}  // namespace hs
