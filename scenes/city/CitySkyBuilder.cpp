#include "scenes/city/CitySkyBuilder.h"

#include "scenes/city/CityBuild.h"

namespace scenes {

CitySkyBuilder::Result CitySkyBuilder::Build(hs::Scene&, CityBuild&) { return {}; }

}  // namespace scenes
