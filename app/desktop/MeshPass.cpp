/*
 * Sorts the mesh renderers a camera sees into instanced batches, a back-to-front list of blended
 * surfaces and a list of sky items, then draws the first two with shader programs chosen per pass.
 * Collect fills the lists, DrawOpaque or DrawDepth copies them into one instance buffer, and
 * DrawTransparent draws from the tail of that same upload, so it has to follow one of them with no
 * Collect in between. Shadow map, sky fog and quality are kept from call to call and must be set
 * before the draws that use them. Programs are cached by variant, and a pass counter tells which
 * ones still need the current uniforms.
 */
#include "app/desktop/MeshPass.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>

#include "app/desktop/Frustum.h"
#include "app/desktop/GlContext.h"
#include "app/desktop/GlMeshCache.h"
#include "app/desktop/GlProgram.h"
#include "app/desktop/GlTextures.h"
#include "app/desktop/LightSet.h"
#include "app/desktop/ShaderSources.h"
#include "app/desktop/SurfaceKind.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Shader.h"
#include "platform/render/Texture.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Transform.h"

namespace hs {
namespace {

const Color kNoMaterial{0.75f, 0.75f, 0.75f, 1};
// Half the height below which a surface counts as flat on the ground (roads, kerbs, markings).
constexpr float kFlatHalfHeight = 0.2f;

int EmissionId() {
  static const int id = Shader::PropertyToID("_EmissionColor");
  return id;
}

float Unit(float v) { return std::clamp(v, 0.f, 1.f); }

// World-space box of the mesh's local bounds under `m`: the centre moves with the matrix and
// each half extent spreads over the absolute values of the rotated, scaled axes.
void WorldBox(const GlMesh& mesh, const Matrix4x4& m, Vector3& center, Vector3& extents) {
  const Vector3 c = (mesh.boundsMin() + mesh.boundsMax()) * 0.5f;
  const Vector3 e = (mesh.boundsMax() - mesh.boundsMin()) * 0.5f;
  center = m.MultiplyPoint3x4(c);
  // Absolute values keep the box large enough under rotation: half extents (1, 1, 1) turned 45
  // degrees about y give 0.707 + 0.707 = 1.41 in x and z, and still 1 in y.
  for (int row = 0; row < 3; ++row)
    extents[row] = std::fabs(m(row, 0)) * e.x + std::fabs(m(row, 1)) * e.y + std::fabs(m(row, 2)) * e.z;
}

// Only the sign matters to the caller: scale (-1, 1, 1) gives -1 and reverses the winding, while
// (-1, -1, 1) gives +1, being a plain rotation. Translation plays no part.
float Determinant3(const Matrix4x4& m) {
  return m(0, 0) * (m(1, 1) * m(2, 2) - m(1, 2) * m(2, 1)) - m(0, 1) * (m(1, 0) * m(2, 2) - m(1, 2) * m(2, 0)) +
         m(0, 2) * (m(1, 0) * m(2, 1) - m(1, 1) * m(2, 0));
}

InstanceData MakeInstance(const Matrix4x4& model, const Material* material, Surface surface) {
  InstanceData d;
  // A raw copy, so the instance's matrix must have the same element type and order as Matrix4x4.
  std::memcpy(d.model, model.data(), sizeof d.model);
  const Color c = material ? material->color() : kNoMaterial;
  const Color e = material && material->HasProperty(EmissionId()) ? material->GetColor(EmissionId()) : Color::clear;
  const bool unlit = surface == Surface::Unlit || surface == Surface::TransparentUnlit;
  const float color[4] = {Unit(c.r), Unit(c.g), Unit(c.b), Unit(c.a)};
  // Emission has no upper limit, unlike the colour, so it may exceed 1. The fourth component is
  // not an alpha but the unlit flag, which lets lit and unlit surfaces share a program and a
  // batch.
  const float emission[4] = {std::max(e.r, 0.f), std::max(e.g, 0.f), std::max(e.b, 0.f), unlit ? 1.f : 0.f};
  std::memcpy(d.color, color, sizeof color);
  std::memcpy(d.emission, emission, sizeof emission);
  return d;
}

void Upload3(GLint location, Vector3 v) { glUniform3f(location, v.x, v.y, v.z); }

// Past the draw distance nothing is drawn, and small things (street furniture, people) already
// from half of it: the fog has mostly covered them there, and every vertex saved counts on a
// software rasteriser.
bool Beyond(float drawDistance, float distance, float radius) {
  constexpr float kSmall = 2.5f;
  if (drawDistance <= 0) return false;
  // Measured to the near side of the bounding sphere. At a draw distance of 200, an object of
  // radius 2 goes once its centre is more than 102 away, one of radius 10 only beyond 210.
  return distance - radius > (radius < kSmall ? drawDistance * 0.5f : drawDistance);
}

// 0 stands for no fog, so the engine's modes are shifted up by one.
int FogVariant() { return RenderSettings::fog ? 1 + static_cast<int>(RenderSettings::fogMode) : 0; }

constexpr int kTierCount = static_cast<int>(std::size(ShaderSources::kLightTiers));

// The smallest tier that holds `count` lights.
int LightTier(size_t count) {
  // The tiers must be in rising order. If they were 0, 8 and 32, nine lights would get 32; forty
  // would too, since the search stops at the last tier.
  int tier = 0;
  while (tier + 1 < kTierCount && static_cast<size_t>(ShaderSources::kLightTiers[tier]) < count) ++tier;
  return tier;
}

// Each option is one digit of a mixed-radix number, so no two combinations share a slot. With
// three tiers, fog mode 1, textured, tier 1, shadows and no vertex lighting give ((1*2+1)*3+1)*2+1
// = 21, doubled to 42. A new option needs a digit here and a factor in the size of variants_.
size_t VariantIndex(int fogMode, bool textured, int tier, bool shadows, bool vertexLighting) {
  const int index = (((fogMode * 2 + (textured ? 1 : 0)) * kTierCount + tier) * 2 + (shadows ? 1 : 0)) * 2;
  return static_cast<size_t>(index + (vertexLighting ? 1 : 0));
}

// Texture units: the surface's own texture, the shadow map, the local lights and their grid,
// the sky's fog colours.
constexpr int kShadowUnit = 1;
constexpr int kLightDataUnit = 2;
constexpr int kLightCellsUnit = 3;
constexpr int kSkyFogUnit = 4;
static_assert(ShaderSources::kLightsPerPixel == LightCells::kPerCell);

GLuint MakeDataTexture() {
  GLuint t = 0;
  glGenTextures(1, &t);
  glBindTexture(GL_TEXTURE_2D, t);
  // Texels are records and indices, so filtering between neighbours would mix unrelated lights.
  // The default minifying filter would also expect mipmaps, and without them the texture counts as
  // incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return t;
}

void UploadTexels(GLuint texture, int unit, int width, int height, const float* texels) {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, texture);
  // The storage is made anew on each upload because the width follows the number of lights. The
  // float format keeps negative values and values above 1, which positions and the dark record's
  // cosine need.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, width, height, 0, GL_RGBA, GL_FLOAT, texels);
}

std::unique_ptr<GlProgram> BuildVariant(int fogMode, bool textured, int tier, bool shadows, bool vertexLighting,
                                        std::string* error) {
  const int lights = ShaderSources::kLightTiers[tier];
  auto p = GlProgram::Build("mesh", ShaderSources::MeshVertex(shadows, vertexLighting),
                            ShaderSources::MeshFragment(fogMode, textured, lights, shadows, vertexLighting), error);
  if (!p) return p;
  // Sampler units are the same in every pass, so they are set once here and stay with the program.
  // The optional ones are set only in variants built with that feature.
  p->SetSampler("uMainTex", 0);
  if (shadows) p->SetSampler("uShadowMap", kShadowUnit);
  if (fogMode == ShaderSources::kSkyFogMode) p->SetSampler("uSkyFogColors", kSkyFogUnit);
  if (lights > 0) {
    p->SetSampler("uLightData", kLightDataUnit);
    p->SetSampler("uLightCells", kLightCellsUnit);
  }
  return p;
}

}  // namespace

