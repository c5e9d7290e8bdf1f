// Walls and corners never hold the player: in the hole and along its rim, a
// drag into a wall or a corner, then a new drag along the wall or away from it,
// moves the player at once, as a finger in the window would.
#include <gtest/gtest.h>

#include <ostream>

#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"
#include "game/characters/Pawn.h"
#include "game/characters/Player.h"
#include "game/world/Land.h"
#include "tests/support/GameRig.h"

using namespace zv;

namespace {

class WallSlide : public ::testing::Test, public test::GameRig {};

struct SlideCase {
  const char* name;
  bool inHole;    // on the floor of a hole five layers down, or on the surface
  Vector2 start;  // x, z from the hole's centre
  Vector2 push;   // the drag that walks into the wall or corner
  Vector2 then;   // the next drag, after the finger was lifted
};
// A case prints as what it tries, in the test list and in a failure.
void PrintTo(const SlideCase& c, std::ostream* os) { *os << c.name; }

class Slides : public WallSlide, public ::testing::WithParamInterface<SlideCase> {};

TEST_P(Slides, ADragAlongOrAwayFromAWallMovesThePlayerAtOnce) {
  const SlideCase& c = GetParam();
  Boot({.depth = 5});
  Place(c.inHole ? Floor(0, c.start.x, c.start.y) + Vector3{0, 0.05f, 0} : At(c.start.x, 0.05f, c.start.y));
  Drag(c.push, 45);  // well into the wall or the corner
  Release();
  const Vector3 before = P().transform()->position();
  Drag(c.then, 20);
  const Vector3 moved = P().transform()->position() - before;
  const Vector3 way = glm::normalize(Vector3{c.then.x, 0, c.then.y});
  // Most of the way at walking speed: no frames lost to the wall.
  EXPECT_GT(glm::dot(moved, way), 0.7f * Pawn::MOVE_SPEED * 20 * kDt) << c.name;
  Release();
}

// A wall whose contact's end is never heard (a contact that ends unreported)
// must not hold the player once it has walked away from it: held for ever, it
// stopped every step towards its side anywhere on the land, and the bot stood
// beside the sell stall for good.
TEST_F(WallSlide, AWallWalkedAwayFromNoLongerHoldsThePlayer) {
  Boot({.depth = 5});
  Place(At(-6.f, 0.05f, -5.f));
  GameObject* wall = GameObject::Create("StallSide");
  wall->SetTag("Wall");
  Collision met;
  met.gameObject = wall;
  met.contacts.push_back({P().transform()->position(), {-1, 0, 0}, 0.f});  // a wall on the player's +x side
  P().OnCollisionEnter(met);
  ASSERT_TRUE(P().collideState(3));
  Drag({-100, 0}, 30);  // away from it, to the west
  Release();
  const Vector3 before = P().transform()->position();
  Drag({100, 0}, 20);  // back east, where no wall stands any more
  EXPECT_GT(P().transform()->position().x - before.x, 0.7f * Pawn::MOVE_SPEED * 20 * kDt);
  EXPECT_FALSE(P().collideState(3));
  Release();
}

INSTANTIATE_TEST_SUITE_P(Player, Slides,
                         ::testing::Values(
                             // In the hole (the ladder stands at the far wall, right of the middle).
                             SlideCase{"FarLeftCornerThenRight", true, {-1.5f, 1.5f}, {-100, 100}, {100, 0}},
                             SlideCase{"FarLeftCornerThenDown", true, {-1.5f, 1.5f}, {-100, 100}, {0, -100}},
                             SlideCase{"FarRightCornerThenLeft", true, {2.f, 1.f}, {100, 100}, {-100, 0}},
                             SlideCase{"NearLeftCornerThenUp", true, {-1.5f, -1.5f}, {-100, -100}, {0, 100}},
                             SlideCase{"NearRightCornerThenUp", true, {1.5f, -1.5f}, {100, -100}, {0, 100}},
                             SlideCase{"NearWallThenUp", true, {0, -1.5f}, {0, -100}, {0, 100}},
                             SlideCase{"NearWallThenAlongIt", true, {0, -1.5f}, {0, -100}, {100, -20}},
                             SlideCase{"SideWallThenUpAlongIt", true, {-1.5f, 0}, {-100, 0}, {-20, 100}},
                             SlideCase{"FarWallThenLeftAlongIt", true, {-0.5f, 1.5f}, {0, 100}, {-100, 20}},
                             // On the surface, round the rim of the dug hole.
                             SlideCase{"RimNearLeftCornerThenLeft", false, {-3.6f, -3.6f}, {100, 100}, {-100, 0}},
                             SlideCase{
                                 "RimFarLeftCornerThenTowardsTheLadder", false, {-3.4f, 3.4f}, {100, -100}, {100, 0}},
                             SlideCase{"RimFarRightCornerThenSideways", false, {3.4f, 3.4f}, {-100, -100}, {-100, 0}},
                             SlideCase{"RimNearRightCornerThenUpAlongIt", false, {3.4f, -3.4f}, {-100, 100}, {0, 100}},
                             SlideCase{"RimNearWallThenAlongIt", false, {0, -3.6f}, {0, 100}, {100, 20}},
                             SlideCase{"RimSideWallThenAlongIt", false, {-3.6f, 0}, {100, 0}, {20, -100}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
