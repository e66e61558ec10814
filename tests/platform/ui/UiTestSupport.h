#pragma once
#include <gtest/gtest.h>

#include <string>

#include "platform/input/Input.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiEvents.h"

namespace hs::test {

// A 1280 x 720 screen with one canvas; elements are placed by anchors, position and size.
class UiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::Clear();
    Log::SetEcho(false);
    canvasObject = GameObject::Create("Canvas");
    canvas = canvasObject->AddComponent<Canvas>();
  }
  void TearDown() override {
    Engine::Shutdown();
    UiEvents::Reset();
    Input::Reset();
    Log::SetEcho(true);
  }

  // A centred element of the given size at `position` from its parent's centre.
  static RectTransform* Element(const std::string& name, Transform* parent, Vector2 position, Vector2 size) {
    RectTransform* r = GameObject::Create(name, parent)->AddComponent<RectTransform>();
    r->SetAnchoredPosition(position);
    r->SetSizeDelta(size);
    return r;
  }
  RectTransform* Element(const std::string& name, Vector2 position, Vector2 size) {
    return Element(name, canvasObject->transform(), position, size);
  }
  template <class T>
  T* With(RectTransform* r) {
    return r->gameObject()->AddComponent<T>();
  }

  // The screen point at the centre of the canvas, offset by (dx, dy).
  static Vector2 Centre(float dx = 0, float dy = 0) { return Vector2(640 + dx, 360 + dy); }

  GameObject* canvasObject = nullptr;
  Canvas* canvas = nullptr;
};

}  // namespace hs::test
