/*
 * Limits the light settings to usable ranges and maintains the shared list of enabled lights that
 * enabledLights() exposes. OnEnable adds a light, and both OnDisable and the destructor remove it,
 * so the list's plain pointers do not outlive their lights.
 */
#include "platform/render/Light.h"

#include <algorithm>

namespace hs {
namespace {

// Never destroyed: lights may be destroyed during static destruction, after a plain static.
std::vector<Light*>& Enabled() {
  static auto* list = new std::vector<Light*>();
  return *list;
}

}  // namespace

// Values written by name pass through the setters, so a spotAngle of 0 is stored as 1.
void Light::Describe(TypeBuilder<Light>& b) {
  b.Property(
      "enabled", [](Light& l) { return l.isEnabled(); }, [](Light& l, bool v) { l.SetEnabled(v); });
  b.Property(
      "intensity", [](Light& l) { return l.intensity(); }, [](Light& l, float v) { l.SetIntensity(v); });
  b.Property(
      "color", [](Light& l) { return l.color(); }, [](Light& l, Color v) { l.SetColor(v); });
  b.Property(
      "range", [](Light& l) { return l.range(); }, [](Light& l, float v) { l.SetRange(v); });
  b.Property(
      "spotAngle", [](Light& l) { return l.spotAngle(); }, [](Light& l, float v) { l.SetSpotAngle(v); });
  b.Property(
      "type", [](Light& l) { return l.type(); }, [](Light& l, LightType v) { l.SetType(v); });
}

Light::~Light() { std::erase(Enabled(), this); }

// Returns the live list, not a copy: enabling or disabling a light while walking it invalidates
// the iterators.
const std::vector<Light*>& Light::enabledLights() { return Enabled(); }

void Light::SetIntensity(float intensity) { intensity_ = std::max(0.f, intensity); }
void Light::SetRange(float range) { range_ = std::max(0.f, range); }
void Light::SetSpotAngle(float degrees) { spotAngle_ = std::clamp(degrees, 1.f, 179.f); }

void Light::OnEnable() { Enabled().push_back(this); }
void Light::OnDisable() { std::erase(Enabled(), this); }

HS_REGISTER(Light);

}  // namespace hs
