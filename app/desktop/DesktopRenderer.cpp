/*
 * Draws a frame in a fixed order: settings, cameras with a texture target, the screen's cameras,
 * then the interface. Init builds the shared caches and passes once, and the camera pass borrows
 * them. ApplyQuality runs before any drawing because it settles scale_, which sends the 3D view
 * straight into screen_ or through the smaller scene_, and minimapInterval_, which lets map
 * cameras skip frames. NoteFrameTime feeds the automatic scale between frames, so a measured time
 * affects a later Render.
 */
#include "app/desktop/DesktopRenderer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

#include "app/desktop/BackPressHint.h"
#include "app/desktop/CameraPass.h"
#include "app/desktop/DebugConsole.h"
#include "app/desktop/EffectPass.h"
#include "app/desktop/FullScreenTriangle.h"
#include "app/desktop/GlContext.h"
#include "app/desktop/GlMeshCache.h"
#include "app/desktop/GlProgram.h"
#include "app/desktop/GlTarget.h"
#include "app/desktop/GlTextures.h"
#include "app/desktop/ImGuiLayer.h"
#include "app/desktop/LightSet.h"
#include "app/desktop/SdlWindow.h"
#include "app/desktop/ShadowPass.h"
#include "app/desktop/ShaderSources.h"
#include "app/desktop/SkyPass.h"
#include "app/desktop/UiPass.h"
#include "imgui.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTexture.h"

