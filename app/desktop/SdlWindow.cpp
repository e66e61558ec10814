#include "app/desktop/SdlWindow.h"

#include <SDL.h>

#include <algorithm>

#include "app/desktop/GlApi.h"

namespace hs {
namespace {

void RequestCoreContext() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  // The screen's cameras draw straight into the window, with depth.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
}

constexpr int kFallbackRefreshRate = 60;

// Presents at the display's rate; adaptive sync first, since it does not stall a late frame.
// False when the driver syncs to nothing (a virtual display), so the window paces itself.
bool SetSwapInterval(bool vsync) {
  if (!vsync) {
    SDL_GL_SetSwapInterval(0);
    return true;
  }
  if (SDL_GL_SetSwapInterval(-1) == 0) return true;
  return SDL_GL_SetSwapInterval(1) == 0;
}

// Without an X server or a Wayland compositor SDL may still start on some other video driver and
// run an invisible game; unless a driver is asked for by name, there must be a display.
bool DisplayReachable() {
  auto set = [](const char* name) {
    const char* v = SDL_getenv(name);
    return v && *v;
  };
  return set("DISPLAY") || set("WAYLAND_DISPLAY") || set("SDL_VIDEODRIVER");
}

constexpr const char* kNoDisplay =
    "no display found (no X server or Wayland session); without one, run the headless modes: "
    "hotslice --headless --scenario FILE, or hotslice --headless --scene NAME --frames N";

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Open(const Config& config, std::string* error) {
  // Touches are handled as touches: SDL must not also turn them into mouse events.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (!DisplayReachable()) {
    *error = kNoDisplay;
    return nullptr;
  }
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) != 0) {
    *error = std::string(kNoDisplay) + " (" + SDL_GetError() + ")";
    return nullptr;
  }
  std::unique_ptr<SdlWindow> w(new SdlWindow());
  RequestCoreContext();
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (config.hidden) flags |= SDL_WINDOW_HIDDEN;
  if (config.fullscreen && !config.hidden) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  w->window_ = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, config.width,
                                config.height, flags);
  if (!w->window_) {
    *error = std::string("cannot open a window: ") + SDL_GetError();
    return nullptr;
  }
  w->context_ = SDL_GL_CreateContext(w->window_);
  if (!w->context_) {
    *error = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
    return nullptr;
  }
  SDL_GL_MakeCurrent(w->window_, w->context_);
  w->windowedWidth_ = config.width;
  w->windowedHeight_ = config.height;
  w->MeasureDrawable();
  w->vsync_ = config.vsync && !config.hidden;
  w->paced_ = !SetSwapInterval(w->vsync_) && w->vsync_;
  return w;
}

SdlWindow::~SdlWindow() {
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_Quit();
}

int SdlWindow::drawableWidth() const { return drawableWidth_; }
int SdlWindow::drawableHeight() const { return drawableHeight_; }

void SdlWindow::MeasureDrawable() {
  SDL_GL_GetDrawableSize(window_, &drawableWidth_, &drawableHeight_);
  drawableWidth_ = std::max(1, drawableWidth_);
  drawableHeight_ = std::max(1, drawableHeight_);
}

void SdlWindow::HandleEvent(const SDL_Event& e) {
  if (e.type != SDL_WINDOWEVENT) return;
  switch (e.window.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESIZED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_EXPOSED:
      MeasureDrawable();
      return;
    default:
      return;
  }
}

float SdlWindow::pixelScaleX() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return w > 0 ? static_cast<float>(drawableWidth()) / static_cast<float>(w) : 1.f;
}

float SdlWindow::pixelScaleY() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return h > 0 ? static_cast<float>(drawableHeight()) / static_cast<float>(h) : 1.f;
}

// The window system carries out the change later; its size events bring the new drawable in,
// and until they come the frame goes on at the size measured now.
void SdlWindow::ToggleFullscreen() {
  const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  if (full) SDL_SetWindowSize(window_, windowedWidth_, windowedHeight_);
  MeasureDrawable();
}

void SdlWindow::Apply(bool fullscreen, bool vsync) {
  const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  if (full != fullscreen) ToggleFullscreen();
  if (vsync == vsync_) return;
  vsync_ = vsync;
  paced_ = !SetSwapInterval(vsync) && vsync;
}

void SdlWindow::Present() {
  SDL_GL_SwapWindow(window_);
  if (paced_) WaitForDisplayRate();
}

void SdlWindow::WaitForDisplayRate() {
  SDL_DisplayMode mode;
  const bool known = SDL_GetWindowDisplayMode(window_, &mode) == 0 && mode.refresh_rate > 0;
  const auto frame = std::chrono::microseconds(1000000 / (known ? mode.refresh_rate : kFallbackRefreshRate));
  const auto due = lastPresent_ + frame;
  const auto now = std::chrono::steady_clock::now();
  if (now < due)
    SDL_Delay(static_cast<Uint32>(std::chrono::duration_cast<std::chrono::milliseconds>(due - now).count()));
  lastPresent_ = std::chrono::steady_clock::now();
  lastWaitMilliseconds_ = std::chrono::duration<double, std::milli>(lastPresent_ - now).count();
}

std::string SdlWindow::rendererName() const {
  const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return name ? name : "unknown";
}

}  // namespace hs
