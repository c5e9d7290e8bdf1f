#pragma once
// Player: the player's character, steered with one finger. A touch outside the
// interface drops the floating joystick under the finger; dragging turns the
// character to the drag direction and walks it at its speed. The same heading
// boards an elevator and starts or ends a climb. Every dig is a point of
// experience; levels widen the basket. Boosts arrive as events. An overhead
// tag shows the load, the level and its experience, the full marker, the
// level-up text, tips and the coins of each sold mine.
#include <any>
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "game/characters/Pawn.h"
#include "game/core/EventSubscription.h"
#include "game/core/GameEvent.h"

namespace zv {

class Camera;

class Image;
class Joystick;
class Text;

class Player : public Pawn {
 public:
  static constexpr float SPEEDUP_SPEED = 6.f;     // with the speed-up boost, units per second
  static constexpr float MIN_DRAG = 0.1f;         // pixels a drag must pass before it steers
  static constexpr float TIP_TIME = 1.5f;         // seconds of real time a tip or the level-up text shows
  static constexpr float BLACK_SHOW_DELAY = 3.f;  // seconds of real time after the first mine of a land
  static constexpr float BLACK_HIDE_DELAY = 1.f;  // seconds of real time after a black-market sale

  // --- authored links -------------------------------------------------------
  Ref<Transform> infoTag;       // the overhead tag
  Ref<Transform> canvasRt;      // the tag's canvas (its rectangle converts screen to canvas units)
  Ref<Transform> effectRegion;  // the rectangle coin pop-ups appear in
  Ref<Text> mineTxt;            // load
  Ref<Text> levelTxt;
  Ref<Image> expBar;
  Ref<GameObject> coinEffectTxt;  // pop-up template (starts transparent)
  Ref<GameObject> fullTxt, levelupTxt, diamondPlaneTxt, goldPlaneTxt;
  Ref<GameObject> motor, trailRenderer, basketNode;
  Ref<Joystick> joystick;
  float uiOffset = 0.f;  // tag height over the character's screen point, canvas units
  // Where the tag goes instead while a sign board lies under it above the
  // head: this far from the character's screen point (negative: under the feet).
  float uiOffsetBelow = 0.f;

  bool sellBlack = false;  // the current sale was started by the black market

  // --- Pawn -----------------------------------------------------------------
  bool IsPlayer() const override { return true; }
  int GetMineMax() const override;
  bool CheckMineCapacity() const override;
  float GetSpeed() const override;
  void SetFull(bool full) override;
  void onDig() override;
  void onCollectMine() override;
  void onStopSell() override;
  void PlayCoinEffect(int rate) override;

  // --- the world's questions ------------------------------------------------
  bool IsInCave() const override { return isInCave_; }
  void EnterCave() override;
  void OutCave() override;
  bool IsMagnetBoostOn() const override { return magnetic_; }
  void ShowDiamondPlaneTips() override;
  void ShowGoldPlaneTips() override;

  PlayerState _playerState() const { return playerState(); }
  bool IsRiding() const { return rideMotor_ && !isInCave_; }
  bool IsMagnetic() const { return magnetic_; }
  // The land whose mines the magnet pulls in, or -1.
  int GetMagneticLandIdx() const { return magnetic_ ? landIdx : -1; }
  bool IsCapacityInfinite() const { return capacityInfinite_; }
  bool IsSpeedUp() const { return speedUp_; }
  // Puts `count` new mines of the current land straight into the basket.
  void AddMine(int count);
  void SetFullInHole(bool full) { SetFull(full); }
  int level() const { return level_; }
  int expMax() const { return expMax_; }
  // Walls held in the four slots: [0] +z, [1] -z, [2] -x, [3] +x.
  bool collideState(int slot) const { return collideState_[static_cast<size_t>(slot)]; }

  // The drag heading in degrees for a drag `d` (pixels, y up): 0 up the
  // screen, 90 right, 180 down, 270 left; -90..270.
  static float Heading(Vector2 d);

  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;
  void OnCollisionEnter(Collision& c) override;
  void OnCollisionExit(Collision& c) override;

 private:
  void Control();
  void Move();
  void Walk(float heading);
  void UpdateTag();
  // The pixels of sign boards that the tag, centred at `centre` (screen pixels), would cover.
  float SignPixelsUnder(Vector2 centre, Vector2 size, const Camera& cam) const;
  void ShowFor(const Ref<GameObject>& tip, float seconds);
  void OnBoost(GameEvent e, Component* sender, const std::any& param);
  // Tweens the motorcycle's scale to `to` (it shrinks in caves and grows out of them).
  void ScaleMotor(float to);
  void SetRideLooks(bool riding);
  // A hidden coin pop-up from the pool, or a new copy of the template.
  GameObject* TakeCoinPop();

  bool isInCave_ = false;
  bool isPress_ = false;
  Vector2 pressPos_{0, 0};
  bool magnetic_ = false, capacityInfinite_ = false, speedUp_ = false, rideMotor_ = false;
  int level_ = 1;
  int expMax_ = 50;
  std::vector<Ref<GameObject>> coinPops_;  // coin pop-ups, shown or waiting in the pool
  std::array<bool, 4> collideState_{};
  std::array<uint64_t, 4> collideObject_{};     // creation serial of the wall in each slot; 0 = none
  std::array<Vector3, 4> wallNormal_{};         // the held wall's side facing the character, in the xz plane
  std::vector<EventSubscription> boostEvents_;  // the boosts starting and ending
};

}  // namespace zv
