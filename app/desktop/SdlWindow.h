#pragma once
#include <chrono>
#include <memory>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace hs {

// The game's window with its OpenGL 3.3 core context. Only the desktop front end creates it;
// headless runs never initialise SDL video.
class SdlWindow {
 public:
  struct Config {
    std::string title = "Hot Slice";
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    // Screenshots render offscreen: the window exists only to own the GL context.
    bool hidden = false;
    bool vsync = true;
  };

  // Null with *error set (one line) when there is no display or no GL 3.3 context.
  static std::unique_ptr<SdlWindow> Open(const Config& config, std::string* error);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  SDL_Window* handle() const { return window_; }
  void* glContext() const { return context_; }
  // Follows the window's size and mode changes (call with every event).
  void HandleEvent(const SDL_Event& e);
  // Size of the GL drawable in pixels (differs from the window size on high-density screens),
  // as last measured: at opening, on every size event and on every change of mode.
  int drawableWidth() const;
  int drawableHeight() const;
  // Window coordinates to drawable pixels.
  float pixelScaleX() const;
  float pixelScaleY() const;
  void ToggleFullscreen();
  // Follows the graphics settings: full screen or not, vsync or not (changes only).
  void Apply(bool fullscreen, bool vsync);
  // How long the last Present waited for the display's rate by itself (no driver vsync).
  double lastWaitMilliseconds() const { return lastWaitMilliseconds_; }
  // Shows the frame at the display's rate: by the swap interval where the driver has one,
  // otherwise by waiting out the rest of the display's frame time.
  void Present();
  // The GL renderer string ("llvmpipe ...").
  std::string rendererName() const;

 private:
  SdlWindow() = default;
  void WaitForDisplayRate();
  void MeasureDrawable();

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool paced_ = false;
  bool vsync_ = true;
  double lastWaitMilliseconds_ = 0;
  int drawableWidth_ = 1;
  int drawableHeight_ = 1;
  // The size to come back to from full screen.
  int windowedWidth_ = 1280;
  int windowedHeight_ = 720;
  std::chrono::steady_clock::time_point lastPresent_;
};

}  // namespace hs