namespace hs {
namespace {

// The frame-rate counter's smoothing: about half a second at 60 frames a second.
constexpr double kCounterSmoothing = 0.06;

// Black where no camera draws.
void ClearTarget(const GlTarget& target) {
  target.Bind();
  // glClear obeys the scissor box and the depth mask, so state left by an earlier pass could
  // otherwise keep parts of the old picture or depth.
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

}  // namespace

std::unique_ptr<DesktopRenderer> DesktopRenderer::Create(SdlWindow& window, ImGuiLayer& imgui, DebugConsole& console,
                                                         std::string* error) {
  std::unique_ptr<DesktopRenderer> r(new DesktopRenderer(window, imgui, console));
  if (!r->Init(error)) return nullptr;
  return r;
}

DesktopRenderer::DesktopRenderer(SdlWindow& window, ImGuiLayer& imgui, DebugConsole& console)
    : window_(window), imgui_(imgui), console_(console) {}

// Defined here, where the pass types are complete: the header only forward-declares them, and
// unique_ptr needs the full type to delete.
DesktopRenderer::~DesktopRenderer() = default;

bool DesktopRenderer::Init(std::string* error) {
  GlContext::SetAlive(true);
  meshes_ = std::make_unique<GlMeshCache>();
  textures_ = std::make_unique<GlTextures>();
  triangle_ = std::make_unique<FullScreenTriangle>();
  lights_ = std::make_unique<LightSet>();
  // The passes take references to the caches made above, so those must exist first. The header
  // declares the caches earlier too, which destroys them later.
  meshPass_ = std::make_unique<MeshPass>(*meshes_, *textures_);
  shadowPass_ = std::make_unique<ShadowPass>();
  skyPass_ = std::make_unique<SkyPass>();
  effectPass_ = std::make_unique<EffectPass>(*triangle_, *textures_);
  if (!meshPass_->Init(error) || !shadowPass_->Init(error) || !skyPass_->Init(error) || !effectPass_->Init(error))
    return false;
  upscale_ = GlProgram::Build("upscale", ShaderSources::FullScreenVertex(), ShaderSources::UpscaleFragment(), error);
  if (!upscale_) return false;
  upscale_->SetSampler("uSource", 0);
  cameraPass_ = std::make_unique<CameraPass>(*meshPass_, *shadowPass_, *skyPass_, *effectPass_, *textures_, *lights_);
  uiPass_ = std::make_unique<UiPass>(*textures_);
  uiPass_->AddFonts();
  SetScreenSize(window_.drawableWidth(), window_.drawableHeight());
  return true;
}

void DesktopRenderer::SetScreenSize(int width, int height) {
  width = std::max(1, width);
  height = std::max(1, height);
  Input::SetScreenSize(Vector2(static_cast<float>(width), static_cast<float>(height)));
  // Input is told the size even when the target can stay. The screen_ test lets a missing target
  // be built at an unchanged size, which SetPresenting relies on.
  if (screen_ && width == width_ && height == height_) return;
  width_ = width;
  height_ = height;
  screen_ = presenting_ ? GlTarget::Window(width, height) : std::make_unique<GlTarget>(width, height, true);
}

void DesktopRenderer::SetPresenting(bool presenting) {
  if (presenting == presenting_) return;
  presenting_ = presenting;
  // Dropping the target makes SetScreenSize build one of the other kind, though the size is the
  // same.
  screen_.reset();
  SetScreenSize(width_, height_);
}

void DesktopRenderer::NoteFrameTime(double milliseconds) {
  // The first time is taken whole. After that a new one moves the average by 6% of the gap: at 16
  // ms, a 26 ms frame gives 16 + 10 * 0.06 = 16.6 ms.
  smoothedFrameMs_ = smoothedFrameMs_ <= 0 ? milliseconds
                                          : smoothedFrameMs_ + (milliseconds - smoothedFrameMs_) * kCounterSmoothing;
  if (quality_ == GraphicsQuality::Auto) autoScale_.Add(milliseconds);
}

// The level's costs for every pass, and the scale: the player's step, or on "auto" the
// controller's, which starts over whenever "auto" is chosen anew.
void DesktopRenderer::ApplyQuality() {
  const GraphicsQuality quality = GraphicsSettings::quality;
  // quality_ still holds the previous frame's choice here, so this test must come before the
  // update. Staying on Auto keeps the controller's progress.
  if (quality != quality_ && quality == GraphicsQuality::Auto) autoScale_.Restart();
  quality_ = quality;
  const QualityLevel level = GraphicsSettings::Level(quality);
  shadowPass_->SetMapSize(level.shadowMapSize);
  skyPass_->SetTextured(level.skyTexture);
  meshPass_->SetQuality(MeshPass::Quality{level.lampPools, level.vertexLighting, level.drawDistance});
  // DrawCameras takes a remainder by this number, so it must not be 0.
  minimapInterval_ = std::max(1, level.minimapInterval);
  scale_ = quality == GraphicsQuality::Auto ? autoScale_.scale() : GraphicsSettings::SnapScale(GraphicsSettings::renderScale);
}

void DesktopRenderer::Render() {
  const auto start = std::chrono::steady_clock::now();
  meshPass_->ResetStats();
  ApplyQuality();
  skyPass_->BeginFrame();
  DrawCameras();
  DrawInterface();
  // GL calls may only queue work; without this wait the time measured below can miss much of the
  // GPU's share.
  if (finishEachFrame_) glFinish();
  lastStats_ = meshPass_->stats();
  renderSeconds_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // Counted last, so the first frame is number 0 and draws the map cameras whatever the interval.
  ++frames_;
}

void DesktopRenderer::DrawCameras() {
  const std::vector<Camera*> cameras = Camera::allCameras();
  // Cameras that draw into textures go first, so the screen's cameras and the interface show
  // this frame's pictures; stable, so each group keeps its depth order.
  // At a lower quality a map camera skips frames: its picture keeps the last one it drew.
  const bool mapFrame = frames_ % minimapInterval_ == 0;
  // With an interval of 3, texture cameras that have their own light draw in frames 0, 3 and 6;
  // the other texture cameras never skip.
  for (Camera* camera : cameras)
    if (camera->targetTexture() && (mapFrame || !camera->ownLight())) cameraPass_->Render(*camera, *screen_);
  std::vector<Camera*> onScreen;
  std::copy_if(cameras.begin(), cameras.end(), std::back_inserter(onScreen),
               [](Camera* c) { return !c->targetTexture(); });
  // At full scale no second target or scaling step is needed. A scale above 1 is also drawn at the
  // screen's own size.
  if (scale_ >= 1) {
    ClearTarget(*screen_);
    for (Camera* camera : onScreen) cameraPass_->Render(*camera, *screen_);
    return;
  }
  DrawScaled(onScreen);
}

void DesktopRenderer::DrawScaled(const std::vector<Camera*>& cameras) {
  const int w = std::max(1, static_cast<int>(std::lround(width_ * scale_)));
  const int h = std::max(1, static_cast<int>(std::lround(height_ * scale_)));
  if (!scene_ || scene_->width() != w || scene_->height() != h) scene_ = std::make_unique<GlTarget>(w, h, true);
  ClearTarget(*scene_);
  for (Camera* camera : cameras) cameraPass_->Render(*camera, *scene_, scale_);
  screen_->Bind();
  // Tests or blending left on by the cameras could drop or mix the triangle's pixels. It covers
  // the whole viewport, so screen_ is not cleared first.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  glDisable(GL_SCISSOR_TEST);
  upscale_->Use();
  glUniform2f(upscale_->Uniform("uSourceSize"), static_cast<float>(w), static_cast<float>(h));
  // The width in screen pixels of one scene pixel: 1280 / 960 is about 1.33.
  glUniform1f(upscale_->Uniform("uSharpness"), static_cast<float>(width_) / static_cast<float>(w));
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, scene_->colorTexture());
  // At a whole ratio (half size) every window pixel reads one texel whole: the nearest texel is
  // the same picture at a lower price for a software rasteriser.
  const bool whole = width_ % w == 0 && height_ % h == 0;
  // A width of 1280 over 640 leaves no remainder, so it can use GL_NEAREST; 1280 over 960 leaves
  // 320 and uses GL_LINEAR.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, whole ? GL_NEAREST : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, whole ? GL_NEAREST : GL_LINEAR);
  triangle_->Draw();
  glEnable(GL_DEPTH_TEST);
}

void DesktopRenderer::DrawInterface() {
  screen_->Bind();
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_SCISSOR_TEST);
  imgui_.BeginFrame(width_, height_);
  uiPass_->Draw(ImGui::GetBackgroundDrawList(), static_cast<float>(height_));
  uiPass_->DrawBanner(BackPressHint::Current());
  if (GraphicsSettings::showFrameRate) DrawFrameRate();
  console_.Draw();
  imgui_.EndFrame();
}

