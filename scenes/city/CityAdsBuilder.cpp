#include "scenes/city/CityAdsBuilder.h"

#include "scenes/city/CityBuild.h"

namespace scenes {

CityAdsBuilder::Result CityAdsBuilder::Build(hs::Scene&, CityBuild&) { return {}; }

}  // namespace scenes
