/*
 * Checks how TilesManager keeps a strip of road tiles under a moving bike. Its first frame lays
 * seven copies of the templates, and later frames compare the bike's z with spawnZ, the place of
 * the next tile, adding one in front and removing the oldest when the bike is far enough along.
 * MakeRoad builds the bike, the road and the templates, and has to run before the first frame.
 */
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Transform.h"
#include "props/TilesManager.h"
#include "tests/props/PropsFixture.h"

namespace hs::game::test {
namespace {

class TilesManagerTest : public PropsFixture {
 protected:
  TilesManager* MakeRoad(int templates) {
    // The manager finds the bike by this name, so it must exist before the road starts.
    bike = GameObject::Create(TilesManager::kPlayerName);
    auto* road = GameObject::Create("Road")->AddComponent<TilesManager>();
    for (int i = 0; i < templates; ++i) {
      GameObject* tile = GameObject::Create("Tile" + std::to_string(i));
      // The child sits 5 to the side so that a test can see whether copies keep their children and
      // poses.
      GameObject::Create("Kerb", tile->transform())->transform()->SetLocalPosition({5, 0, 0});
      // Templates are inactive, yet the tiles made from them must come out active.
      tile->SetActive(false);
      road->tileTemplates.emplace_back(tile);
    }
    return road;
  }
  static std::vector<std::string> Names(const TilesManager& road) {
    std::vector<std::string> names;
    // A handle to a destroyed tile tests false, and "gone" then shows up in the comparison instead
    // of a crash.
    for (const auto& tile : road.activeTiles) names.push_back(tile ? tile->name() : "gone");
    return names;
  }
  GameObject* bike = nullptr;
};

TEST_F(TilesManagerTest, StartLaysSevenTilesEveryFiftyUnitsAlternatingTwoTemplates) {
  TilesManager* road = MakeRoad(2);
  Frames(1);
  ASSERT_EQ(road->playerTransform.get(), bike);
  EXPECT_EQ(Names(*road), (std::vector<std::string>{"Tile1", "Tile0", "Tile1", "Tile0", "Tile1", "Tile0", "Tile1"}));
  for (int i = 0; i < 7; ++i) {
    GameObject* tile = road->activeTiles[i].get();
    // Tiles lie at -6, 44, 94 and so on up to 294.
    EXPECT_FLOAT_EQ(tile->transform()->position().z, -6 + 50.f * i);
    EXPECT_EQ(tile->transform()->parent(), road->transform());
    EXPECT_TRUE(tile->activeInHierarchy());
    // The copy carries the template's children with their poses.
    ASSERT_EQ(tile->transform()->childCount(), 1);
    EXPECT_FLOAT_EQ(tile->transform()->GetChild(0)->position().x, 5);
  }
  // The next free place: -6 + 7 x 50.
  EXPECT_FLOAT_EQ(road->spawnZ, 344);
}

TEST_F(TilesManagerTest, OneTemplateIsUsedForEveryTile) {
  TilesManager* road = MakeRoad(1);
  Frames(1);
  EXPECT_EQ(Names(*road), std::vector<std::string>(7, "Tile0"));
}

TEST_F(TilesManagerTest, RidingOnAddsOneTileAheadAndDropsTheOldestPerFrame) {
  TilesManager* road = MakeRoad(2);
  Frames(1);
  GameObject* oldest = road->activeTiles.front().get();
  // (z - 60) > (344 - 350) first holds past z = 54.
  bike->transform()->SetPosition({0, 0, 54});
  // At exactly 54 both sides are -6, and the comparison is strict, so nothing is added.
  Frames(1);
  EXPECT_EQ(road->activeTiles.size(), 7u);
  EXPECT_EQ(road->activeTiles.front().get(), oldest);
  // Far ahead: still one tile a frame.
  bike->transform()->SetPosition({0, 0, 300});
  Frames(1);
  EXPECT_EQ(road->activeTiles.size(), 7u);
  EXPECT_FLOAT_EQ(road->spawnZ, 394);
  // The tile at -6 was dropped, which leaves the one at 44 as the oldest.
  EXPECT_FLOAT_EQ(road->activeTiles.front()->transform()->position().z, 44);
  EXPECT_FLOAT_EQ(road->activeTiles.back()->transform()->position().z, 344);
  // Until the strip reaches 290 ahead of the bike again: four more frames, then it rests.
  Frames(10);
  // With the bike at 300 the left side is 240. It exceeds 44, 94, 144 and 194 but not 244, so
  // spawnZ stops at 594 and the other six frames add nothing.
  EXPECT_FLOAT_EQ(road->spawnZ, 594);
  // Five tiles have been dropped in all, so the front is the sixth one laid, and even places in
  // the sequence are Tile0.
  EXPECT_EQ(Names(*road).front(), "Tile0");  // strict alternation goes on
}

TEST_F(TilesManagerTest, NoTemplatesOrNoBikeLeavesTheRoadAloneWithALogLine) {
  TilesManager* road = MakeRoad(0);
  Frames(3);
  EXPECT_TRUE(road->activeTiles.empty());
  EXPECT_NE(Log::Joined().find("no tile templates"), std::string::npos);

  // Clears away the bike made by MakeRoad, so the second half runs without one. The pointers from
  // the first half must not be used after this.
  Engine::Shutdown();
  auto* lone = GameObject::Create("Road")->AddComponent<TilesManager>();
  lone->tileTemplates.emplace_back(GameObject::Create("Tile"));
  Frames(3);
  // Laying the first seven tiles needs templates but no bike.
  EXPECT_EQ(lone->activeTiles.size(), 7u);
  EXPECT_NE(Log::Joined().find("no object named Motorbike1"), std::string::npos);
}

}  // namespace
}  // namespace hs::game::test
