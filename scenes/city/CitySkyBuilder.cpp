/*
 * Gives a city its sky, camera fog, street lamps and glowing roof signs. Build sets up the sky
 * controller on the city's sky anchor, adds a fog effect to the view cameras, turns each lamp
 * anchor into a full lamp post, and places the signs on roofs taken from the layout. Shape and
 * Glowing supply the meshes and emissive materials for lamps and signs, and one LampArt is shared
 * by all the posts. The sky, the lamp controllers and the sign objects are returned for later
 * wiring. The anchors, actors and layout must be filled in beforehand.
 */
#include "scenes/city/CitySkyBuilder.h"

#include <memory>
#include <string>

#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshPrimitives.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Texture.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Scene.h"
#include "scenes/city/CityBuild.h"
#include "scenes/city/FlatMaterial.h"
#include "scenes/city/StreetDetail.h"
#include "sky/SkyController.h"
#include "sky/SkyDay.h"
#include "sky/SkyFogScattering.h"
#include "sky/StreetLampGlow.h"
#include "sky/StreetLightController.h"

namespace scenes {
namespace {

// The pole, arm, head, collider and both lights are all placed from this height and the reach
// below, so changing either moves the whole lamp together.
constexpr float kPoleHeight = 6;
constexpr float kArmReach = 1.7f;  // from the pole towards the road
// Used for both lights of a lamp. The glass has its own colour in LampArt, so a new tint has to be
// set in both places.
const hs::Color kLampColor{1, 0.82f, 0.55f, 1};

// Creates a child with a mesh and a material but no collider. Whatever should be solid must add
// its own, as BuildLamp does for the post.
hs::GameObject* Shape(hs::Transform* parent, const std::string& name, const std::shared_ptr<hs::Mesh>& mesh,
                      const std::shared_ptr<hs::Material>& material, hs::Vector3 position, hs::Vector3 scale) {
  hs::GameObject* o = hs::GameObject::Create(name, parent);
  o->transform()->SetLocalPosition(position);
  o->transform()->SetLocalScale(scale);
  o->AddComponent<hs::MeshFilter>()->SetMesh(mesh);
  o->AddComponent<hs::MeshRenderer>()->SetMaterial(material);
  return o;
}

// The emission is the base colour times the strength, with alpha held at 1. The night sign's {1,
// 0.25, 0.35} at 1.4 gives {1.4, 0.35, 0.49}: a strength above 1 can push a channel past full
// brightness.
std::shared_ptr<hs::Material> Glowing(const std::string& name, hs::Color color, float strength) {
  auto material = FlatMaterial::Make(name, color);
  material->SetColor("_EmissionColor", {color.r * strength, color.g * strength, color.b * strength, 1});
  return material;
}

// Each light gets a child object of its own, because StreetLightController is given the spot and
// the point light as separate objects.
hs::Light* LampLight(hs::Transform* lamp, const char* name, hs::LightType type, float range, float intensity) {
  hs::GameObject* o = hs::GameObject::Create(name, lamp);
  // At 6 - 0.35 = 5.65 the light hangs 0.25 below the centre of the head, which is at 5.9, so it
  // does not start inside the head. The lamp's local z axis must point at the road.
  o->transform()->SetLocalPosition({0, kPoleHeight - 0.35f, kArmReach});
  o->transform()->SetLocalEulerAngles({90, 0, 0});  // shining straight down
  auto* light = o->AddComponent<hs::Light>();
  light->SetType(type);
  light->SetColor(kLampColor);
  light->SetRange(range);
  // The angle matters for the spot only; a point light shines in all directions.
  light->SetSpotAngle(120);
  light->SetIntensity(intensity);
  return light;
}

// The shared look of every lamp post, made once per scene build.
struct LampArt {
  std::shared_ptr<hs::Mesh> cylinder = hs::MeshPrimitives::Cylinder(8);
  std::shared_ptr<hs::Mesh> cube = hs::MeshPrimitives::Cube();
  std::shared_ptr<hs::Material> pole = FlatMaterial::Make("LampPole", {0.22f, 0.24f, 0.26f, 1});
  // Every lamp refers to these same two glass materials, so editing one changes all lamps at once.
  // A single lamp changes its look by having the other material put on its head.
  std::shared_ptr<hs::Material> lit = Glowing("LampGlassLit", {1, 0.9f, 0.7f, 1}, 1.2f);
  std::shared_ptr<hs::Material> dark = FlatMaterial::Make("LampGlassDark", {0.55f, 0.55f, 0.5f, 1});
};

// A post on the footpath with its arm over the road; the lamp starts lit, as it was left.
game::StreetLightController* BuildLamp(hs::GameObject* lamp, const LampArt& art) {
  // The lamp object is an existing anchor that already stands in place; everything here is added
  // in its local space, with y = 0 at the foot of the post.
  hs::Transform* t = lamp->transform();
  Shape(t, "Pole", art.cylinder, art.pole, {0, kPoleHeight / 2, 0}, {0.18f, kPoleHeight / 2, 0.18f});
  // The arm is centred at 0.85 and is 1.8 long for a reach of 1.7, so it runs 0.05 past each end
  // and leaves no gap at the pole or the head.
  Shape(t, "Arm", art.cube, art.pole, {0, kPoleHeight, kArmReach / 2}, {0.12f, 0.12f, kArmReach + 0.1f});
  hs::GameObject* head = Shape(t, "Head", art.cube, art.lit, {0, kPoleHeight - 0.1f, kArmReach}, {0.5f, 0.16f, 0.8f});
  // One box stands for the whole post, twice as wide as the pole's 0.18 scale. The arm and the
  // head get no collider.
  auto* post = lamp->AddComponent<hs::BoxCollider>();
  post->SetSize({0.36f, kPoleHeight, 0.36f});
  post->SetCenter({0, kPoleHeight / 2, 0});
  auto* controller = lamp->AddComponent<game::StreetLightController>();
  // Both lights start at the controller's own "on" intensities, in keeping with the lit glass on
  // the head.
  hs::Light* spot = LampLight(t, "SpotLight", hs::LightType::Spot, 16, game::StreetLightController::kSpotOn);
  hs::Light* point = LampLight(t, "PointLight", hs::LightType::Point, 9, game::StreetLightController::kPointOn);
  controller->SpotLight = spot->gameObject();
  controller->PointLight = point->gameObject();
  auto* glow = lamp->AddComponent<game::StreetLampGlow>();
  // The glow is tied to the point light, not the spot, and holds the head's renderer with both
  // glass materials.
  glow->light = point;
  glow->glass = head->GetComponent<hs::MeshRenderer>();
  glow->lit = art.lit;
  glow->dark = art.dark;
  StreetDetail::Mark(lamp);
  return controller;
}

// Glowing signs along the front edge of a few roofs and a larger one on a central roof: they come
// on and go out with the lamps. On the roofs they leave the buildings' own night windows clear.
void BuildExperimentLights(hs::Scene& scene, const CityLayout& city, CitySkyBuilder::Result& r) {
  // The signs are grouped under one object and also collected in the result, in order of creation,
  // with the large sign last.
  hs::Transform* group = scene.CreateGameObject("LitWindows")->transform();
  const auto cube = hs::MeshPrimitives::Cube();
  const auto window = Glowing("LitWindow", {1, 0.85f, 0.5f, 1}, 0.9f);
  const auto sign = Glowing("NightSign", {1, 0.25f, 0.35f, 1}, 1.4f);
  // Takes every fifth building up to ten signs, so indices 0, 5, 10 and on to 45. A city with 23
  // buildings gets five signs, at 0, 5, 10, 15 and 20.
  constexpr size_t kEvery = 5, kWindows = 10;
  for (size_t i = 0, made = 0; i < city.buildings.size() && made < kWindows; i += kEvery, ++made) {
    const CityLayout::Building& b = city.buildings[i];
    // The sign's centre is 0.7 above the roof and the sign is 1.2 high, so its lower edge clears
    // the roof by 0.1. It sits 0.5 in from the z0 side.
    const hs::Vector3 roofEdge{(b.rect.x0 + b.rect.x1) / 2, b.height + 0.7f, b.rect.z0 + 0.5f};
    hs::GameObject* o =
        Shape(group, "LitWindow_" + std::to_string(made), cube, window, roofEdge, {b.rect.width() * 0.4f, 1.2f, 0.2f});
    o->SetTag("ExperimentLight");
    StreetDetail::Mark(o);
    r.experimentLights.push_back(o);
  }
  // Without this return an empty city would read a building from an empty list below.
  if (city.buildings.empty()) return;
  // This is the middle of the list, not a measured centre: with 12 buildings it is index 6. It can
  // be a roof that already has a small sign, as index 10 of 20 is; the large one stands at the
  // roof's centre, away from the edge.
  const CityLayout::Building& b = city.buildings[city.buildings.size() / 2];
  hs::GameObject* o =
      Shape(group, "NightSign", cube, sign, {b.rect.center().x, b.height + 1.5f, b.rect.center().z}, {8, 2.5f, 0.4f});
  o->SetTag("ExperimentLight");
  StreetDetail::Mark(o);
  r.experimentLights.push_back(o);
}

// Sun, moon, the directional light and the dome hang under the sky object, which the sky keeps
// at the camera; its day comes from the authored day file.
game::SkyController* BuildSky(CityBuild& city) {
  // Sun and Moon are bare objects that only give the controller a transform to work with. The
  // light itself is the city's existing sun anchor, renamed and moved under the sky.
  hs::GameObject* skyObject = city.anchors.sky;
  hs::Transform* sky = skyObject->transform();
  auto* controller = skyObject->AddComponent<game::SkyController>();
  controller->sunTransform = hs::GameObject::Create("Sun", sky)->transform();
  controller->moonTransform = hs::GameObject::Create("Moon", sky)->transform();
  hs::GameObject* light = city.anchors.sun;
  light->SetName("Light");
  light->transform()->SetParent(sky, false);
  controller->lightTransform = light->transform();
  // Render settings are global rather than part of the scene, so the sky built last decides them.
  hs::RenderSettings::sun = light->GetComponent<hs::Light>();
  hs::RenderSettings::ambientMode = hs::AmbientMode::Trilight;
  // The dome wears this same material, so what the controller changes on it shows on the dome.
  controller->skyMaterial = hs::Material::Create("Sky", "[Sky]/PixelSky");
  hs::GameObject* dome = hs::GameObject::Create("Skydome", sky);
  dome->AddComponent<hs::MeshFilter>()->SetMesh(hs::MeshPrimitives::Sphere(24, 16));
  dome->AddComponent<hs::MeshRenderer>()->SetMaterial(controller->skyMaterial);
  dome->transform()->SetLocalScale(hs::Vector3::one * 900);
  controller->skydomeTransform = dome->transform();
  // The stars use a cube texture, unlike the three flat textures below.
  controller->starfieldTexture = hs::Texture::Create("Starfield", 256, 256, hs::TexturePattern::Stars, hs::Color::white,
                                                     hs::TextureDimension::Cube);
  controller->sunTexture = hs::Texture::Create("SunDisk", 64, 64, hs::TexturePattern::Disk);
  controller->moonTexture = hs::Texture::Create("MoonDisk", 64, 64, hs::TexturePattern::Disk, {0.9f, 0.92f, 1, 1});
  controller->cloudTexture = hs::Texture::Create("Clouds", 256, 256, hs::TexturePattern::Noise);
  // The day is applied after the transforms, material and textures are set. Problems in its text
  // come back as messages; each is logged and the build carries on with the controller.
  for (const std::string& error : game::SkyDay::Apply(*controller, game::SkyDay::BuiltInText(), "sky/day.txt"))
    hs::Log::Error(error);
  return controller;
}

// Every view camera fogs its picture; the scattering texture for transparent surfaces is left
// out, since no surface of the city reads it and it would cost a full-screen pass.
void AddFog(const CityActorBuilder::Result& actors) {
  // Both materials are made once and shared by all the cameras, so a change to either affects
  // every fogged view.
  auto scattering = hs::Material::Create("FogScattering", "[Sky]/Fog Scattering");
  auto base = hs::Material::Create("FogBase", "[Sky]/Fog Base");
  for (hs::GameObject* root :
       {actors.menuCamera, actors.playerCamera, actors.bikeCamera, actors.dummyCamera, actors.skateboard}) {
    // An actor this city does not have is simply passed over.
    if (!root) continue;
    // An entry may be a camera itself or an object with a camera somewhere below it, so its own
    // component is tried first. Entries without any camera are skipped. Two entries must not lead
    // to the same camera, or it would receive the effect twice.
    hs::Camera* camera = root->GetComponent<hs::Camera>();
    if (!camera) camera = root->GetComponentInChildren<hs::Camera>(true);
    if (!camera) continue;
    auto* fog = camera->gameObject()->AddComponent<game::SkyFogScattering>();
    fog->fogScatteringMaterial = scattering;
    fog->fogBaseMaterial = base;
    fog->applyToTransparent = false;
  }
}

}  // namespace

CitySkyBuilder::Result CitySkyBuilder::Build(hs::Scene& scene, CityBuild& city) {
  Result r;
  r.sky = BuildSky(city);
  AddFog(city.actors);
  // Made once outside the loop, so that the posts share meshes and materials instead of each
  // creating a set.
  const LampArt art;
  // The controllers are stored in the order of the lamp anchors, so lamps[i] belongs to anchor i.
  for (hs::GameObject* lamp : city.anchors.lamps) r.lamps.push_back(BuildLamp(lamp, art));
  BuildExperimentLights(scene, *city.layout, r);
  return r;
}

}  // namespace scenes
