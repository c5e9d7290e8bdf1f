#pragma once
// ArrowGroup: one land's guidance for a new player. While the player is in the
// land it keeps a fixed priority table of pieces of guidance (dig the first
// tile, take a full load to the counter or to the black market, open the
// worker shop, hire the first worker, open the pet shop, buy the first pet,
// open the monument, bring mines to it, open the way to the next land). Every
// frame it keeps the running piece or, when none runs, takes the first whose
// test passes; a test also routes the arrows, through the ladder or the
// elevator when the player is down in the hole. A piece whose goal is reached
// is done for the run; the done-flags are rebuilt from the saved game at every
// start, so what was reached before never shows again.
//
// In another land the group's object is inactive and costs nothing per frame.
#include <any>
#include <array>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/EventSubscription.h"
#include "game/core/GameEvent.h"

namespace zv {

class ArrowLookAt;
class DigTile;
class Land;
class Player;
class Transform;

class ArrowGroup : public Component {
 public:
  // A guidance point set up with the land: where it is, and whether it is used at all.
  struct TargetNameObject {
    Ref<Transform> target;
    bool active = true;  // false switches every use of this point off
  };

  // The done-flags: a set flag means its guidance is done.
  struct ArrowData {
    bool isFisrtGame = false;  // the first tile is dug
    bool isFisrtPetShop = false;
    bool isFisrtPetBuy = false;
    bool isWorker = false;  // the worker shop is open
    bool isWorkerBuy = false;
    bool isMonument = false;
    bool isMonumentNum = false;  // mines were brought to the monument
    bool isLand = false;         // the way to the next land is open
    bool isSellMall = false;     // a full load was sold at the counter
    bool isSellBlack = false;    // never set: the black-market hint repeats with every full load
  };

  // The arrows, in the order they are made (the first three stand up).
  enum class ArrowKey : int {
    Ladder,
    PlayerInLadder,
    Elevator,
    Player,
    BlackMall,
    BlackMallInHole,
    Ground,
    Road1,
    Road2,
    Road3,
    Count
  };
  static constexpr int kArrowCount = static_cast<int>(ArrowKey::Count);
  // The group's object under its land.
  static constexpr const char* kObjectName = "ArrowGroup";
  static constexpr std::array<std::string_view, kArrowCount> kArrowNames = {
      "Ladder",          "PlayerInLadder", "Elevator", "Player", "BlackMall",
      "BlackMallInHole", "Ground",         "road1",    "road2",  "road3"};
  // The pieces of guidance in priority order (the table's keys).
  enum Piece : int {
    kFirstGame,
    kSellMan,
    kSellBlack,
    kWorkerGame,
    kWorkerFirstGame,
    kPetsGame,
    kFirstPetGame,
    kMonumentGame,
    kSellMonument,
    kLandGame,
    kPieceCount
  };
  // The pieces by name, for logs and the run report.
  static constexpr std::array<std::string_view, kPieceCount> kPieceNames = {
      "firstTile", "sellCounter", "sellBlackMarket", "workerShop",    "firstWorker",
      "petShop",   "firstPet",    "monument",        "monumentMines", "nextLand"};
  // A player whose feet are this far over the land's origin or lower is down in
  // the hole: the ground is at 0.5 and the first dug layer's floor at 0, already
  // walled in (the way out is the ladder).
  static constexpr float kInHoleBelow = 0.25f;

  // --- authored links and tuning ------------------------------------------------------
  Ref<Land> land;
  float arrowSpeed = 5.f;
  Ref<ArrowLookAt> arrowLook;  // the arrow template every arrow is copied from
  TargetNameObject firstTarget, sellTarget, workerTarget, workerFirstTarget, petsTarget, monumentTarget, landTarget,
      fisrtPetTagrget, blackTarget, monumentNumTarget;
  TargetNameObject ladderTopTarget, ladderBottonTarget;
  TargetNameObject elevatorTopTarget, elevatorBottonTarget;  // the bottom point is moved every frame
  TargetNameObject road1Target, road2Target;
  bool isRemove = true;    // left set, the group removes itself at start
  float workerCoin = 100;  // coins beyond the worker shop's price before its guidance starts

  // --- state ---------------------------------------------------------------------------
  std::array<Ref<ArrowLookAt>, kArrowCount> arrows;
  TargetNameObject target;        // where the "Player" arrow points now
  TargetNameObject targetGround;  // the surface target of the running guidance
  TargetNameObject targetTop;     // the top of the ladder or elevator to climb
  bool inElevator = false;
  int idx = -1;  // the running piece; -1 = none
  ArrowData arrowData;
  bool isMaxMine = false;         // the load is full (until it is unloaded where the guidance led)
  bool isSellBlack = false;       // the black-market hint was followed since the load became full
  bool isFirstSellBlack = false;  // the black-market hint is on; every other piece steps aside
  bool isFirstMustSellBlack = false;

  // The guidance group of `land`, or null (removed, or a land without guidance).
  static ArrowGroup* Of(const Land& land);
  // The pad the running piece leads to (worker shop, pet shop, monument, next
  // land), or null when the running piece leads elsewhere.
  Transform* GuidedPad() const;

  ArrowLookAt* Arrow(ArrowKey key) const { return arrows[static_cast<size_t>(key)].get(); }
  // The arrow named `key` ("Ladder", "Player", "road1"...), or null.
  ArrowLookAt* Arrow(std::string_view key) const;
  // Every flag set (never in practice: the black-market hint has no end).
  bool RomveArrow() const;
  // How many of the ten pieces are done (for the run report).
  int DoneCount() const;

  void Start() override;
  void Update() override;

 private:
  using Test = bool (ArrowGroup::*)();
  static const std::array<Test, kPieceCount> kPrioritys;

  bool FirstGame();
  bool SellMan();
  bool SellBalck();
  bool WorkerGame();
  bool WorkerFirstGame();
  bool PetsGame();
  bool FirstPetGame();
  bool MonumentGame();
  bool SellMonument();
  bool LandGame();

  // Routes the arrows to `point`: straight on the surface, through the ladder
  // or the elevator in the hole.
  void GameArrow(const TargetNameObject& point);
  // The same for the black-market hint's two single arrows.
  void GameBlackArrow(const TargetNameObject& point);
  void PlaceArrows();
  void ArrowAllHide();
  void Show(ArrowKey key, bool shown);
  // Show or hide for the black-market arrows: only while they may blink.
  void ShowBlack(ArrowKey key, bool shown);
  void BuildArrowData();
  // Marks a piece done and hides every arrow; false, for the test to return.
  bool Done(bool& flag);

  Player* ThePlayer() const;
  bool PlayerInHole(const Player& player) const;
  bool PlayerCarries() const;
  float Coins() const;
  int UnlockCost(int type) const;
  bool Unlocked(int type) const;
  int LandDepth() const;
  bool WorkerHired() const;
  static bool OwnsPet();
  bool SamePoint(const TargetNameObject& a, const TargetNameObject& b) const {
    return a.target && a.target.get() == b.target.get();
  }

  void OnArrowDisplay(GameEvent, Component*, const std::any&);
  void OnArrowHide(GameEvent, Component*, const std::any&);
  void OnLandChange(GameEvent, Component*, const std::any&);
  void OnCoinChange(GameEvent, Component*, const std::any&);
  void OnPlayerInElevator(GameEvent, Component*, const std::any&);

  std::array<EventSubscription, 5> events_;
  std::vector<DigTile*> undug_;  // the current layer's undug tiles, reused every frame
};

}  // namespace zv