size_t MeshPass::BatchKeyHash::operator()(const BatchKey& k) const {
  // Different keys may hash alike; the map then tells them apart with BatchKey's equality.
  return std::hash<const void*>()(k.mesh) ^ (static_cast<size_t>(k.texture) << 1) ^ (k.mirrored ? 0x9e3779b9u : 0);
}

MeshPass::MeshPass(GlMeshCache& meshes, GlTextures& textures) : meshes_(meshes), textures_(textures) {}

MeshPass::~MeshPass() {
  // With the context gone its objects are gone too, and GL must not be called any more.
  if (!GlContext::alive()) return;
  if (instanceBuffer_) glDeleteBuffers(1, &instanceBuffer_);
  const GLuint textures[] = {lightData_, lightCells_};
  // Needs no check for a pass that was never initialised, because GL ignores texture name 0 here.
  glDeleteTextures(2, textures);
}

// The untextured variants without fog are built at once: a driver that cannot build them fails
// the start, and the street lamps coming on at dusk cause no compile stall.
bool MeshPass::Init(std::string* error) {
  for (int tier = 0; tier < kTierCount; ++tier)
    for (bool shadows : {false, true}) {
      // Textured, fogged and vertex-lit variants are left to Select, which compiles each at its
      // first draw.
      Variant& v = variants_[VariantIndex(0, false, tier, shadows, false)];
      v.program = BuildVariant(0, false, tier, shadows, false, error);
      if (!v.program) return false;
    }
  glGenBuffers(1, &instanceBuffer_);
  lightData_ = MakeDataTexture();
  lightCells_ = MakeDataTexture();
  glBindTexture(GL_TEXTURE_2D, 0);
  return true;
}

