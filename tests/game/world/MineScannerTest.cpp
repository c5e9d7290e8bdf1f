// The reach of a character's mine scanner: collect reach horizontal with a
// height limit, magnet reach in space.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/world/Mine.h"
#include "game/world/MineScanner.h"

using namespace zv;

TEST(MineScanner, CollectReachIsHorizontalWithinTwoUpOrDownAndMagnetReachIsInSpace) {
  Runtime rt;
  auto* scanner = GameObject::Create("Scanner")->AddComponent<MineScanner>();
  scanner->transform()->SetPosition({10, 5, 10});
  scanner->scannerRadius = 1.f;
  scanner->magneticRadius = 3.f;
  auto* mine = GameObject::Create("Mine")->AddComponent<Mine>();
  struct Case {
    Vector3 offset;
    bool collect, magnetic;
  };
  const Case cases[] = {
      {{0.6f, 0, 0.7f}, true, true},   // 0.92 across
      {{0.8f, 0, 0.7f}, false, true},  // 1.06 across
      {{0, 1.9f, 0.5f}, true, true},   // high above but within two
      {{0, -2.1f, 0}, false, true},    // too far below to reach
      {{2.f, 2.f, 1.f}, false, true},  // exactly 3 away in space
      {{2.f, 2.f, 1.1f}, false, false},
  };
  for (const Case& c : cases) {
    mine->transform()->SetPosition(scanner->transform()->position() + c.offset);
    EXPECT_EQ(scanner->CheckCollectDistance(*mine), c.collect) << c.offset.x << "," << c.offset.y << "," << c.offset.z;
    EXPECT_EQ(scanner->CheckMagneticDistance(*mine), c.magnetic)
        << c.offset.x << "," << c.offset.y << "," << c.offset.z;
  }
}
