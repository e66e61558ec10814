/*
 * Checks how a day written as text becomes the sky's curves and gradients. The first two tests
 * pass text to SkyDay::Apply and evaluate the fields it filled in on a sky from the fixture; no
 * frame is played, so the values are the ones Apply wrote. The last test parses single curves
 * without a scene.
 */
#include <string>
#include <vector>

#include "sky/CurveText.h"
#include "sky/SkyDay.h"
#include "tests/sky/SkyFixture.h"

namespace hs::game::test {
namespace {

using SkyDayTest = SkyFixture;

TEST_F(SkyDayTest, TheBuiltInDayAppliesWholeAndLooksLikeItsHours) {
  SkyController* sky = MakeSky();
  // Apply returns one string for each faulty line, so an empty result means the whole text was
  // accepted.
  EXPECT_TRUE(SkyDay::Apply(*sky, SkyDay::BuiltInText(), "day").empty());
  // Stars only at night, a brighter light at noon than at dusk, a darker sky overhead at night.
  EXPECT_EQ(sky->starfieldIntensityCurve.Evaluate(12), 0.f);
  EXPECT_GT(sky->starfieldIntensityCurve.Evaluate(0), 1.f);
  EXPECT_GT(sky->lightIntensityCurve.Evaluate(12), sky->lightIntensityCurve.Evaluate(18));
  // Curves are evaluated in hours but gradients in fractions of the day, so 0 is midnight and 0.5
  // is noon.
  EXPECT_LT(sky->ambientSkyGradientColor.Evaluate(0).g, sky->ambientSkyGradientColor.Evaluate(0.5f).g);
  // Curves never leave the range of their keys between them.
  for (float h = 0; h <= 24; h += 0.05f) EXPECT_GE(sky->starfieldIntensityCurve.Evaluate(h), 0.f) << h;
}

TEST_F(SkyDayTest, EachFaultyLineIsNamedAndTheRestStillApplies) {
  SkyController* sky = MakeSky();
  const std::vector<std::string> errors = SkyDay::Apply(*sky,
                                                        "curve exposureCurve 0:3 24:3\n"
                                                        "value nosuchField 1\n"
                                                        "curve mieCurve 12:1 6:2\n"
                                                        "gradient cloudGradientColor 12:1,2\n"
                                                        "# a comment\n"
                                                        "shine exposure 2\n"
                                                        "curve kmCurve\n"
                                                        "gradient lightGradientColor 0:0,0,0 12:1,1,1\n",
                                                        "t.txt");
  ASSERT_EQ(errors.size(), 5u);
  // Searching backwards from position 0 can only match at the very start, so this tests the prefix
  // and leaves the rest of the message free.
  EXPECT_EQ(errors[0].rfind("t.txt:2: ", 0), 0u) << errors[0];
  EXPECT_EQ(errors[1].rfind("t.txt:3: curve keys must rise", 0), 0u) << errors[1];
  EXPECT_EQ(errors[2].rfind("t.txt:4: ", 0), 0u) << errors[2];
  EXPECT_EQ(errors[3].rfind("t.txt:6: ", 0), 0u) << errors[3];
  EXPECT_EQ(errors[4].rfind("t.txt:7: ", 0), 0u) << errors[4];
  EXPECT_EQ(sky->exposureCurve.Evaluate(5), 3.f);
  // Gradient keys are written in hours: noon is half way through the day.
  EXPECT_NEAR(sky->lightGradientColor.Evaluate(0.5f).r, 1, 1e-5);
  // The keys are black at hour 0 and white at hour 12; 0.25 of the day is hour 6, half way between
  // them, hence 0.5.
  EXPECT_NEAR(sky->lightGradientColor.Evaluate(0.25f).r, 0.5f, 1e-5);
}

TEST(CurveTextTest, CurvesReadBackAsTheirKeysAndHoldTheirValuesBetweenLevelKeys) {
  AnimationCurve c;
  ASSERT_TRUE(CurveText::ParseCurve("0:12 24:12", c, nullptr));
  EXPECT_EQ(CurveText::Format(c), "0:12 24:12");
  EXPECT_EQ(c.Evaluate(17.3f), 12.f);
  ASSERT_TRUE(CurveText::ParseCurve("0:0 6:0 12:1 18:0", c, nullptr));
  // The key at 12 rises to 1. A slope at 6 taken from its neighbours would pull the curve below
  // zero between the two level keys, so exact zeros are demanded here.
  for (float h = 0; h <= 6; h += 0.5f) EXPECT_EQ(c.Evaluate(h), 0.f) << h;
  std::string error;
  EXPECT_FALSE(CurveText::ParseCurve("", c, &error));
  EXPECT_FALSE(CurveText::ParseCurve("3", c, &error));
  EXPECT_NE(error.find("TIME:VALUE"), std::string::npos);
}

}  // namespace
}  // namespace hs::game::test
