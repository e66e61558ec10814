/*
 * Builds a fixed scene that puts many drawing features into one picture: lit shapes, a mirrored
 * mesh, a see-through block, a camera drawing into a texture, an image effect and interface
 * elements. Build sets up the world first, then a map camera, and hands that camera's texture to
 * the interface, which shows it in a corner. Shape and Element are the helpers that place things
 * in the world and on the canvas. Colours and positions are constants, so a missing feature shows
 * up as a wrong patch in a known place.
 */
#include "tests/desktop/DesktopTestScene.h"

#include <memory>
#include <string>

#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshPrimitives.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderTexture.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/VirtualJoystick.h"

namespace hs {
namespace {

// An image effect that multiplies the camera's picture by a colour, through the blit hook.
class TintEffect final : public Component {
  HS_COMPONENT(TintEffect)

 public:
  explicit TintEffect(Color tint) : material_(Material::Create("Tint", "Hidden/Tint")) { material_->SetColor(tint); }
  bool hasRenderImage() const override { return true; }
  void OnRenderImage(RenderTexture* source, RenderTexture* destination) override {
    // The effect has to fill the destination itself; source is the camera's picture before the
    // tint.
    Graphics::Blit(source, destination, material_.get());
  }

 private:
  std::shared_ptr<Material> material_;
};

GameObject* Shape(Scene& scene, const std::string& name, PrimitiveType type, Vector3 position, Vector3 scale,
                  Color color) {
  GameObject* g = scene.CreateGameObject(name);
  g->transform()->SetPosition(position);
  g->transform()->SetLocalScale(scale);
  g->AddComponent<MeshFilter>()->SetMesh(MeshPrimitives::Create(type));
  // One material per shape, so that setting a colour does not repaint the others.
  auto material = Material::Create(name + "Paint");
  material->SetColor(color);
  g->AddComponent<MeshRenderer>()->SetMaterial(material);
  return g;
}

// Both anchors are one point, so the size stays fixed whatever the canvas measures. With the pivot
// on the same point, the offset is the margin: {1, 1} with {-20, -20} puts the top right corner 20
// in from the canvas's top right.
RectTransform* Element(GameObject* parent, const std::string& name, Vector2 anchor, Vector2 offset, Vector2 size) {
  GameObject* g = GameObject::Create(name, parent->transform());
  auto* r = g->AddComponent<RectTransform>();
  r->SetAnchors(anchor, anchor);
  r->SetPivot(anchor);
  r->SetAnchoredPosition(offset);
  r->SetSizeDelta(size);
  return r;
}

void BuildWorld(Scene& scene) {
  GameObject* sun = scene.CreateGameObject("Sun");
  sun->transform()->SetEulerAngles({50, 30, 0});
  sun->AddComponent<Light>()->SetType(LightType::Directional);
  Shape(scene, "Ground", PrimitiveType::Plane, {0, 0, 0}, {6, 1, 6}, {0.2f, 0.6f, 0.2f});
  Shape(scene, "RedCube", PrimitiveType::Cube, {0, 1, 4}, {2, 2, 2}, {0.9f, 0.1f, 0.1f});
  Shape(scene, "BlueSphere", PrimitiveType::Sphere, {-4, 1, 4}, {2, 2, 2}, {0.1f, 0.2f, 0.9f});
  // A negative scale mirrors the mesh: its faces must still show their fronts.
  Shape(scene, "MirroredCube", PrimitiveType::Cube, {4, 1, 4}, {-2, 2, 2}, {0.9f, 0.85f, 0.1f});
  // Half transparent and nearer the camera than the row of shapes at z 4, so there is something
  // behind it to blend with.
  Shape(scene, "Glass", PrimitiveType::Cube, {2, 1, 0}, {1, 2, 1}, {0.2f, 0.9f, 0.9f, 0.5f});
  GameObject* lamp = scene.CreateGameObject("Lamp");
  lamp->transform()->SetPosition({-4, 3, 1});
  auto* point = lamp->AddComponent<Light>();
  point->SetColor({1, 0.6f, 0.2f});
  point->SetIntensity(3);
  // The distance to the sphere's centre is about 3.6 and to the red cube's about 5.4, both within
  // range; the mirrored cube's centre, at about 8.8, is outside.
  point->SetRange(8);
  GameObject* eye = scene.CreateGameObject("Main Camera");
  eye->SetTag("MainCamera");
  eye->transform()->SetPosition({0, 6, -14});
  // Comes after SetPosition, because the direction is worked out from where the camera stands: 6
  // down over 18 forward.
  eye->transform()->LookAt(Vector3(0, 0, 4));
  eye->AddComponent<Camera>();
}

std::shared_ptr<RenderTexture> BuildMapCamera(Scene& scene) {
  auto picture = RenderTexture::Create("MapPicture", 256, 256);
  GameObject* g = scene.CreateGameObject("MapCamera");
  g->transform()->SetPosition({0, 50, 4});
  // Pitched to look straight down from height 50, centred on z 4, where the row of shapes stands.
  g->transform()->SetEulerAngles({90, 0, 0});
  auto* camera = g->AddComponent<Camera>();
  camera->SetOrthographic(true);
  camera->SetOrthographicSize(12);
  camera->SetClearFlags(CameraClearFlags::SolidColor);
  // Not black, so that the tint shows on empty ground as well: multiplied by pure blue, this grey
  // becomes (0, 0, 0.1).
  camera->SetBackgroundColor({0.1f, 0.1f, 0.1f, 1});
  // Sends the picture into the texture instead of the screen; the interface shows the same texture
  // object.
  camera->SetTargetTexture(picture);
  // Only blue survives: the map in the corner shows that both the target and the effect ran.
  g->AddComponent<TintEffect>(Color(0, 0, 1, 1));
  return picture;
}

void BuildInterface(Scene& scene, const std::shared_ptr<RenderTexture>& map) {
  GameObject* canvas = scene.CreateGameObject("Canvas");
  canvas->AddComponent<Canvas>();
  RectTransform* panel = Element(canvas, "Panel", {0, 1}, {20, -20}, {300, 120});
  panel->gameObject()->AddComponent<Image>()->SetColor({1, 0, 1, 1});
  auto* title = Element(canvas, "Title", {0.5f, 1}, {0, -20}, {500, 80})->gameObject()->AddComponent<Text>();
  title->SetText("HOT SLICE");
  title->SetFontSize(52);
  title->SetAlignment(TextAnchor::MiddleCenter);
  RectTransform* buttonRect = Element(canvas, "Button", {0, 0}, {20, 20}, {220, 70});
  auto* face = buttonRect->gameObject()->AddComponent<Image>();
  // The sprite is white so that the colour set on the image decides what is seen.
  face->SetSprite(Sprite::Create("TestButton", Color::white, {220, 70}, SpriteShape::RoundedRectangle));
  face->SetColor({0.95f, 0.55f, 0.1f, 1});
  buttonRect->gameObject()->AddComponent<Button>();
  // A child of the button with the same size, centred on it, so the caption follows wherever the
  // button is placed.
  auto* caption =
      Element(buttonRect->gameObject(), "Caption", {0.5f, 0.5f}, {0, 0}, {220, 70})->gameObject()->AddComponent<Text>();
  caption->SetText("PLAY");
  caption->SetFontSize(26);
  caption->SetColor(Color::black);
  caption->SetAlignment(TextAnchor::MiddleCenter);
  auto* meter = Element(canvas, "Meter", {1, 1}, {-20, -20}, {100, 100})->gameObject()->AddComponent<Image>();
  meter->SetSprite(Sprite::Create("MeterDisk", Color::white, {100, 100}, SpriteShape::Circle));
  // The fill amount counts for this type; at 0.6 the disk is drawn in part, not whole.
  meter->SetType(ImageType::Filled);
  meter->SetFillAmount(0.6f);
  meter->SetColor({0.2f, 0.8f, 1, 1});
  // Starts at x 280, clear of the button, which ends at 20 + 220 = 240.
  RectTransform* stick = Element(canvas, "Stick", {0, 0}, {280, 20}, {140, 140});
  auto* pad = stick->gameObject()->AddComponent<Image>();
  pad->SetSprite(Sprite::Create("TestStick", Color::white, {140, 140}, SpriteShape::Circle));
  pad->SetColor({1, 1, 1, 0.35f});
  stick->gameObject()->AddComponent<VirtualJoystick>();
  auto* picture = Element(canvas, "Map", {1, 0}, {-20, 20}, {240, 240})->gameObject()->AddComponent<RawImage>();
  picture->SetTexture(map);
}

}  // namespace

void DesktopTestScene::Build(Scene& scene) {
  BuildWorld(scene);
  // The argument is evaluated before the call, so the map texture exists before the interface asks
  // for it.
  BuildInterface(scene, BuildMapCamera(scene));
}

}  // namespace hs
