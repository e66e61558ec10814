#include "app/desktop/DesktopApp.h"

#include <SDL.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <memory>

#include "app/FrameTimes.h"
#include "app/ScenarioRunner.h"
#include "app/desktop/DebugConsole.h"
#include "app/desktop/DesktopInput.h"
#include "app/desktop/DesktopRenderer.h"
#include "app/desktop/GlContext.h"
#include "app/desktop/ImGuiLayer.h"
#include "app/desktop/OpenAlBackend.h"
#include "app/desktop/PngWriter.h"
#include "app/desktop/SdlWindow.h"
#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioSystem.h"
#include "platform/input/InputSystem.h"
#include "platform/render/GraphicsSettings.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/SceneManager.h"
#include "platform/services/ads/AdsSimulator.h"
#include "platform/services/device/Device.h"
#include "platform/store/Prefs.h"
#include "platform/ui/UiInputSystem.h"

namespace hs {
namespace {

constexpr float kFixedDelta = 1.f / 60.f;
constexpr long long kDefaultScreenshotFrames = 3;
// How long a shown ad plays before its close pays a reward.
constexpr double kAdCountdownSeconds = 5;

template <class T>
bool HasSystem() {
  for (EngineSystem* s : Engine::systems())
    if (dynamic_cast<T*>(s)) return true;
  return false;
}

// The wall clock between frames; the engine caps it at its maximum delta (docs/engine.md: Time).
class FrameClock {
 public:
  float Tick() {
    const auto now = std::chrono::steady_clock::now();
    const float delta = started_ ? std::chrono::duration<float>(now - last_).count() : kFixedDelta;
    started_ = true;
    last_ = now;
    return delta;
  }

 private:
  std::chrono::steady_clock::time_point last_;
  bool started_ = false;
};

// One run of the desktop game: everything it opens, closed in reverse.
class DesktopApp {
 public:
  explicit DesktopApp(const DesktopOptions& options) : options_(options) {}
  ~DesktopApp();
  int Run();

 private:
  bool offscreen() const { return !options_.screenshotPath.empty(); }
  void LoadGraphicsSettings();
  bool Open();
  void OpenSound();
  void AddSystems();
  int Start();
  void Loop();
  void UpdateScreen();
  bool PumpEvents();
  bool HandleWindowKey(const SDL_Event& e);
  void Frame(float delta);
  int Finish();
  void PrintBench() const;

