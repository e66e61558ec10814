#include "scenes/city/CityShopsBuilder.h"

#include "scenes/city/CityBuild.h"

namespace scenes {

CityShopsBuilder::Result CityShopsBuilder::Build(hs::Scene&, CityBuild&) { return {}; }

}  // namespace scenes
