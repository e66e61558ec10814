// Cameras: screen, viewport and world points round trip and agree with the matrices the
// backend uses; the main camera; frustum corners; chained image effects; registry names.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderTexture.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Registry.h"

namespace hs {
namespace {

// Takes the tolerance per axis, not on the distance between the points, and uses EXPECT so that
// one bad point reports all its wrong axes. `what` names the case, since callers run this inside
// loops.
void ExpectNear(Vector3 a, Vector3 b, float tol, const std::string& what) {
  EXPECT_NEAR(a.x, b.x, tol) << what;
  EXPECT_NEAR(a.y, b.y, tol) << what;
  EXPECT_NEAR(a.z, b.z, tol) << what;
}

class CameraTest : public ::testing::Test {
 protected:
  // The screen size, the temporary targets and the engine's objects outlive a single test. The
  // round-trip test sets 1920x1080 while others count on 1280x720 without setting it, so a missing
  // reset would make results depend on test order.
  void TearDown() override {
    Engine::Shutdown();
    Input::Reset();
    RenderTexture::ReleaseAllTemporary();
  }
  // `euler` is in degrees. The object stays with the engine: callers hold a plain pointer and
  // don't delete it.
  static Camera* MakeCamera(const std::string& name, Vector3 position, Vector3 euler) {
    GameObject* g = GameObject::Create(name);
    g->transform()->SetPosition(position);
    g->transform()->SetEulerAngles(euler);
    return g->AddComponent<Camera>();
  }
};

TEST_F(CameraTest, ScreenPointsOfAForwardLookingCamera) {
  Camera* cam = MakeCamera("Cam", Vector3::zero, Vector3::zero);
  // At 90 degrees the view's half height equals the distance, so a point 10 up at depth 10 lies
  // exactly on the top edge.
  cam->SetFieldOfView(90);
  // Half the view's width at depth 10: the half height of 10 times the aspect, about 17.78.
  const float right = 10 * 1280.f / 720.f;
  const struct {
    Vector3 world, screen;
  } cases[] = {
      {{0, 0, 10}, {640, 360, 10}},    {{0, 10, 10}, {640, 720, 10}}, {{right, 0, 10}, {1280, 360, 10}},
      {{-right, -10, 10}, {0, 0, 10}}, {{0, 5, 5}, {640, 720, 5}},
  };
  // Screen points start at the bottom left, and their z is the distance along the view in world
  // units, not a 0 to 1 depth. That is why (0, 5, 5) reaches the same top edge as (0, 10, 10) but
  // reports 5.
  for (const auto& c : cases) ExpectNear(cam->WorldToScreenPoint(c.world), c.screen, 1e-2f, c.world.ToString());
}

TEST_F(CameraTest, PointsRoundTripAndMatchTheBackendMatrices) {
  Input::SetScreenSize({1920, 1080});
  struct Setup {
    Vector3 position, euler;
    bool ortho;
  };
  // The second camera looks straight down, where an up direction taken from world up would
  // collapse; the third adds roll, and the last has no perspective divide.
  const Setup setups[] = {{{0, 0, 0}, {0, 0, 0}, false},
                          {{100, 190, -40}, {90, 30, 0}, false},
                          {{-5, 2, 8}, {20, 200, 10}, false},
                          {{3, 4, 5}, {45, 45, 0}, true}};
  const Vector3 points[] = {{0, 0, 20}, {100, 2, -40}, {7, -3, 30}, {-40, 10, 12}};
  for (const auto& s : setups) {
    Camera* cam = MakeCamera("Cam", s.position, s.euler);
    cam->SetOrthographic(s.ortho);
    cam->SetOrthographicSize(20);
    // Points are column vectors, so the view matrix on the right acts first. Swapping the factors
    // would break the comparison below.
    const Matrix4x4 viewProjection = cam->projectionMatrix() * cam->worldToCameraMatrix();
    for (const Vector3& p : points) {
      const Vector3 screen = cam->WorldToScreenPoint(p);
      const std::string what = s.euler.ToString() + " " + p.ToString();
      // Checked ahead of the depth test on purpose of coverage: points behind the camera must
      // round trip too, such as (100, 2, -40) in the first setup, whose screen z is -40.
      ExpectNear(cam->ScreenToWorldPoint(screen), p, 1e-2f, what);
      if (screen.z <= 0) continue;  // behind the camera the divide flips; nothing is drawn there
      const Vector4 clip = viewProjection * Vector4(p.x, p.y, p.z, 1);
      const Vector3 viewport = cam->WorldToViewportPoint(p);
      // After the divide x and y run from -1 to 1, so (v + 1) / 2 brings them to the viewport's 0
      // to 1. Depth is left out because viewport z is a distance, while clip z is not.
      EXPECT_NEAR((clip.x / clip.w + 1) / 2, viewport.x, 1e-3f) << what;
      EXPECT_NEAR((clip.y / clip.w + 1) / 2, viewport.y, 1e-3f) << what;
    }
    Object::Destroy(cam->gameObject());
  }
}

TEST_F(CameraTest, ADownwardCameraTurnedWithThePlayerShowsTheHeadingAtTheTop) {
  // The minimap: straight down from 190 above the player, turned by the player's heading of 30.
  Camera* cam = MakeCamera("Minimap", {100, 190, -40}, {90, 30, 0});
  const Vector3 player(100, 2, -40);
  // Headings turn clockwise from +Z, so sine goes with X and cosine with Z. For 30 degrees the
  // point ahead is offset by about (10, 0, 17.3) and the one to the right by (17.3, 0, -10).
  const float h = 30 * 3.14159265f / 180;
  const Vector3 ahead = player + Vector3(std::sin(h), 0, std::cos(h)) * 20;
  const Vector3 toRight = player + Vector3(std::cos(h), 0, -std::sin(h)) * 20;
  // The player stands at height 2 below a camera at 190, hence a depth of 188.
  ExpectNear(cam->WorldToViewportPoint(player), Vector3(0.5f, 0.5f, 188), 1e-3f, "below");
  const Vector3 a = cam->WorldToViewportPoint(ahead);
  // One coordinate must stay centred while the other only has to grow: this pins the map's
  // rotation without depending on the field of view.
  EXPECT_NEAR(a.x, 0.5f, 1e-3f);
  EXPECT_GT(a.y, 0.5f);
  const Vector3 r = cam->WorldToViewportPoint(toRight);
  EXPECT_GT(r.x, 0.5f);
  EXPECT_NEAR(r.y, 0.5f, 1e-3f);
}

TEST_F(CameraTest, ATargetTextureSetsThePixelSize) {
  Camera* cam = MakeCamera("Minimap", Vector3::zero, Vector3::zero);
  cam->SetTargetTexture(RenderTexture::Create("MapTarget", 256, 128));
  // The rect is in fractions of the target: x = 0.5 * 256 = 128, width 128 and height 128. The
  // aspect therefore comes from this square part, not from the 2:1 texture.
  cam->SetRect(Rect(0.5f, 0, 0.5f, 1));
  EXPECT_EQ(cam->pixelRect(), Rect(128, 0, 128, 128));
  EXPECT_FLOAT_EQ(cam->aspect(), 1);
  // Screen points include the rect's offset: the middle of the right half is 128 + 128 / 2 = 192.
  EXPECT_NEAR(cam->WorldToScreenPoint({0, 0, 5}).x, 192, 1e-3f);
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
  Camera* other = MakeCamera("Other", Vector3::zero, Vector3::zero);
  Camera* off = MakeCamera("Off", Vector3::zero, Vector3::zero);
  off->gameObject()->SetTag("MainCamera");
  off->SetEnabled(false);
  // Neither camera qualifies yet: one is enabled but untagged, the other tagged but disabled.
  EXPECT_EQ(Camera::main(), nullptr);
  Camera* bike = MakeCamera("BikeCamera", Vector3::zero, Vector3::zero);
  bike->gameObject()->SetTag("MainCamera");
  EXPECT_EQ(Camera::main(), bike);
  // The component's own enabled flag is untouched here; an inactive object is enough to take its
  // camera out of the running.
  bike->gameObject()->SetActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
  bike->gameObject()->SetActive(true);
  other->SetDepth(5);
  bike->SetDepth(-1);
  // The order follows rising depth, not creation: `bike` at -1 precedes the older `other` at 5.
  // The disabled `off` is not listed.
  EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{bike, other}));
}