  DesktopOptions options_;
  std::unique_ptr<SdlWindow> window_;
  std::unique_ptr<ImGuiLayer> imgui_;
  std::unique_ptr<DebugConsole> console_;
  std::unique_ptr<DesktopRenderer> renderer_;
  std::unique_ptr<DesktopInput> input_;
  std::vector<std::unique_ptr<EngineSystem>> ownSystems_;
  FrameTimes frameTimes_;
  double renderSecondsBeforeLoop_ = 0;
  int scenarioStatus_ = 0;
};

DesktopApp::~DesktopApp() {
  if (renderer_) Engine::RemoveSystem(renderer_.get());
  for (auto& s : ownSystems_) Engine::RemoveSystem(s.get());
  // Sources close their voices against the null backend from here on; the device closes now.
  AudioBackend::Install(nullptr);
  renderer_.reset();
  imgui_.reset();
  GlContext::SetAlive(false);
  window_.reset();
}

// The stored graphics settings, then this run's own from the command line (not stored).
void DesktopApp::LoadGraphicsSettings() {
  GraphicsSettings::Load();
  if (!options_.quality.empty()) GraphicsSettings::Parse(options_.quality, &GraphicsSettings::quality);
  if (options_.renderScale > 0) GraphicsSettings::renderScale = GraphicsSettings::SnapScale(options_.renderScale);
  if (options_.fullscreen) GraphicsSettings::fullscreen = true;
}

bool DesktopApp::Open() {
  LoadGraphicsSettings();
  SdlWindow::Config config;
  config.width = options_.width;
  config.height = options_.height;
  config.fullscreen = GraphicsSettings::fullscreen;
  config.hidden = offscreen();
  config.vsync = !options_.bench && GraphicsSettings::vsync;
  std::string error;
  window_ = SdlWindow::Open(config, &error);
  if (!window_) {
    std::cerr << "hotslice: " << error << "\n";
    return false;
  }
  imgui_ = std::make_unique<ImGuiLayer>(*window_);
  console_ = std::make_unique<DebugConsole>();
  renderer_ = DesktopRenderer::Create(*window_, *imgui_, *console_, &error);
  if (!renderer_ || !imgui_->Init()) {
    std::cerr << "hotslice: the renderer cannot start: " << (renderer_ ? "no ImGui OpenGL backend" : error) << "\n";
    return false;
  }
  renderer_->SetPresenting(!offscreen());
  renderer_->SetFinishEachFrame(options_.bench);
  input_ = std::make_unique<DesktopInput>();
  return true;
}

// Screenshots stay silent and need no device; otherwise a missing device means the null
// backend and one line saying so.
void DesktopApp::OpenSound() {
  if (offscreen()) return;
  std::string error;
  auto backend = OpenAlBackend::Open(&error);
  if (!backend) {
    std::cerr << "hotslice: " << error << "; playing without sound\n";
    return;
  }
  AudioBackend::Install(std::move(backend));
}

// The session normally brings the input system; the interface's pointer system reads what it
// produced, sound runs at the drawing point, and the renderer draws last.
void DesktopApp::AddSystems() {
  if (!HasSystem<InputSystem>()) ownSystems_.push_back(std::make_unique<InputSystem>());
  if (!HasSystem<UiInputSystem>()) ownSystems_.push_back(std::make_unique<UiInputSystem>());
  if (!HasSystem<AudioSystem>()) ownSystems_.push_back(std::make_unique<AudioSystem>());
  for (auto& s : ownSystems_) Engine::AddSystem(s.get());
  Engine::AddSystem(renderer_.get());
}

int DesktopApp::Run() {
  if (!Open()) return 1;
  OpenSound();
  AddSystems();
  if (const int status = Start(); status != 0) return status;
  Loop();
  return Finish();
}

int DesktopApp::Start() {
  const bool sceneGiven = options_.scenarioPath.empty() || options_.startScene != DesktopOptions().startScene;
  if (sceneGiven && !SceneManager::Exists(options_.startScene)) {
    std::cerr << "hotslice: unknown scene " << options_.startScene << "\n";
    return 2;
  }
  renderer_->SetScreenSize(offscreen() ? options_.width : window_->drawableWidth(),
                           offscreen() ? options_.height : window_->drawableHeight());
  if (sceneGiven) SceneManager::LoadScene(options_.startScene);
  if (options_.scenarioPath.empty()) {
    // A player sees a shown ad count down and closes it; scripted runs keep the frame playback.
    if (!offscreen()) AdsSimulator::SetCountdown(kAdCountdownSeconds);
    return 0;
  }
  ScenarioRunner runner(false);
  if (!options_.drawScenarioFrames) Engine::RemoveSystem(renderer_.get());
  scenarioStatus_ = runner.RunFile(options_.scenarioPath);
  if (!options_.drawScenarioFrames) Engine::AddSystem(renderer_.get());
  // A failed scenario still leaves a picture to look at; a malformed one does not.
  return scenarioStatus_ == 2 ? 2 : 0;
}

void DesktopApp::Loop() {
  const long long frames = options_.frames >= 0 ? options_.frames : offscreen() ? kDefaultScreenshotFrames : -1;
  FrameClock clock;
  renderSecondsBeforeLoop_ = renderer_->renderSeconds();
  for (long long i = 0; frames < 0 || i < frames; ++i) {
    const auto start = std::chrono::steady_clock::now();
    if (!PumpEvents()) break;
    UpdateScreen();
    const float delta = offscreen() || options_.bench ? kFixedDelta : clock.Tick();
    Frame(delta);
    const double milliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    frameTimes_.Add(milliseconds);
    renderer_->NoteFrameTime(milliseconds - window_->lastWaitMilliseconds());
    // The game's quit (the pause menu, the double back press) ends the program after this frame.
    if (Device::QuitRequested()) break;
  }
}

bool DesktopApp::PumpEvents() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_QUIT) return false;
    window_->HandleEvent(e);
    if (HandleWindowKey(e)) continue;
    // The key that opens the console must not also type itself into it.
    if (e.type == SDL_TEXTINPUT && e.text.text[0] == '`') continue;
    imgui_->ProcessEvent(e);
    input_->Handle(e, console_->open(), console_->open() && imgui_->wantsMouse());
  }
  return true;
}

