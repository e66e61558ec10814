/*
 * Lays skid marks by hand and by sliding the bike, then checks the stored sections and the mesh
 * drawn from them. A section is a numbered cross-cut of a strip and names the one it continues in
 * lastIndex, with -1 for a strip's start; the mesh gets one quad for a section and its
 * predecessor. The numbers keep growing while the slots are reused as a ring. The mesh is brought
 * up to date by a frame, so a test runs one before reading it.
 */
#include "bike/Skidmarks.h"
#include "bike/WheelSkidmarks.h"
#include "platform/render/MeshFilter.h"
#include "tests/bike/BikeScene.h"

namespace hs::game::test {
namespace {

class SkidmarksTest : public BikeScene {
 protected:
  Skidmarks* marks = nullptr;
  // ASSERT_NE returns from the function it stands in, so this helper has to be void, and a failure
  // ends the helper but not the test that called it.
  void LoadMarks() {
    Load();
    marks = FindObjectOfType<Skidmarks>();
    ASSERT_NE(marks, nullptr);
  }
  const Mesh& mesh() const { return *marks->GetComponent<MeshFilter>()->mesh(); }
};

TEST_F(SkidmarksTest, AStripJoinsEachSectionToTheOneItContinues) {
  LoadMarks();
  const Vector3 up = Vector3::up;
  EXPECT_EQ(marks->AddSkidMark({0, 0, 0}, up, -0.1f, -1), -1) << "a negative intensity lays nothing";
  // The refused mark above used up no number, so this one is still 0.
  const int first = marks->AddSkidMark({0, 0, 0}, up, 3, -1);
  const int second = marks->AddSkidMark({0, 0, 1}, up, 0.5f, first);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  const markSection& a = marks->skidmarks[0];
  const markSection& b = marks->skidmarks[1];
  EXPECT_EQ(a.intensity, 1) << "clamped to 1";
  EXPECT_EQ(a.lastIndex, -1);
  EXPECT_EQ(b.lastIndex, 0);
  EXPECT_FLOAT_EQ(b.pos.y, marks->groundOffset);
  // Across the strip: cross((0,0,1), up) = (-1,0,0) in this frame.
  const float half = marks->markWidth / 2;
  EXPECT_NEAR(b.posl.x, -half, 1e-5f);
  EXPECT_NEAR(b.posr.x, half, 1e-5f);
  EXPECT_NEAR(a.posl.x, -half, 1e-5f) << "the strip's first section takes the second's edges";
  EXPECT_FLOAT_EQ(a.posl.z, b.posl.z) << "so the first quad has no length";
  Frame();
  // Two sections make one quad, because the first continues nothing. Vertices 0 and 1 carry the
  // first section's intensity as alpha, 2 and 3 the second's.
  EXPECT_EQ(mesh().vertexCount(), 4);
  EXPECT_EQ(mesh().triangles(), (std::vector<int>{0, 2, 1, 2, 3, 1}));
  EXPECT_FLOAT_EQ(mesh().colors()[0].a, 1);
  EXPECT_FLOAT_EQ(mesh().colors()[2].a, 0.5f);
}

TEST_F(SkidmarksTest, TheOldestSectionsAreOverwrittenAndNoLongerDrawn) {
  LoadMarks();
  // The last 76 marks wrap round and take slots 0 to 75, so section maxMarks lies in slot 0 and
  // the newest, maxMarks + 75, in slot 75.
  const int total = marks->maxMarks + 76;
  int last = -1;
  for (int i = 0; i < total; ++i)
    last = marks->AddSkidMark({0, 0, 0.1f * static_cast<float>(i)}, Vector3::up, 0.5f, last);
  EXPECT_EQ(last, total - 1);
  EXPECT_EQ(marks->skidmarks[0].lastIndex, marks->maxMarks - 1) << "slot 0 holds the section after the first ring";
  Frame();
  // The ring holds sections total - maxMarks .. total - 1; drawn are those continuing a section
  // numbered above total - maxMarks.
  const int drawn = marks->maxMarks - 2;
  EXPECT_EQ(mesh().vertexCount(), 4 * drawn);
  EXPECT_EQ(static_cast<int>(mesh().triangles().size()), 6 * drawn);
}

TEST_F(SkidmarksTest, ASlidingWheelLaysAStripAndAGrippingOneEndsIt) {
  LoadMarks();
  Run(0.5f);
  WheelSkidmarks* rear = bike->wheels[1].collider->GetComponent<WheelSkidmarks>();
  ASSERT_NE(rear, nullptr) << "every wheel collider gets its mark layer";
  EXPECT_EQ(rear->skidmarks.get(), marks);
  EXPECT_EQ(marks->numMarks, 0);
  for (int i = 0; i < 10; ++i) {
    body->SetVelocity({5, 0, 2});
    Frame();
  }
  const int laid = marks->numMarks;
  EXPECT_GT(laid, 4);
  EXPECT_GE(rear->lastSkidmark, 0);
  body->SetVelocity(Vector3::zero);
  Run(1);
  EXPECT_EQ(rear->lastSkidmark, -1);
  const int before = marks->numMarks;
  RunUntil(
      [&] {
        // The speed is set again before each frame, since tyre friction would otherwise end the
        // slide.
        body->SetVelocity({5, 0, 2});
        return marks->numMarks > before;
      },
      0.5f);
  // Stops here if no mark was laid, as the slot read next would hold no new section.
  ASSERT_GT(marks->numMarks, before);
  EXPECT_EQ(marks->skidmarks[static_cast<size_t>(before)].lastIndex, -1) << "the next slide starts a new strip";
}

}  // namespace
}  // namespace hs::game::test
