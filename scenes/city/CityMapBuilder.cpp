#include "scenes/city/CityMapBuilder.h"

#include "scenes/city/CityBuild.h"

namespace scenes {

CityMapBuilder::Result CityMapBuilder::Build(hs::Scene&, CityBuild&) { return {}; }

}  // namespace scenes
