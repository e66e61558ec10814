/*
 * Builds a canvas with one progress bar and checks the bar's clamp, its hiding and its registry
 * fields. The scene is made afresh for each test, and values arrive either through SetValue or as
 * text through the registry; both ways have to end in the same range of 0 to 100.
 */
#include <gtest/gtest.h>

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Registry.h"
#include "platform/services/character/ProgressBar.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "tests/platform/services/character/CharacterTestSupport.h"

namespace hs::test {
namespace {

class ProgressBarTest : public CharacterTest {
 protected:
  void SetUp() override {
    // The base setup has to come first: it shuts the engine down, which would take away a scene
    // loaded before it.
    CharacterTest::SetUp();
    Load([this](Scene& scene) {
      GameObject* root = scene.CreateGameObject("PlayerHideProgressbar");
      root->AddComponent<Canvas>();
      GameObject* barObject = scene.CreateGameObject("UI ProgressBar", root->transform());
      barObject->AddComponent<RectTransform>();
      bar_ = ProgressBar::AddTo(barObject, Color::green);
    });
  }
  ProgressBar* bar_ = nullptr;
};

TEST_F(ProgressBarTest, ClampsItsValueAndFillsToIt) {
  const struct { float given, value; } cases[] = {{-5, 0}, {0, 0}, {33.3f, 33.3f}, {100, 100}, {150, 100}};
  for (const auto& c : cases) {
    bar_->SetValue(c.given);
    EXPECT_FLOAT_EQ(bar_->value(), c.value) << c.given;
    // The fill is the clamped value as a fraction: 150 becomes 100 and fills to 1, while 33.3
    // fills to 0.333.
    EXPECT_FLOAT_EQ(bar_->fill()->fillAmount(), c.value / 100) << c.given;
  }
}

TEST_F(ProgressBarTest, HidingSwitchesTheImagesOffButKeepsTheBarFindable) {
  bar_->SetValue(40);
  bar_->Hide();
  EXPECT_FALSE(bar_->isShown());
  EXPECT_FALSE(bar_->fill()->isEnabled());
  EXPECT_FALSE(bar_->background()->isEnabled());
  GameObject* found = GameObject::Find("PlayerHideProgressbar/UI ProgressBar");
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->GetComponent<ProgressBar>(), bar_);
  bar_->Show();
  EXPECT_TRUE(bar_->fill()->isEnabled());
  // The value of 40 set before hiding is still there afterwards, without another SetValue.
  EXPECT_FLOAT_EQ(bar_->fill()->fillAmount(), 0.4f);
}

TEST_F(ProgressBarTest, RegistryFieldsReadAndWriteThroughTheClamp) {
  const TypeInfo* type = Registry::Find("ProgressBar");
  ASSERT_NE(type, nullptr);
  const FieldInfo* value = type->FindField("value");
  const FieldInfo* shown = type->FindField("isShown");
  // Stops the test here if a field or its setter is absent, since both are called below.
  ASSERT_TRUE(value && shown && value->set && shown->set);
  std::string error;
  ASSERT_TRUE(value->set(bar_, Value::Text("250"), &error)) << error;
  // The text is turned into the number 250 and then cut to 100, so the registry can't get round
  // the limit.
  EXPECT_EQ(value->get(bar_).asNumber(), 100);
  ASSERT_TRUE(shown->set(bar_, Value::Text("false"), &error)) << error;
  EXPECT_FALSE(bar_->isShown());
}

}  // namespace
}  // namespace hs::test
