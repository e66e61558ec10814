#pragma once
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "platform/math/Vector3.h"
#include "scenes/city/CityRect.h"

namespace scenes {

// The city as data: what the layout file authors (streets, parks, bays, routes, loops, spots) and
// what follows from it (junctions, stop lines, blocks, ground patches, buildings, lanes, lamps,
// landmarks). One unit is one metre; +X is east, +Z north, the origin is the centre of the city.
// The scene builders read it; nothing here knows about scene objects.
class CityLayout {
 public:
  enum class Axis { EastWest, NorthSouth };
  // What covers the ground at a point. Junctions and bays are road surface without a lawful
  // direction; parks are grass.
  enum class Ground { Road, Junction, Bay, Footpath, Grass, Park };
  enum class BayKind { Hiding, BikeShop, PaintShop };

  // A point on the ground with a heading: yaw in degrees about +Y, 0 facing +Z (north).
  struct Spot {
    hs::Vector3 position;
    float yaw = 0;
  };
  // One of the four reference objects whose right axis gives the lawful directions.
  struct DirectionReference {
    std::string name;
    float yaw = 0;
    int line = 0;
  };
  struct Street {
    std::string name;
    Axis axis = Axis::EastWest;
    float at = 0;            // z of an east-west street, x of a north-south one
    float from = 0, to = 0;  // extent along the axis, from < to
    int layer = 0;           // ground layer 11..16
    hs::Vector3 direction;   // lawful direction of travel (unit, along the axis)
    int line = 0;
  };
  struct Park {
    std::string name;
    int col = 0, row = 0;
    int line = 0;
  };
  struct Bay {
    BayKind kind = BayKind::Hiding;
    std::string name;
    CityRect rect;
    float facingYaw = 0;  // out of the bay, towards the street it opens onto
    int block = -1;
    int line = 0;
  };
  // A delivery: pickup point, end point and customer share the route's index (file order).
  struct Route {
    std::string name;
    hs::Vector3 pickup, end, customer;
    int line = 0;
  };
  struct PoliceSpot {
    int layer = 0;
    Spot spot;
    int line = 0;
  };
  // A closed loop of waypoints in walking or driving order; the last one leads back to the first.
  struct Loop {
    std::string name;
    CityRect rect;  // car loops: the street centre lines it circles
    bool clockwise = false;
    int col = -1, row = -1;  // walk loops: the block it goes round
    std::vector<hs::Vector3> waypoints;
    int line = 0;
  };
  struct Landmark {
    std::string name;
    Spot spot;
    int line = 0;  // 0 for the landmarks worked out from the streets
  };

  // Derived records.
  struct Junction {
    std::string name;
    hs::Vector3 position;
    int ewStreet = -1, nsStreet = -1;
  };
  // A stop-line trigger before a junction, across the whole road, with the place of its light.
  struct StopLine {
    std::string name;
    hs::Vector3 position;   // centre of the trigger, on the street's centre line
    hs::Vector3 direction;  // direction of travel
    hs::Vector3 size;       // trigger size in its own axes (width across the road, height, depth)
    int category = 0;       // light category 1..4 (tags "Cat1".."Cat4", "Cat1Col".."Cat4Col")
    int street = -1, junction = -1;
    Spot lightSpot;  // on the kerb corner to the right of the approach, facing the traffic
  };
  struct Block {
    int col = 0, row = 0;
    CityRect outer;  // between the road edges
    CityRect inner;  // inside the footpath ring
    int park = -1;
  };
  struct Patch {
    CityRect rect;
    Ground ground = Ground::Grass;
    int layer = 0;    // the street's layer for road patches, 0 otherwise
    int street = -1;  // road patches
    int block = -1;   // block patches (footpath ring, interior, bays); -1 for the outskirts
    int bay = -1;
  };
  struct Building {
    CityRect rect;
    float height = 0;
    int block = -1;
  };

  // Authored.
  float width = 0, depth = 0;
  float roadWidth = 12, footpathWidth = 4;
  float lampSpacing = 40;
  std::array<DirectionReference, 4> directionReferences;  // cat1Col .. cat4Col
  std::vector<Street> streets;
  std::vector<Park> parks;
  CityRect water;
  int waterLine = 0;
  std::vector<Bay> bays;
  std::vector<Route> routes;
  std::vector<Loop> carLoops;
  std::vector<Loop> walkLoops;
  std::vector<PoliceSpot> policeSpots;
  std::vector<Landmark> landmarks;
  Spot bike, bikeAtPS, playerAtPS;
  int bikeLine = 0, bikeAtPSLine = 0, playerAtPSLine = 0;

  // Derived by Derive().
  std::vector<Junction> junctions;
  std::vector<StopLine> stopLines;
  std::vector<Block> blocks;
  std::vector<Patch> patches;
  std::vector<Building> buildings;
  std::vector<Spot> lamps;

  // The extent of the city, centred on the origin.
  CityRect bounds() const { return {-width / 2, -depth / 2, width / 2, depth / 2}; }
  // Lawful direction of a road layer 11..16 from the reference objects; zero for other layers.
  hs::Vector3 LawfulDirection(int layer) const;
  // The ground patch under a point, or null outside the city.
  const Patch* PatchAt(float x, float z) const;
  bool InsideBuilding(float x, float z) const;
  const Block* BlockAt(int col, int row) const;
  const Landmark* FindLandmark(const std::string& name) const;
  int gridColumns() const { return columns_; }
  int gridRows() const { return rows_; }

  // Works out the derived records from the authored ones. The streets must already be checked
  // (layers 11..16 along their axes, a closed grid): see CityLayoutParser.
  void Derive();
  // Fills in a car loop's or walk loop's waypoints from its rectangle and direction.
  void DeriveCarLoop(Loop& loop) const;
  void DeriveWalkLoop(Loop& loop) const;

  static hs::Vector3 Forward(float yaw);
  static float YawOf(const hs::Vector3& direction);
  // Right of a direction of travel (left-handed frame: Cross(up, forward)).
  static hs::Vector3 RightOf(const hs::Vector3& direction);

 private:
  void DeriveBlocks();
  void DeriveJunctions();
  void DeriveStreetPatches();
  void DeriveStopLines();
  void DeriveBlockPatches();
  void DeriveOutskirts();
  void DeriveBuildings();
  void DeriveLamps();
  void DeriveLandmarks();
  void AddPatches(const CityRect& rect, Ground ground, int block);
  // The junctions on a street in its direction of travel, with their positions along its axis.
  std::vector<std::pair<int, float>> JunctionsAlong(int street) const;
  int LightCategory(const hs::Vector3& direction) const;

  std::vector<float> columnLines_, rowLines_;  // x of the north-south streets, z of the east-west
  int columns_ = 0, rows_ = 0;
};

}  // namespace scenes
