// The two decorative behaviours of the dig site: a spinning item and a whirl.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/world/HoleWhirl.h"
#include "game/world/RotateItem.h"

using namespace zv;

TEST(WorldDecor, ASpinningItemTurnsAboutItsOwnAxisAtItsSpeed) {
  Runtime rt;
  GameObject* go = GameObject::Create("Magnet");
  go->transform()->SetLocalEulerAngles({90, 0, 0});  // lying on its side
  auto* spin = go->AddComponent<RotateItem>();
  spin->rotationSpeed = 90.f;
  rt.RunSeconds(1.f);
  // A quarter turn about its own up axis, whatever its placement.
  const Quaternion expected = QuatFromEuler({90, 0, 0}) * glm::angleAxis(glm::radians(90.f), vec3::up);
  EXPECT_NEAR(std::abs(glm::dot(go->transform()->localRotation(), expected)), 1.f, 1e-3f);
}

TEST(WorldDecor, WhirlPlacesOnTheCircleAndAdvancesTheAngleByItsSpeed) {
  Runtime rt;
  auto* whirl = GameObject::Create("Whirl")->AddComponent<HoleWhirl>();
  whirl->SetSpeed(50.f);
  GameObject* centre = GameObject::Create("Centre");
  centre->transform()->SetPosition({1, 2, 3});
  GameObject* item = GameObject::Create("Item");
  float angle = 90.f;
  rt.RunFrame(0.1f);
  whirl->Whirl(*item->transform(), *centre->transform(), angle, 2.f);
  EXPECT_NEAR(item->transform()->position().x, 3.f, 1e-4f);  // sin 90° × 2
  EXPECT_NEAR(item->transform()->position().y, 2.f, 1e-4f);  // cos 90° × 2
  EXPECT_NEAR(angle, std::fmod(90.f + 50.f * 3.14159265f / 5.f * 0.1f, 360.f), 1e-3f);
}