TEST_F(CameraTest, FrustumCornersGoBottomLeftTopLeftTopRightBottomRight) {
  Camera* cam = MakeCamera("Cam", Vector3::zero, Vector3::zero);
  cam->SetFieldOfView(90);
  const float w = 1280.f / 720.f;
  // The camera sits unrotated at the origin, so this test can't tell camera space from world
  // space. With 90 degrees the half height at distance 100 is 100, and the half width about 177.8.
  const auto c = cam->CalculateFrustumCorners(Rect(0, 0, 1, 1), 100);
  ExpectNear(c[0], {-100 * w, -100, 100}, 1e-2f, "bottom left");
  ExpectNear(c[1], {-100 * w, 100, 100}, 1e-2f, "top left");
  ExpectNear(c[2], {100 * w, 100, 100}, 1e-2f, "top right");
  ExpectNear(c[3], {100 * w, -100, 100}, 1e-2f, "bottom right");
}

TEST_F(CameraTest, CopyFromTakesTheSettingsNotThePlacement) {
  Camera* a = MakeCamera("A", {1, 2, 3}, Vector3::zero);
  a->SetFieldOfView(75);
  a->SetClearFlags(CameraClearFlags::Nothing);
  a->SetCullingMask(1u << 12);
  a->SetDepthTextureMode(kDepthTextureDepth);
  Camera* b = MakeCamera("B", Vector3::zero, Vector3::zero);
  b->CopyFrom(*a);
  EXPECT_EQ(b->fieldOfView(), 75);
  EXPECT_EQ(b->clearFlags(), CameraClearFlags::Nothing);
  EXPECT_EQ(b->cullingMask(), 1u << 12);
  EXPECT_EQ(b->depthTextureMode(), kDepthTextureDepth);
  EXPECT_EQ(b->transform()->position(), Vector3::zero);
}

