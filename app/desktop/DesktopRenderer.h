#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/desktop/MeshPass.h"
#include "app/desktop/RenderScaleControl.h"
#include "platform/render/GraphicsSettings.h"
#include "platform/runtime/Engine.h"

namespace hs {

class CameraPass;
class DebugConsole;
class EffectPass;
class FullScreenTriangle;
class GlMeshCache;
class GlProgram;
class GlTarget;
class GlTextures;
class ImGuiLayer;
class LightSet;
class SdlWindow;
class ShadowPass;
class SkyPass;
class UiPass;

// The GPU backend of the render model, at the engine's drawing point (docs/engine.md: Frame order): every
// active camera by depth (those drawing into textures first, so the minimap picture is fresh),
// their image effects, then the interface and the console over them. Everything is drawn
// straight into the window's back buffer, or, offscreen, into a screen target that screenshots
// read. Below a render scale of 1 the screen's cameras draw into a smaller target that is then
// scaled up into the screen, under the interface, which stays at the screen's resolution. The
// graphics settings (quality level, render scale) are read every frame.
class DesktopRenderer final : public EngineSystem {
 public:
  // Null with *error set when a program fails to build.
  static std::unique_ptr<DesktopRenderer> Create(SdlWindow& window, ImGuiLayer& imgui, DebugConsole& console,
                                                 std::string* error);
  ~DesktopRenderer() override;

  void Render() override;
  // The screen's size in pixels; also what the engine's screen-size queries answer.
  void SetScreenSize(int width, int height);
  // Whether frames are drawn into the window (else into an offscreen target for screenshots).
  void SetPresenting(bool presenting);
  // Waits for the GPU at the end of each frame, so the time spent drawing is counted in it.
  void SetFinishEachFrame(bool finish) { finishEachFrame_ = finish; }
  // The last frame's pixels, RGBA rows from the top.
  std::vector<uint8_t> ReadPixels(int* width, int* height) const;

  int screenWidth() const { return width_; }
  int screenHeight() const { return height_; }
  double renderSeconds() const { return renderSeconds_; }
  int framesRendered() const { return frames_; }
  const MeshPass::Stats& lastFrameStats() const { return lastStats_; }
  // One whole frame's time (the loop's, without waiting for the display): it drives the "auto"
  // render scale and the frame-rate counter.
  void NoteFrameTime(double milliseconds);
  // The scale the 3D view is drawn at this frame.
  float renderScale() const { return scale_; }
  // The interface pass, for looking at what it drew (the texts and where they went).
  UiPass& interfacePass() { return *uiPass_; }

 private:
  DesktopRenderer(SdlWindow& window, ImGuiLayer& imgui, DebugConsole& console);
  bool Init(std::string* error);
  void ApplyQuality();
  void DrawCameras();
  // The screen's cameras into the smaller scene target, then that scaled up into the screen.
  void DrawScaled(const std::vector<Camera*>& cameras);
  void DrawInterface();
  void DrawFrameRate();

  SdlWindow& window_;
  ImGuiLayer& imgui_;
  DebugConsole& console_;
  std::unique_ptr<GlMeshCache> meshes_;
  std::unique_ptr<GlTextures> textures_;
  std::unique_ptr<FullScreenTriangle> triangle_;
  std::unique_ptr<LightSet> lights_;
  std::unique_ptr<MeshPass> meshPass_;
  std::unique_ptr<ShadowPass> shadowPass_;
  std::unique_ptr<SkyPass> skyPass_;
  std::unique_ptr<EffectPass> effectPass_;
  std::unique_ptr<CameraPass> cameraPass_;
  std::unique_ptr<UiPass> uiPass_;
  std::unique_ptr<GlTarget> screen_;
  std::unique_ptr<GlTarget> scene_;
  std::unique_ptr<GlProgram> upscale_;
  RenderScaleControl autoScale_;
  GraphicsQuality quality_ = GraphicsQuality::High;
  int minimapInterval_ = 1;
  float scale_ = 1;
  double smoothedFrameMs_ = 0;
  int width_ = 0;
  int height_ = 0;
  bool presenting_ = true;
  bool finishEachFrame_ = false;
  double renderSeconds_ = 0;
  int frames_ = 0;
  MeshPass::Stats lastStats_;
};

}  // namespace hs
