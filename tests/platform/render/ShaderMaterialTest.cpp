// Shader parameter ids and globals, materials' own parameters, the temporary target pool and
// the recorded full-screen draws.
#include <gtest/gtest.h>

#include "platform/render/Graphics.h"
#include "platform/render/Material.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Shader.h"
#include "platform/render/Texture.h"
#include "platform/runtime/Log.h"

namespace hs {
namespace {

// Checks static shader state, materials, pooled render targets and recorded blits by setting
// values and reading them back, or by searching the log text for a refusal. Shader globals, the
// temporary pool, the pending blits and the log are shared by the whole process, so the fixture
// clears globals and log before a test and empties the globals, blits and pool after it. Echo is
// off while a test runs because several tests cause log messages on purpose.
class ShaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Shader::ClearGlobals();
    Log::Clear();
    Log::SetEcho(false);
  }
  void TearDown() override {
    Shader::ClearGlobals();
    // The returned blits are dropped here, so that a test which expects an empty or exact list is
    // not handed those of an earlier one.
    Graphics::TakeCommands();
    RenderTexture::ReleaseAllTemporary();
    Log::SetEcho(true);
  }
};

TEST_F(ShaderTest, PropertyIdsAreStableAndDistinct) {
  const int br = Shader::PropertyToID("_Br");
  const int bm = Shader::PropertyToID("_Bm");
  EXPECT_NE(br, bm);
  EXPECT_EQ(Shader::PropertyToID("_Br"), br);
  EXPECT_EQ(Shader::PropertyName(br), "_Br");
  // A negative id has no name; the lookup answers with an empty string instead of failing.
  EXPECT_EQ(Shader::PropertyName(-3), "");
  Shader::ClearGlobals();
  EXPECT_EQ(Shader::PropertyToID("_Br"), br) << "ids survive a clear of the values";
}

TEST_F(ShaderTest, GlobalsAreSetByIdOrNameAndReadByName) {
  auto stars = Texture::Create("Stars", 64, 64, TexturePattern::Stars);
  Matrix4x4 m = Matrix4x4::identity;
  // Row 0, column 3 is flat index 0 * 4 + 3 = 3, which is where the row-by-row list below must
  // show the 7. Stored by columns it would turn up at index 12.
  m(0, 3) = 7;
  // This one is set by id and the rest by name, yet all are read back by name, so both routes must
  // reach the same stored value.
  Shader::SetGlobalFloat(Shader::PropertyToID("_SunDiskSize"), 3);
  Shader::SetGlobalVector("_Br", Vector4(1, 2, 3, 0));
  Shader::SetGlobalColor("_MieColor", Color(0.5f, 0.25f, 1, 1));
  Shader::SetGlobalMatrix("_SunMatrix", m);
  Shader::SetGlobalTexture("_StarfieldTexture", stars);

  EXPECT_EQ(Shader::GetGlobalFloat("_SunDiskSize"), 3);
  EXPECT_EQ(Shader::GetGlobalVector("_Br"), Vector4(1, 2, 3, 0));
  EXPECT_EQ(Shader::GetGlobalColor("_MieColor"), Color(0.5f, 0.25f, 1, 1));
  EXPECT_EQ(Shader::GetGlobalMatrix("_SunMatrix"), m);
  EXPECT_EQ(Shader::GetGlobalTexture("_StarfieldTexture"), stars);

  // The scenario `shader NAME` view of each kind.
  EXPECT_EQ(Shader::GlobalValue("_SunDiskSize").ToString(), "3");
  // The vector's zero fourth component is left out of the text, while the colour below keeps its
  // alpha of 1.
  EXPECT_EQ(Shader::GlobalValue("_Br").ToString(), "1,2,3");
  EXPECT_EQ(Shader::GlobalValue("_MieColor").ToString(), "0.5,0.25,1,1");
  EXPECT_EQ(Shader::GlobalValue("_StarfieldTexture").ToString(), "Stars");
  EXPECT_EQ(Shader::GlobalValue("_SunMatrix").items().size(), 16u);
  EXPECT_EQ(Shader::GlobalValue("_SunMatrix").items()[3].asNumber(), 7) << "row by row";
  EXPECT_TRUE(Shader::GlobalValue("_NeverSet").isNull());
}

TEST_F(ShaderTest, ReadingAnotherKindOrAnUnsetGlobalGivesTheZeroValue) {
  Shader::SetGlobalFloat("_Kr", 2);
  // The global holds a float, and reading it as a colour does not convert the 2; the caller gets
  // the colour default.
  EXPECT_EQ(Shader::GetGlobalColor("_Kr"), Color::clear);
  EXPECT_EQ(Shader::GetGlobalVector("_Kr"), Vector4());
  EXPECT_EQ(Shader::GetGlobalFloat("_Unset"), 0);
  // The default for a matrix is identity, not sixteen zeros.
  EXPECT_EQ(Shader::GetGlobalMatrix("_Unset"), Matrix4x4::identity);
  EXPECT_EQ(Shader::GetGlobalTexture("_Unset"), nullptr);
  EXPECT_EQ(Shader::FindGlobal(Shader::PropertyToID("_Unset")), nullptr);
}

TEST_F(ShaderTest, AnIdNeverIssuedIsReportedAndIgnored) {
  const uint64_t before = Shader::globalsVersion();
  // 1 << 20 is 1048576, an id that PropertyToID has not handed out. The unchanged version shows
  // that the refused write did not count as a change.
  Shader::SetGlobalFloat(1 << 20, 1);
  EXPECT_EQ(Shader::globalsVersion(), before);
  EXPECT_NE(Log::Joined().find("PropertyToID"), std::string::npos);
}