GlProgram* MeshPass::Select(bool textured) {
  // Sky fog takes precedence over the fog in RenderSettings, even when that is switched off.
  const int fog = skyFog_.colors ? ShaderSources::kSkyFogMode : FogVariant();
  const int tier = passUniforms_.lightTier;
  const bool shadows = passUniforms_.shadows;
  const bool vertexLighting = passUniforms_.vertexLighting;
  Variant& v = variants_[VariantIndex(fog, textured, tier, shadows, vertexLighting)];
  // A failed build is remembered, so its error is logged once and not again at every draw.
  if (!v.program && !v.failed) {
    std::string error;
    v.program = BuildVariant(fog, textured, tier, shadows, vertexLighting, &error);
    v.failed = !v.program;
    if (v.failed) Log::Error("renderer: " + error);
  }
  if (!v.program) return nullptr;
  if (v.program.get() != current_) v.program->Use();
  current_ = v.program.get();
  // Runs after Use because glUniform writes to the current program. Passes count from 1 and a new
  // variant starts at 0, so a freshly built program gets its uniforms; one used for many runs of a
  // pass gets them once.
  if (v.pass != pass_) SetPassUniforms(*v.program);
  v.pass = pass_;
  return current_;
}

void MeshPass::Collect(const Camera& camera, const Frustum& frustum, bool castersOnly) {
  // Must come before the clearing below: it takes an empty batch to mean one the previous
  // collection did not use, and after the clearing every batch would look idle.
  DropIdleBatches();
  // Clearing keeps the batches and their allocated memory, so a steady scene needs few
  // allocations.
  for (Batch& b : batches_) b.instances.clear();
  blended_.clear();
  sky_.clear();
  const Vector3 eye = camera.transform()->position();
  // The culling mask has one bit per layer: an object on layer 5 is taken only if bit 5 is set.
  for (const MeshRenderer* r : MeshRenderer::enabledRenderers())
    if ((camera.cullingMask() >> r->gameObject()->layer()) & 1u) Add(*r, frustum, eye, castersOnly);
  std::sort(blended_.begin(), blended_.end(),
            [](const Blended& a, const Blended& b) { return a.distance > b.distance; });
}

// Batches of meshes no longer drawn (an unloaded scene's) are dropped once they pile up; their
// keys may name freed meshes, which is harmless only while they stay empty.
void MeshPass::DropIdleBatches() {
  constexpr size_t kMaxIdle = 64;
  const auto idle = std::count_if(batches_.begin(), batches_.end(), [](const Batch& b) { return b.instances.empty(); });
  if (static_cast<size_t>(idle) < kMaxIdle) return;
  std::erase_if(batches_, [](const Batch& b) { return b.instances.empty(); });
  // Erasing moves the remaining batches to new positions, so every stored index has to be rebuilt.
  batchIndex_.clear();
  for (size_t i = 0; i < batches_.size(); ++i) batchIndex_.emplace(batches_[i].key, i);
}

