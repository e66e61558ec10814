#include "scenes/city/CityLawBuilder.h"

#include "scenes/city/CityBuild.h"

namespace scenes {

CityLawBuilder::Result CityLawBuilder::Build(hs::Scene&, CityBuild&) { return {}; }

}  // namespace scenes