TEST_F(ShaderTest, FindGivesOneRecordPerName) {
  // Callers may compare shaders by pointer, because the same name leads to the same record. An
  // empty name gives null instead of a record.
  Shader* sky = Shader::Find("[Sky]/PixelSky");
  ASSERT_NE(sky, nullptr);
  EXPECT_EQ(sky->name(), "[Sky]/PixelSky");
  EXPECT_EQ(Shader::Find("[Sky]/PixelSky"), sky);
  EXPECT_NE(Shader::Find("[Sky]/VertexSky"), sky);
  EXPECT_EQ(Shader::Find(""), nullptr);
}

TEST_F(ShaderTest, MaterialsKeepTheirOwnParametersAndCopiesAreIndependent) {
  auto paint = Material::Create("Paint3");
  // No shader name was passed to Create, so the material falls back to the Standard shader.
  EXPECT_EQ(paint->shader(), Shader::Find("Standard"));
  EXPECT_EQ(paint->color(), Color::white) << "unset colour reads white";
  paint->SetColor(Color::red);
  paint->SetFloat("_Glossiness", 0.8f);
  EXPECT_EQ(paint->GetColor("_Color"), Color::red);
  EXPECT_TRUE(paint->HasProperty("_Glossiness"));
  // HasProperty reports what has been set on this material, so a parameter nobody set is absent
  // even on the Standard shader.
  EXPECT_FALSE(paint->HasProperty("_Metallic"));

  Material copy(*paint);
  copy.SetColor(Color::blue);
  EXPECT_EQ(paint->color(), Color::red);
  EXPECT_EQ(copy.GetFloat("_Glossiness"), 0.8f);

  const uint64_t v = paint->version();
  paint->CopyPropertiesFrom(copy);
  EXPECT_EQ(paint->color(), Color::blue);
  // Copying parameters in bulk must raise the version just as a change should, or code that
  // compares versions would keep using old values.
  EXPECT_GT(paint->version(), v);
}

TEST_F(ShaderTest, TemporaryTargetsAreReusedOnlyAfterRelease) {
  auto a = RenderTexture::GetTemporary(1280, 720);
  auto b = RenderTexture::GetTemporary(1280, 720);
  EXPECT_NE(a, b);
  RenderTexture::ReleaseTemporary(a.get());
  // The released target goes out again as the same object, while b, still in use, is not a
  // candidate.
  EXPECT_EQ(RenderTexture::GetTemporary(1280, 720), a);
  EXPECT_NE(RenderTexture::GetTemporary(640, 360), a) << "another size is another target";
  // The three are a, b and the 640 by 360 target. Handing a out again does not count it twice.
  EXPECT_EQ(RenderTexture::temporaryCount(), 3);
  auto own = RenderTexture::Create("Minimap", 256, 256);
  RenderTexture::ReleaseTemporary(own.get());
  EXPECT_NE(Log::Joined().find("not a temporary"), std::string::npos);
}

TEST_F(ShaderTest, BlitsAreRecordedInOrderAndKeepTheirResourcesAlive) {
  auto fog = Material::Create("Fog", "Hidden/Fog");
  auto dst = RenderTexture::Create("Frame", 64, 64);
  {
    // src ends with this block and the pool is emptied afterwards, so the recorded commands must
    // hold their own shared ownership for the target to survive until they are taken.
    auto src = RenderTexture::GetTemporary(64, 64);
    Graphics::Blit(nullptr, src.get(), fog.get(), 0);
    Graphics::Blit(src.get(), dst.get(), nullptr);
  }
  RenderTexture::ReleaseAllTemporary();
  const auto commands = Graphics::TakeCommands();
  ASSERT_EQ(commands.size(), 2u);
  EXPECT_EQ(commands[0].source, nullptr);
  EXPECT_EQ(commands[0].material, fog);
  EXPECT_EQ(commands[0].pass, 0);
  EXPECT_EQ(commands[1].source, commands[0].destination) << "the temporary outlives the pool";
  EXPECT_EQ(commands[1].destination, dst);
  // Taking the commands also empties the pending list.
  EXPECT_TRUE(Graphics::pendingCommands().empty());
}

TEST_F(ShaderTest, BlitOfAResourceWithoutASharedOwnerIsRefused) {
  // An object on the stack has no shared pointer that a command could hold, so a recorded blit
  // could outlive it. The call therefore logs and records nothing.
  RenderTexture stack("Stack", 8, 8);
  Graphics::Blit(&stack, nullptr);
  EXPECT_TRUE(Graphics::pendingCommands().empty());
  EXPECT_NE(Log::Joined().find("no shared owner"), std::string::npos);
}

TEST_F(ShaderTest, PendingBlitsStayBoundedWhenNothingRenders) {
  auto dst = RenderTexture::Create("Frame", 8, 8);
  // Five blits more than the limit are issued. The check covers the bound alone and leaves open
  // which blits are dropped.
  for (size_t i = 0; i < Graphics::kMaxPendingCommands + 5; ++i) Graphics::Blit(nullptr, dst.get());
  EXPECT_LE(Graphics::pendingCommands().size(), Graphics::kMaxPendingCommands);
}

}  // namespace
}  // namespace hs
