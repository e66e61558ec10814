#pragma once
#include <memory>
#include <string>

struct SDL_Window;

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
  // Size of the GL drawable in pixels (differs from the window size on high-density screens).
  int drawableWidth() const;
  int drawableHeight() const;
  // Window coordinates to drawable pixels.
  float pixelScaleX() const;
  float pixelScaleY() const;
  void ToggleFullscreen();
  void Present();
  // The GL renderer string ("llvmpipe ...").
  std::string rendererName() const;

 private:
  SdlWindow() = default;
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
};

}  // namespace hs
