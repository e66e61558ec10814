/*
 * Runs the fog image effect on a camera and reads back the draw commands it queued.
 * Graphics::TakeCommands returns the queue and empties it, so each check sees just the passes
 * queued since the last call. Besides the passes, the tests look at what the effect leaves
 * elsewhere: the camera's depth mode, a global shader texture and a second camera for excluded
 * layers. The corner matrix is computed directly, without running the effect.
 */
#include "platform/render/Camera.h"
#include "sky/SkyFogScattering.h"
#include "tests/sky/SkyFixture.h"

namespace hs::game::test {
namespace {

class SkyFogScatteringTest : public SkyFixture {
 protected:
  void SetUp() override {
    SkyFixture::SetUp();
    GameObject* view = GameObject::Create("View");
    camera = view->AddComponent<Camera>();
    // The exclusion camera is expected one above this, at depth 4.
    camera->SetDepth(3);
    fog = view->AddComponent<SkyFogScattering>();
    fog->fogBaseMaterial = Material::Create("FogBase", "[Sky]/Fog Base");
    fog->fogScatteringMaterial = Material::Create("FogScattering", "[Sky]/Fog Scattering");
    source = RenderTexture::Create("Source", 64, 32);
  }
  // The effect gets a raw pointer; the fixture's shared pointer keeps the source texture alive
  // while the queued commands are examined.
  int Run() { return camera->RunImageEffects(source.get(), nullptr); }

  Camera* camera = nullptr;
  SkyFogScattering* fog = nullptr;
  std::shared_ptr<RenderTexture> source;
};

TEST_F(SkyFogScatteringTest, WithoutEitherMaterialThePictureGoesThroughUnchangedAndDepthIsStillAskedFor) {
  for (bool base : {false, true}) {
    Graphics::TakeCommands();
    // Starting from another mode bit shows that the effect adds the depth bit and keeps what the
    // camera already asked for.
    camera->SetDepthTextureMode(kDepthTextureDepthNormals);
    (base ? fog->fogBaseMaterial : fog->fogScatteringMaterial) = nullptr;
    Run();
    const auto commands = Graphics::TakeCommands();
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].source.get(), source.get());
    // No material means a plain copy of the source, which is how the picture stays unchanged.
    EXPECT_EQ(commands[0].material, nullptr);
    EXPECT_EQ(camera->depthTextureMode(), kDepthTextureDepthNormals | kDepthTextureDepth);
  }
}

TEST_F(SkyFogScatteringTest, TheScatteringTextureIsAnExtraPassOnlyForTransparentSurfaces) {
  Run();
  auto commands = Graphics::TakeCommands();
  ASSERT_EQ(commands.size(), 2u);
  // The first pass has no source picture: it draws the base material into a texture, which is then
  // published under the global name. The second pass puts the fog on the picture.
  EXPECT_EQ(commands[0].source, nullptr);
  EXPECT_EQ(commands[0].material, fog->fogBaseMaterial);
  EXPECT_EQ(Shader::GetGlobalTexture("_ScatteringTexture"), commands[0].destination);
  EXPECT_EQ(commands[1].material, fog->fogScatteringMaterial);
  EXPECT_EQ(RenderTexture::temporaryCount() > 0, true);
  // Without this the texture published by the first run could still be set, and the null check
  // below would not speak for the second run.
  Shader::ClearGlobals();
  fog->applyToTransparent = false;
  Run();
  commands = Graphics::TakeCommands();
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(commands[0].material, fog->fogScatteringMaterial);
  EXPECT_EQ(Shader::GetGlobalTexture("_ScatteringTexture"), nullptr);
  EXPECT_EQ(GameObject::Find(SkyFogScattering::kExclusionCameraName), nullptr);
}

// Rows bottom-left, bottom-right, top-left, top-right, as world rays to the far plane.
TEST_F(SkyFogScatteringTest, TheCornerMatrixHoldsTheFarPlanesCornersInTheShadersOrder) {
  camera->transform()->SetEulerAngles({0, 90, 0});
  camera->SetFarClipPlane(100);
  const Matrix4x4 m = SkyFogScattering::FrustumCorners(*camera);
  const auto local = camera->CalculateFrustumCorners(Rect(0, 0, 1, 1), 100);
  // The camera lists its corners as bottom-left, top-left, top-right, bottom-right, while the
  // shader's rows go bottom-left, bottom-right, top-left, top-right. Row 1 therefore takes corner
  // 3, and row 2 takes corner 1.
  const int cornerOfRow[4] = {0, 3, 1, 2};
  for (int row = 0; row < 4; ++row) {
    // The corners are in camera space. TransformVector turns them without adding the camera's
    // position, so the rows are rays and not points.
    const Vector3 want = camera->transform()->TransformVector(local[static_cast<size_t>(cornerOfRow[row])]);
    EXPECT_NEAR(m(row, 0), want.x, 1e-3) << row;
    EXPECT_NEAR(m(row, 1), want.y, 1e-3) << row;
    EXPECT_NEAR(m(row, 2), want.z, 1e-3) << row;
    EXPECT_EQ(m(row, 3), 0.f);
  }
  EXPECT_GT(m(0, 0), 99.f);  // turned to face +X, the far plane lies at x = 100
  EXPECT_GT(m(0, 2), 0.f);   // facing +X, the camera's left is +Z
}

TEST_F(SkyFogScatteringTest, ExcludedLayersAreDrawnAgainByOneReusedCameraOnTop) {
  // Made before the effect runs, so the effect has to find this object by its name and take it
  // over.
  GameObject* existing = GameObject::Create(SkyFogScattering::kExclusionCameraName);
  existing->AddComponent<Camera>();
  fog->excludeLayers = 1u << 9;
  fog->clearFlags = CameraClearFlags::Depth;
  camera->SetFieldOfView(40);
  Run();
  // The second run must go on using the same camera with the same settings; its depth stays 4 and
  // does not climb with each run.
  Run();
  Camera* top = existing->GetComponent<Camera>();
  EXPECT_EQ(existing->transform()->parent(), camera->transform());
  EXPECT_EQ(top->cullingMask(), 1u << 9);
  EXPECT_EQ(top->depth(), 4.f);
  EXPECT_EQ(top->fieldOfView(), 40.f);
  EXPECT_EQ(top->clearFlags(), CameraClearFlags::Depth);
  EXPECT_EQ(top->depthTextureMode(), kDepthTextureNone);
}

}  // namespace
}  // namespace hs::game::test