void MeshPass::Add(const MeshRenderer& renderer, const Frustum& frustum, Vector3 eye, bool castersOnly) {
  const MeshFilter* filter = renderer.GetComponent<MeshFilter>();
  if (!filter || !filter->mesh()) return;
  const GlMesh* mesh = meshes_.For(*filter->mesh());
  if (!mesh) return;
  const Matrix4x4 model = renderer.transform()->localToWorldMatrix();
  const Material* material = renderer.material().get();
  const Surface surface = SurfaceKind::Of(material);
  // Sky surfaces leave before the distance and frustum tests, so neither can remove them, and they
  // are listed even when only casters are wanted.
  if (surface == Surface::Sky) {
    sky_.push_back(SkyItem{mesh, MakeInstance(model, material, surface), material});
    return;
  }
  Vector3 center, extents;
  WorldBox(*mesh, model, center, extents);
  // The length of the half extents is the radius of the sphere around the box: (3, 4, 0) gives 5.
  if (Beyond(quality_.drawDistance, Vector3::Distance(center, eye), extents.magnitude())) {
    ++stats_.culled;
    return;
  }
  if (!frustum.IntersectsBox(center, extents)) {
    ++stats_.culled;
    return;
  }
  // These are skipped without counting as culled. The limit is on half the height, so a kerb 0.3
  // high (half 0.15) is left out. As only lit surfaces pass, a casters-only collection has no
  // blended items.
  if (castersOnly && (extents.y < kFlatHalfHeight || surface != Surface::Lit)) return;
  const Texture* texture = material ? material->mainTexture().get() : nullptr;
  // Texture 0 means untextured and later selects the untextured program.
  const BatchKey key{mesh, texture ? textures_.TextureFor(*texture) : 0u, Determinant3(model) < 0};
  const InstanceData instance = MakeInstance(model, material, surface);
  if (surface == Surface::Transparent || surface == Surface::TransparentUnlit) {
    blended_.push_back(Blended{key, instance, Vector3::Distance(center, eye)});
    return;
  }
  // The index stored for a new key is the batch's future position, which holds only because the
  // batch is appended right away.
  auto [it, fresh] = batchIndex_.try_emplace(key, batches_.size());
  if (fresh) batches_.push_back(Batch{key, {}});
  batches_[it->second].instances.push_back(instance);
}

void MeshPass::SetShadowMap(GLuint depthTexture, const Matrix4x4& shadowMatrix) {
  shadowTexture_ = depthTexture;
  shadowMatrix_ = shadowMatrix;
}

void MeshPass::BeginPass(const Matrix4x4& viewProjection, const LightSet& lights, Vector3 eye) {
  const int tier = quality_.lampPools ? LightTier(lights.locals().size()) : 0;
  // Keeps pointers to the matrix and the light set, so both must stay alive until the pass has
  // been drawn.
  passUniforms_ = PassUniforms{&viewProjection, &lights, eye, tier, shadowTexture_ != 0, quality_.vertexLighting};
  if (shadowTexture_) {
    glActiveTexture(GL_TEXTURE0 + kShadowUnit);
    glBindTexture(GL_TEXTURE_2D, shadowTexture_);
  }
  if (passUniforms_.lightTier > 0) UploadLights(lights);
  if (skyFog_.colors) {
    glActiveTexture(GL_TEXTURE0 + kSkyFogUnit);
    glBindTexture(GL_TEXTURE_2D, skyFog_.colors);
  }
  glActiveTexture(GL_TEXTURE0);
  // Makes the uniforms of all programs out of date at once, without touching any of them.
  ++pass_;
  // Other code may have switched programs since the last pass, so the first Select must call Use
  // again.
  current_ = nullptr;
}

