#pragma once
#include <SDL.h>

namespace hs {

class SdlWindow;

// Dear ImGui on the window: its SDL and OpenGL 3 backends, one frame per drawn frame. The
// frame covers the renderer's screen target in pixels, whatever the window's own size.
class ImGuiLayer {
 public:
  explicit ImGuiLayer(const SdlWindow& window);
  ~ImGuiLayer();
  ImGuiLayer(const ImGuiLayer&) = delete;
  ImGuiLayer& operator=(const ImGuiLayer&) = delete;

  // False with the backend's failure when the GL side cannot start.
  bool Init();
  void ProcessEvent(const SDL_Event& e);
  bool wantsKeyboard() const;
  bool wantsMouse() const;
  void BeginFrame(int width, int height);
  // Draws the frame into the bound framebuffer.
  void EndFrame();

 private:
  const SdlWindow& window_;
  bool sdlReady_ = false;
  bool glReady_ = false;
};

}  // namespace hs