// Records the targets it was handed.
class Effect : public Component {
  HS_COMPONENT(Effect)

 public:
  // Borrowed from the test and must be set before any effect runs, as OnRenderImage doesn't check
  // for null. The vector is a local that dies before TearDown, so no effect may run after the test
  // body.
  std::vector<std::pair<RenderTexture*, RenderTexture*>>* calls = nullptr;
  bool hasRenderImage() const override { return true; }
  void OnRenderImage(RenderTexture* src, RenderTexture* dst) override { calls->emplace_back(src, dst); }
};

TEST_F(CameraTest, ImageEffectsChainThroughTemporaryTargets) {
  Camera* cam = MakeCamera("Cam", Vector3::zero, Vector3::zero);
  std::vector<std::pair<RenderTexture*, RenderTexture*>> calls;
  for (int i = 0; i < 3; ++i) cam->gameObject()->AddComponent<Effect>()->calls = &calls;
  // Switching off the middle one means the first effect's output has to skip it and reach the
  // third.
  cam->gameObject()->GetComponents<Effect>()[1]->SetEnabled(false);
  auto src = RenderTexture::Create("Src", 64, 64);
  auto dst = RenderTexture::Create("Dst", 64, 64);

  EXPECT_EQ(cam->RunImageEffects(src.get(), dst.get()), 2);
  // An ASSERT, because the lines below index both entries.
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].first, src.get());
  EXPECT_EQ(calls[0].second, calls[1].first);
  EXPECT_NE(calls[0].second, dst.get());
  // Reads the intermediate target after the chain has finished, so it has to outlive
  // RunImageEffects; TeardDown's ReleaseAllTemporary comes later.
  EXPECT_TRUE(calls[0].second->isTemporary());
  EXPECT_EQ(calls[1].second, dst.get());
}

TEST_F(CameraTest, ScenarioFieldsAreRegisteredUnderTheirNames) {
  Light* lamp = GameObject::Create("Lamp")->AddComponent<Light>();
  const TypeInfo* light = Registry::Find("Light");
  ASSERT_NE(light, nullptr);
  std::string err;
  // The text "300" has to be converted to the field's number type. `err` receives the reason if
  // that fails.
  ASSERT_TRUE(light->FindField("intensity")->set(lamp, Value::Text("300"), &err)) << err;
  EXPECT_EQ(lamp->intensity(), 300);
  light->FindField("intensity")->set(lamp, Value::Number(-2), &err);
  EXPECT_EQ(light->FindField("intensity")->get(lamp).ToString(), "0") << "negative intensities clamp";
  for (const char* f : {"color", "enabled", "range", "spotAngle"}) EXPECT_NE(light->FindField(f), nullptr) << f;
  const TypeInfo* camera = Registry::Find("Camera");
  ASSERT_NE(camera, nullptr);
  for (const char* f : {"fieldOfView", "enabled", "depth", "cullingMask"})
    EXPECT_NE(camera->FindField(f), nullptr) << f;
  const TypeInfo* settings = Registry::Find("RenderSettings");
  ASSERT_NE(settings, nullptr);
  RenderSettings::ambientIntensity = 0.25f;
  // The setting is static, so there is no instance to pass and the getter must not touch its
  // argument.
  EXPECT_EQ(settings->FindField("ambientIntensity")->get(nullptr).ToString(), "0.25");
  // Puts the static value back for later tests. The ASSERTs above can only leave the test before
  // it was changed.
  RenderSettings::Reset();
}

}  // namespace
}  // namespace hs
