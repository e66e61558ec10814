// Animator parameters by type, triggers, the registry view scenarios use, and the IK pass.
#include "platform/anim/Animator.h"

#include <gtest/gtest.h>

#include "platform/anim/AnimatorIKHandler.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"

namespace hs {
namespace {

// Exercises an Animator through its parameters, its registry entry and the IK pass that runs
// inside Engine::Frame. The fixture builds one Animator on a fresh object for each test, and tests
// that need more add handler components to that same object. HandPinner is such a handler: the
// pass calls it, and it writes its hand target back into the Animator, where the test reads it.
// Log lines are evidence too, so the log is emptied before anything is created.
class AnimatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::Clear();
    Log::SetEcho(false);
    animator = GameObject::Create("Rider")->AddComponent<Animator>();
  }
  void TearDown() override {
    Engine::Shutdown();
    Log::SetEcho(true);
  }
  Animator* animator = nullptr;
};

TEST_F(AnimatorTest, ParametersKeepTheTypeTheyWereFirstSetWith) {
  animator->SetBool("Walk", true);
  animator->SetFloat("Forward", 3.5f);
  animator->SetInteger("Gear", 4);
  EXPECT_TRUE(animator->GetBool("Walk"));
  EXPECT_EQ(animator->GetFloat("Forward"), 3.5f);
  EXPECT_EQ(animator->GetInteger("Gear"), 4);

  animator->SetFloat("Walk", 1);  // a bool: ignored, said once
  animator->SetFloat("Walk", 2);
  EXPECT_TRUE(animator->GetBool("Walk"));
  EXPECT_EQ(animator->GetFloat("Walk"), 0) << "read as another type";
  // Two mismatched writes and one mismatched read have happened by now, yet just one line is
  // logged. The missing names are read after this count, so they play no part in it.
  EXPECT_EQ(Log::Lines().size(), 1u);
  EXPECT_NE(Log::Joined().find("\"Walk\" is a bool"), std::string::npos);

  EXPECT_FALSE(animator->GetBool("Missing"));
  EXPECT_EQ(animator->GetInteger("Missing"), 0);
  EXPECT_FALSE(animator->HasParameter("Missing"));
}

TEST_F(AnimatorTest, ATriggerStaysSetUntilReset) {
  animator->AddParameter("Run", AnimatorParameterType::Trigger);
  EXPECT_FALSE(animator->GetTrigger("Run"));
  animator->SetTrigger("Run");
  // A whole frame passes between setting and reading, which shows that a frame does not use the
  // trigger up.
  Engine::Frame(0.02f);
  EXPECT_TRUE(animator->GetTrigger("Run"));
  animator->ResetTrigger("Run");
  EXPECT_FALSE(animator->GetTrigger("Run"));
}

TEST_F(AnimatorTest, ScenariosReadParametersThroughOperations) {
  animator->SetBool("PizzaActive", true);
  animator->Play("Receive");
  const TypeInfo* info = Registry::Find("Animator");
  ASSERT_NE(info, nullptr);
  Value result;
  std::string err;
  ASSERT_TRUE(info->FindOp("GetBool")->call(animator, {Value::Text("PizzaActive")}, &result, &err)) << err;
  EXPECT_EQ(result.ToString(), "true");
  // The number arrives as text and is converted, so "54" reads back as 54. Null is passed for the
  // result because nothing is read from it.
  ASSERT_TRUE(info->FindOp("SetFloat")->call(animator, {Value::Text("speed"), Value::Text("54")}, nullptr, &err))
      << err;
  EXPECT_EQ(animator->GetFloat("speed"), 54);
  EXPECT_EQ(info->FindField("currentState")->get(animator).ToString(), "Receive");
  EXPECT_NE(info->FindField("speed"), nullptr);
  EXPECT_NE(info->FindField("enabled"), nullptr);
}

// Pins a hand each IK pass.
class HandPinner : public Component, public AnimatorIKHandler {
  HS_COMPONENT(HandPinner)

 public:
  int passes = 0;
  // The layer goes into z, so the stored position also tells which layer the pass was run for. The
  // weight of 2 is out of range on purpose, to be read back as 1.
  void OnAnimatorIK(int layer) override {
    ++passes;
    auto* a = GetComponent<Animator>();
    a->SetIKPositionWeight(AvatarIKGoal::RightHand, 2);
    a->SetIKPosition(AvatarIKGoal::RightHand, Vector3(0, 1, static_cast<float>(layer)));
  }
};

TEST_F(AnimatorTest, TheIKPassRunsEachFrameWhileTheAnimatorIsEnabled) {
  auto* pinner = animator->gameObject()->AddComponent<HandPinner>();
  Engine::Frame(0.02f);
  Engine::Frame(0.02f);
  EXPECT_EQ(pinner->passes, 2);
  EXPECT_EQ(animator->GetIKPosition(AvatarIKGoal::RightHand), Vector3(0, 1, 0));
  EXPECT_EQ(animator->GetIKPositionWeight(AvatarIKGoal::RightHand), 1) << "weights are clamped";
  // Both switches count: first the Animator is off with the handler on, then the reverse. The
  // count stays at 2 each time.
  animator->SetEnabled(false);
  Engine::Frame(0.02f);
  EXPECT_EQ(pinner->passes, 2);
  animator->SetEnabled(true);
  pinner->SetEnabled(false);
  Engine::Frame(0.02f);
  EXPECT_EQ(pinner->passes, 2);
}

TEST_F(AnimatorTest, HandlersAddedOrRemovedAfterTheFirstPassAreSeenFromTheNextFrame) {
  // This frame runs with no handler on the object, so a handler list kept from the first pass
  // would miss the ones added below.
  Engine::Frame(0.02f);
  auto* first = animator->gameObject()->AddComponent<HandPinner>();
  Engine::Frame(0.02f);
  EXPECT_EQ(first->passes, 1) << "a handler added after the first pass";
  auto* second = animator->gameObject()->AddComponent<HandPinner>();
  // From here on only the second handler is read, since the first may be gone after a frame. Two
  // passes in two frames mean the second was called from the very next frame.
  Object::Destroy(first);
  Engine::Frame(0.02f);
  Engine::Frame(0.02f);
  EXPECT_EQ(second->passes, 2);
}

}  // namespace
}  // namespace hs
