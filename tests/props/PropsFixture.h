#pragma once

#include "base/GameNamespace.h"
#include "platform/render/RenderSettings.h"
#include "platform/runtime/Random.h"
#include "tests/support/SceneFixture.h"

namespace hs::game::test {

// A fresh engine for each test; objects are created bare and run by whole engine frames of 0.02 s
// unless a test gives its own.
class PropsFixture : public hs::test::SceneFixture {
 protected:
  static constexpr uint32_t kPropsSeed = 11;

  PropsFixture() : SceneFixture(0.02f) {}
  void SetUp() override {
    SceneFixture::SetUp();
    Random::InitState(kPropsSeed);
  }
  void ResetOutside() override { RenderSettings::Reset(); }
};

}  // namespace hs::game::test
