#include "scenes/city/CityTrafficBuilder.h"

#include "scenes/city/CityBuild.h"

namespace scenes {

CityTrafficBuilder::Result CityTrafficBuilder::Build(hs::Scene&, CityBuild&) { return {}; }

}  // namespace scenes