// Small, in the bottom-left corner, over everything but the console.
void DesktopRenderer::DrawFrameRate() {
  // Before the first noted time there is nothing to show, and the rate below would divide by zero.
  if (smoothedFrameMs_ <= 0) return;
  char text[48];
  std::snprintf(text, sizeof text, "%.0f fps  %.1f ms  %.0f%%", 1000 / smoothedFrameMs_, smoothedFrameMs_,
                scale_ * 100);
  ImDrawList* list = ImGui::GetForegroundDrawList();
  const ImVec2 at(8, static_cast<float>(height_) - ImGui::GetFontSize() - 8);
  const ImVec2 size = ImGui::CalcTextSize(text);
  list->AddRectFilled(ImVec2(at.x - 4, at.y - 2), ImVec2(at.x + size.x + 4, at.y + size.y + 2), IM_COL32(0, 0, 0, 160));
  list->AddText(at, IM_COL32(255, 255, 255, 255), text);
}

std::vector<uint8_t> DesktopRenderer::ReadPixels(int* width, int* height) const {
  *width = width_;
  *height = height_;
  // Widened to size_t before multiplying, so a large screen cannot overflow int.
  std::vector<uint8_t> bottomUp(static_cast<size_t>(width_) * height_ * 4);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, screen_->framebuffer());
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  // The screen is opaque; blending may have left partial alpha in the target.
  for (size_t i = 3; i < bottomUp.size(); i += 4) bottomUp[i] = 255;
  std::vector<uint8_t> rows(bottomUp.size());
  const size_t stride = static_cast<size_t>(width_) * 4;
  // OpenGL returns the bottom row first, so the rows are turned over: with height_ 3, output row 0
  // comes from row 2.
  for (int y = 0; y < height_; ++y)
    std::copy_n(bottomUp.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(height_ - 1 - y) * stride), stride,
                rows.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(y) * stride));
  return rows;
}

}  // namespace hs