// Keys that belong to the window, not the game: the console and full screen.
bool DesktopApp::HandleWindowKey(const SDL_Event& e) {
  if (e.type != SDL_KEYDOWN || e.key.repeat) return false;
  const SDL_Scancode code = e.key.keysym.scancode;
  const bool altEnter = code == SDL_SCANCODE_RETURN && (e.key.keysym.mod & KMOD_ALT);
  if (code == SDL_SCANCODE_F11 || altEnter) {
    GraphicsSettings::fullscreen = !GraphicsSettings::fullscreen;
    return true;
  }
  const bool closesConsole = code == SDL_SCANCODE_ESCAPE && console_->open();
  if (code != SDL_SCANCODE_GRAVE && !closesConsole) return false;
  console_->Toggle();
  if (console_->open()) {
    input_->ReleaseAll();
    return true;
  }
  int count = 0;
  const Uint8* keys = SDL_GetKeyboardState(&count);
  input_->PressHeldKeys(keys, count, code);
  return true;
}

// The window may have been resized: the screen follows its drawable, and pointer events of this
// frame are read against it.
void DesktopApp::UpdateScreen() {
  if (!offscreen()) window_->Apply(GraphicsSettings::fullscreen, GraphicsSettings::vsync && !options_.bench);
  if (!offscreen()) renderer_->SetScreenSize(window_->drawableWidth(), window_->drawableHeight());
  input_->SetScreen(renderer_->screenWidth(), renderer_->screenHeight(), window_->pixelScaleX(),
                    window_->pixelScaleY());
}

void DesktopApp::Frame(float delta) {
  input_->PublishAxes();
  Engine::Frame(delta);
  if (!offscreen()) window_->Present();
}

int DesktopApp::Finish() {
  // The game saves as values change; what the store still holds in memory goes to disk now.
  Prefs::Save();
  if (options_.bench) PrintBench();
  if (!offscreen()) return scenarioStatus_;
  if (options_.inspect) {
    const int status = options_.inspect(*renderer_);
    return scenarioStatus_ != 0 ? scenarioStatus_ : status;
  }
  int width = 0, height = 0;
  const std::vector<uint8_t> pixels = renderer_->ReadPixels(&width, &height);
  std::string error;
  if (!PngWriter::Write(options_.screenshotPath, width, height, pixels, &error)) {
    std::cerr << "hotslice: " << error << "\n";
    return 1;
  }
  return scenarioStatus_;
}

void DesktopApp::PrintBench() const {
  const double frameSeconds = frameTimes_.Mean() * frameTimes_.count() / 1000;
  const double rendering = renderer_->renderSeconds() - renderSecondsBeforeLoop_;
  const double share = frameSeconds > 0 ? rendering / frameSeconds : 0;
  const MeshPass::Stats& s = renderer_->lastFrameStats();
  std::printf("desktop %dx%d on %s: %zu frames, %.1f fps\n", renderer_->screenWidth(), renderer_->screenHeight(),
              window_->rendererName().c_str(), frameTimes_.count(),
              frameTimes_.Mean() > 0 ? 1000 / frameTimes_.Mean() : 0.0);
  std::printf("frame time: %s\n", frameTimes_.Summary().c_str());
  std::printf("quality %s, render scale %.0f%% at the end (3D view %dx%d)\n", GraphicsSettings::Name(GraphicsSettings::quality),
              renderer_->renderScale() * 100, static_cast<int>(std::lround(renderer_->screenWidth() * renderer_->renderScale())),
              static_cast<int>(std::lround(renderer_->screenHeight() * renderer_->renderScale())));
  std::printf("renderer: %.0f%% of the frame; last frame %d draw calls, %d instances, %d culled\n", share * 100,
              s.drawCalls, s.instances, s.culled);
}

}  // namespace

int RunDesktop(const DesktopOptions& options) {
  DesktopApp app(options);
  return app.Run();
}

}  // namespace hs
