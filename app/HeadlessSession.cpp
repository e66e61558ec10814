#include "app/HeadlessSession.h"

#include "app/ScenarioHooks.h"
#include "app/ServiceWiring.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSystem.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Shader.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Registry.h"
#include "platform/store/InstanceLock.h"
#include "platform/store/PreferenceStore.h"
#include "platform/store/Prefs.h"
#include "platform/ui/UiInputSystem.h"

namespace hs {
namespace {

constexpr const char* kPrefsFile = "prefs.sqlite";

// The scenario queries that the engine itself answers; an unset shader global reads as null.
void InstallEngineHooks() {
  ScenarioHooks::Instance().listenerVolume = [] { return AudioListener::volume(); };
  ScenarioHooks::Instance().shaderGlobal = [](const std::string& name, Value* value) {
    *value = Shader::GlobalValue(name);
    return true;
  };
}

}  // namespace

std::unique_ptr<HeadlessSession> HeadlessSession::Open(const Options& options, std::string* error) {
  std::unique_ptr<HeadlessSession> s(new HeadlessSession());
  s->dataDir_ = options.dataDir.empty() && options.temporaryDataDir ? DataDirectory::Temporary(error)
                                                                    : DataDirectory::ForUser(options.dataDir, error);
  if (!s->dataDir_) return nullptr;
  // Two games on one folder would each save over the other's progress.
  s->lock_ = InstanceLock::Acquire(s->dataDir_->path(), error);
  if (!s->lock_) return nullptr;
  Log::SetEchoLevel(options.verbose ? LogLevel::Info : LogLevel::Warning);
  std::string notice;
  s->prefs_ = PreferenceStore::Open(s->dataDir_->File(kPrefsFile), &notice);
  // The log echoes warnings on stderr, so the notice reaches both.
  if (!notice.empty()) Log::Warning(notice);
  Prefs::Bind(s->prefs_.get());
  Random::InitState(options.seed);
  // A session starts from the game's starting state, however many ran in this process before.
  Registry::ResetStatics();
  Input::Reset();
  // Input first: the interface's pointer events and every script of the frame read this
  // frame's input.
  s->input_ = std::make_unique<InputSystem>();
  s->ui_ = std::make_unique<UiInputSystem>();
  s->audio_ = std::make_unique<AudioSystem>();
  Engine::AddSystem(s->input_.get());
  Engine::AddSystem(s->ui_.get());
  Engine::AddSystem(s->audio_.get());
  s->services_ = std::make_unique<ServiceWiring>(s->dataDir_->path());
  InstallEngineHooks();
  return s;
}

HeadlessSession::~HeadlessSession() {
  Engine::Shutdown();
  if (audio_) Engine::RemoveSystem(audio_.get());
  if (ui_) Engine::RemoveSystem(ui_.get());
  if (input_) Engine::RemoveSystem(input_.get());
  Prefs::Bind(nullptr);
}

}  // namespace hs