void MeshPass::SetPassUniforms(GlProgram& p) {
  const LightSet& lights = *passUniforms_.lights;
  const Vector3 eye = passUniforms_.eye;
  glUniformMatrix4fv(p.Uniform("uViewProjection"), 1, GL_FALSE, passUniforms_.viewProjection->data());
  if (passUniforms_.shadows) glUniformMatrix4fv(p.Uniform("uShadowMatrix"), 1, GL_FALSE, shadowMatrix_.data());
  Upload3(p.Uniform("uCameraPosition"), eye);
  Upload3(p.Uniform("uLightToward"), lights.sunToward());
  Upload3(p.Uniform("uLightColor"), lights.sunColor());
  Upload3(p.Uniform("uAmbientSky"), lights.ambientSky());
  Upload3(p.Uniform("uAmbientEquator"), lights.ambientEquator());
  Upload3(p.Uniform("uAmbientGround"), lights.ambientGround());
  if (passUniforms_.lightTier > 0) {
    const LightCells& cells = lights.cells();
    glUniform3f(p.Uniform("uCellMap"), cells.originX(), cells.originZ(), cells.cellsPerMetre());
  }
  if (skyFog_.colors) {
    const Rect& v = skyFog_.viewport;
    // Scale and offset from target pixels to 0..1 across the viewport. With x = 100 and width 800,
    // pixel 500 gives 500/800 - 100/800 = 0.5. The viewport must not have zero width or height.
    glUniform4f(p.Uniform("uSkyFogScreen"), 1 / v.width, 1 / v.height, -v.x / v.width, -v.y / v.height);
    glUniform2f(p.Uniform("uSkyFog"), skyFog_.distance, skyFog_.blend);
  }
  const Color fc = RenderSettings::fogColor;
  glUniform3f(p.Uniform("uFogColor"), fc.r, fc.g, fc.b);
  glUniform3f(p.Uniform("uFogParams"), RenderSettings::fogDensity, RenderSettings::fogStartDistance,
              RenderSettings::fogEndDistance);
}

// The lights as three rows of texels (column 0 the dark record every empty cell slot names) and
// the grid as one texel of light indices per cell; once per light set, shared by both cameras'
// opaque and transparent passes only when they gathered the same set.
void MeshPass::UploadLights(const LightSet& lights) {
  // The address alone is not enough, since the same set can be gathered again with other lights;
  // the generation shows that. On a match the textures are still bound, as their units may have
  // been used for something else.
  if (uploadedLights_ == &lights && uploadedGeneration_ == lights.generation()) {
    glActiveTexture(GL_TEXTURE0 + kLightDataUnit);
    glBindTexture(GL_TEXTURE_2D, lightData_);
    glActiveTexture(GL_TEXTURE0 + kLightCellsUnit);
    glBindTexture(GL_TEXTURE_2D, lightCells_);
    return;
  }
  uploadedLights_ = &lights;
  uploadedGeneration_ = lights.generation();
  const auto& locals = lights.locals();
  const size_t width = locals.size() + 1;
  lightTexels_.assign(width * 3 * 4, 0.f);
  // Row 1, column 0, fourth float: with two lights the width is 3 and the index 15. The value lies
  // below any real cosine, and the record's colour stays black from the zero fill.
  lightTexels_[width * 4 + 3] = -2;  // the dark record's "point light" cosine
  for (size_t i = 0; i < locals.size(); ++i) {
    const LightSet::Local& l = locals[i];
    const float rows[3][4] = {{l.position.x, l.position.y, l.position.z, l.inverseRange},
                              {l.direction.x, l.direction.y, l.direction.z, l.cosHalfAngle},
                              {l.color.x, l.color.y, l.color.z, 0}};
    // Light i goes to column i + 1, after the dark record. At width 3, the colour row of light 0
    // starts at float (2*3 + 0 + 1) * 4 = 28.
    for (size_t row = 0; row < 3; ++row)
      std::memcpy(&lightTexels_[(row * width + i + 1) * 4], rows[row], sizeof rows[row]);
  }
  UploadTexels(lightData_, kLightDataUnit, static_cast<int>(width), 3, lightTexels_.data());
  const LightCells& cells = lights.cells();
  // Reads the grid as one continuous block, so it must hold at least one cell.
  UploadTexels(lightCells_, kLightCellsUnit, cells.width(), cells.height(), cells.cells().front().data());
}

