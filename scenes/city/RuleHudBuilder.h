#pragma once

namespace hs {
class Scene;
}  // namespace hs

namespace scenes {

struct CityBuild;

// What makes the riding rules and their consequences readable in a city: the captions on the
// off-road and wrong-way bars, the warning line, the tag that names a violation beside the
// wanted stars, the police alert, the crash message with the marker over the bike, the rule
// line of the tutorial and the police cars' beacons; with the behaviours that drive them.
class RuleHudBuilder {
 public:
  static void Build(hs::Scene& scene, CityBuild& city);
};

}  // namespace scenes
