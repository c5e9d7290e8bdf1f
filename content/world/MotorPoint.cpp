#include "content/world/MotorPoint.h"

#include "content/world/SceneBits.h"
#include "content/world/Sites.h"
#include "engine/core/GameObject.h"
#include "game/sites/MotorRideTrigger.h"
#include "game/world/Land.h"

namespace zv::content {
namespace {

constexpr Color kRed{0.85f, 0.12f, 0.1f, 1};
constexpr Color kTyre{0.1f, 0.1f, 0.1f, 1};
constexpr Color kChrome{0.8f, 0.82f, 0.86f, 1};

// A motorcycle parked side on to the camera, facing +x.
GameObject* BuildParkedMotor(Transform* parent) {
  GameObject* go = Child("ParkedMotor", parent, {0, 0, 0.4f});
  Transform* t = go->transform();
  for (float x : {-0.55f, 0.55f}) {
    GameObject* wheel = Shape(PrimitiveType::Cylinder, "Wheel", t, kTyre, {x, 0.32f, 0}, {0.64f, 0.16f, 0.64f});
    wheel->transform()->SetLocalEulerAngles({90, 0, 0});
    Shape(PrimitiveType::Cylinder, "Hub", wheel->transform(), kChrome, {0, 0, 0}, {0.4f, 1.1f, 0.4f});
  }
  Shape(PrimitiveType::Box, "Frame", t, kRed, {0, 0.6f, 0}, {1.1f, 0.3f, 0.3f});
  Shape(PrimitiveType::Box, "Tank", t, kRed, {0.15f, 0.82f, 0}, {0.5f, 0.25f, 0.34f});
  Shape(PrimitiveType::Box, "Seat", t, kTyre, {-0.3f, 0.8f, 0}, {0.5f, 0.1f, 0.3f});
  Shape(PrimitiveType::Box, "Fork", t, kChrome, {0.55f, 0.8f, 0}, {0.08f, 0.6f, 0.08f});
  Shape(PrimitiveType::Box, "Bars", t, kChrome, {0.55f, 1.1f, 0}, {0.08f, 0.08f, 0.7f});
  return go;
}

// The hint while locked: a padlock and what opens the ride.
GameObject* BuildTips(Transform* parent) {
  // Left of the motorcycle's middle: the first screen shows the board whole.
  GameObject* go = Child("Tips", parent, {-0.55f, 1.9f, 0.4f});
  Transform* t = go->transform();
  t->SetLocalEulerAngles({40, 0, 0});  // lean back towards the game camera
  MarkSign(Shape(PrimitiveType::Box, "Board", t, {0.16f, 0.14f, 0.2f, 1}, {0, 0, 0.03f}, {2.6f, 0.62f, 0.05f}));
  Label(t, "OPEN THE BRIDGE", {0.2f, 0.1f, 0}, 0.22f, {1, 0.85f, 0.35f, 1});
  Label(t, "TO RIDE", {0.2f, -0.14f, 0}, 0.2f);
  Shape(PrimitiveType::Box, "Lock", t, {0.95f, 0.75f, 0.2f, 1}, {-1.0f, -0.06f, 0}, {0.26f, 0.22f, 0.06f});
  Shape(PrimitiveType::Ring, "Shackle", t, {0.8f, 0.8f, 0.85f, 1}, {-1.0f, 0.08f, -0.01f}, {0.3f, 0.3f, 1});
  return go;
}

}  // namespace

MotorRideTrigger* BuildMotorRidePoint(Land& land) {
  GameObject* root = Child("MotorPoint", land.transform(), kMotorPointLocal);
  Transform* r = root->transform();
  GameObject* motor = BuildParkedMotor(r);
  GameObject* tips = BuildTips(r);

  // The ride pad in front of the motorcycle: walking onto it asks for the ride.
  GameObject* go = TriggerBox("MotorRideTrigger", r, {0, 0, 0}, {2.2f, 2.f, 2.4f}, {0, 0, 0.2f});
  Transform* t = go->transform();
  Shape(PrimitiveType::Cylinder, "Pad", t, {0.95f, 0.55f, 0.15f, 1}, {0, 0.03f, -0.6f}, {1.3f, 0.05f, 1.3f});
  GameObject* face = Child("Face", t, {0, 0.07f, -0.6f});
  face->transform()->SetLocalEulerAngles({70, 0, 0});
  Label(face->transform(), "RIDE", {0, 0.05f, 0}, 0.34f);
  auto* ride = go->AddComponent<MotorRideTrigger>();
  ride->motor = motor;
  ride->tips = tips;
  ride->noAds = BuildNoAdsSign(t, {-1.2f, 1.5f, -0.2f});
  return ride;
}

}  // namespace zv::content
