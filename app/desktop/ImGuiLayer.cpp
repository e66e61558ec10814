/*
 * Runs Dear ImGui on the SDL window. The constructor creates the ImGui context, Init starts the
 * two backends, and after that each frame is built between BeginFrame and EndFrame. Events go in
 * through ProcessEvent, and the wants methods report whether ImGui claims the keyboard or mouse.
 */
#include "app/desktop/ImGuiLayer.h"

#include "app/desktop/SdlWindow.h"
#include "backends/imgui_impl_opengl3.h"
#include "backends/imgui_impl_sdl.h"
#include "imgui.h"

namespace hs {

ImGuiLayer::ImGuiLayer(const SdlWindow& window) : window_(window) {
  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  // No imgui.ini next to the game: the console's layout is fixed.
  io.IniFilename = nullptr;
  io.LogFilename = nullptr;
  ImGui::StyleColorsDark();
}

ImGuiLayer::~ImGuiLayer() {
  // Shuts down only the backends that started, in reverse order, and before the context they
  // depend on.
  if (glReady_) ImGui_ImplOpenGL3_Shutdown();
  if (sdlReady_) ImGui_ImplSDL2_Shutdown();
  ImGui::DestroyContext();
}

bool ImGuiLayer::Init() {
  sdlReady_ = ImGui_ImplSDL2_InitForOpenGL(window_.handle(), window_.glContext());
  // The GL backend is tried only once the SDL one has started.
  glReady_ = sdlReady_ && ImGui_ImplOpenGL3_Init("#version 330 core");
  return glReady_;
}

void ImGuiLayer::ProcessEvent(const SDL_Event& e) { ImGui_ImplSDL2_ProcessEvent(&e); }

bool ImGuiLayer::wantsKeyboard() const { return ImGui::GetIO().WantCaptureKeyboard; }
bool ImGuiLayer::wantsMouse() const { return ImGui::GetIO().WantCaptureMouse; }

void ImGuiLayer::BeginFrame(int width, int height) {
  ImGui_ImplOpenGL3_NewFrame();
  ImGui_ImplSDL2_NewFrame();
  // The SDL backend measures the window; the frame is drawn in the target's pixels instead.
  ImGuiIO& io = ImGui::GetIO();
  // ImGui marks an absent mouse with -FLT_MAX, which must not be scaled. With a pixel scale of 2,
  // window position 100 becomes 200.
  if (io.MousePos.x > -FLT_MAX)
    io.MousePos = ImVec2(io.MousePos.x * window_.pixelScaleX(), io.MousePos.y * window_.pixelScaleY());
  io.DisplaySize = ImVec2(static_cast<float>(width), static_cast<float>(height));
  // DisplaySize is already in pixels, so any other scale here would enlarge the output a second
  // time.
  io.DisplayFramebufferScale = ImVec2(1, 1);
  ImGui::NewFrame();
}

void ImGuiLayer::EndFrame() {
  ImGui::Render();
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

}  // namespace hs