void MeshPass::DrawRun(const BatchKey& key, const InstanceData* first, int count) {
  // If the program cannot be built, this run is left out and the others are still drawn.
  if (!Select(key.texture != 0)) return;
  const size_t offset = static_cast<size_t>(first - upload_.data()) * sizeof(InstanceData);
  if (key.texture) {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, key.texture);
  }
  // Mesh fronts wind clockwise in the engine's left-handed frame; a mirroring scale flips that.
  glFrontFace(key.mirrored ? GL_CCW : GL_CW);
  // OpenGL 3.3 has no draw call with a base instance, so the instance attributes are pointed at
  // the run's first byte instead.
  key.mesh->BindInstances(instanceBuffer_, offset);
  key.mesh->DrawInstanced(count);
  ++stats_.drawCalls;
  stats_.instances += count;
}

bool MeshPass::UploadInstances() {
  upload_.clear();
  for (const Batch& b : batches_) upload_.insert(upload_.end(), b.instances.begin(), b.instances.end());
  // The blended instances go last and in sorted order; DrawTransparent finds them by counting back
  // from the end.
  for (const Blended& b : blended_) upload_.push_back(b.instance);
  if (upload_.empty()) return false;
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  const size_t bytes = upload_.size() * sizeof(InstanceData);
  // Orphan the old storage so the driver need not wait for last frame's draws.
  if (bytes > instanceCapacity_) instanceCapacity_ = bytes * 2;
  // The capacity grows to twice the need and never shrinks: 1000 bytes reserve 2000, and a later
  // 1500 fits.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_), nullptr, GL_STREAM_DRAW);
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), upload_.data());
  return true;
}

void MeshPass::DrawDepth(const Matrix4x4& viewProjection, GlProgram& program) {
  if (!UploadInstances()) return;
  program.Use();
  // The given program is now in use, so the remembered one no longer holds.
  current_ = nullptr;
  glUniformMatrix4fv(program.Uniform("uLightViewProjection"), 1, GL_FALSE, viewProjection.data());
  const InstanceData* next = upload_.data();
  for (const Batch& b : batches_) {
    if (!b.instances.empty()) {
      const size_t offset = static_cast<size_t>(next - upload_.data()) * sizeof(InstanceData);
      b.key.mesh->BindInstances(instanceBuffer_, offset);
      b.key.mesh->DrawInstanced(static_cast<int>(b.instances.size()));
      ++stats_.drawCalls;
    }
    // Uses the same batch order as UploadInstances; any other would pair meshes with the wrong
    // instances.
    next += b.instances.size();
  }
  // Later buffer bindings could otherwise change the last mesh's vertex array.
  glBindVertexArray(0);
}

void MeshPass::DrawOpaque(const Matrix4x4& viewProjection, const LightSet& lights, Vector3 eye) {
  if (!UploadInstances()) return;
  BeginPass(viewProjection, lights, eye);
  // Culling is left on afterwards, so it also applies to the transparent draws unless something in
  // between turns it off.
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  const InstanceData* next = upload_.data();
  for (const Batch& b : batches_) {
    if (!b.instances.empty()) DrawRun(b.key, next, static_cast<int>(b.instances.size()));
    next += b.instances.size();
  }
  glBindVertexArray(0);
}

void MeshPass::DrawTransparent(const Matrix4x4& viewProjection, const LightSet& lights, Vector3 eye) {
  if (blended_.empty()) return;
  BeginPass(viewProjection, lights, eye);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // Blended surfaces are tested against depth but do not write it, so one that is sorted too early
  // cannot hide another behind it.
  glDepthMask(GL_FALSE);
  const InstanceData* first = upload_.data() + (upload_.size() - blended_.size());
  // One draw per surface keeps the far-to-near order, which grouping by mesh would break.
  for (size_t i = 0; i < blended_.size(); ++i) DrawRun(blended_[i].key, first + i, 1);
  // Has to be restored: with the mask off, clearing the depth buffer would have no effect either.
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glBindVertexArray(0);
}

}  // namespace hs
