#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/Time.h"
#include "tests/support/SceneFixture.h"

namespace hs::test {

// Every traced callback and routine step, in the order they happened.
inline std::vector<std::string>& Trace() {
  static std::vector<std::string> trace;
  return trace;
}
// Callbacks left out of the trace to keep the expected lines short.
inline std::set<std::string>& Muted() {
  static std::set<std::string> muted;
  return muted;
}
inline void Note(const std::string& line) { Trace().push_back(line); }

// A behaviour that records each callback as "object.Callback" and then runs the hook set for it.
class Tracer : public Behaviour {
  HS_COMPONENT(Tracer)

 public:
  std::map<std::string, std::function<void(Tracer&)>> on;

  void Awake() override { Record("Awake"); }
  void OnEnable() override { Record("OnEnable"); }
  void Start() override { Record("Start"); }
  void Update() override { Record("Update"); }
  void FixedUpdate() override { Record("FixedUpdate"); }
  void LateUpdate() override { Record("LateUpdate"); }
  void OnDisable() override { Record("OnDisable"); }
  void OnDestroy() override { Record("OnDestroy"); }

 private:
  void Record(const std::string& callback) {
    if (!Muted().count(callback)) Note(name() + "." + callback);
    // A copy: a hook may remove itself from `on`.
    if (auto it = on.find(callback); it != on.end()) std::function<void(Tracer&)>(it->second)(*this);
  }
};

// Marks the start of every frame in the trace ("#1", "#2", ...) through the systems hook.
class FrameMarker : public EngineSystem {
 public:
  void BeginFrame() override { Note("#" + std::to_string(++frame)); }
  int frame = 0;
};

inline void Frames(int n, float dt = 0.02f) {
  for (int i = 0; i < n; ++i) Engine::Frame(dt);
}
inline Tracer* Traced(const std::string& name, Transform* parent = nullptr) {
  return GameObject::Create(name, parent)->AddComponent<Tracer>();
}
inline std::string Joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& l : lines) out += (out.empty() ? "" : " ") + l;
  return out;
}
inline std::string TraceText() { return Joined(Trace()); }

// A clean engine for each test (see SceneFixture), frames of 0.02 s, and an empty trace.
class RuntimeTest : public SceneFixture {
 protected:
  RuntimeTest() : SceneFixture(0.02f) {}
  void SetUp() override {
    SceneFixture::SetUp();
    Muted() = {"FixedUpdate", "LateUpdate"};
  }
  void ResetOutside() override { Trace().clear(); }
  // Adds the "#n" frame markers to the trace.
  void MarkFrames() { AddSystem(&marker_); }

 private:
  FrameMarker marker_;
};

}  // namespace hs::test
