#pragma once
// Autoplay (--autoplay): a bot that plays the game through the same one-finger
// input a player gives. Each frame it looks at the game as a player would see
// it and queues touches: it taps the buttons of whatever asks for a tap (an
// advertisement that may be closed, the level-up popup, boost offers, the
// welcome-back reward: both for an advertisement when one is ready, else the
// coins), and
// otherwise steers the character with a held drag: down the ladder, onto the
// undug tiles and free mines of the current layer, up the ladder once the
// basket is full, to the black market when it is open and an advertisement is
// ready, or else to the sell counter (round a stall to its front, as its
// counter is solid), and back down when the basket is empty.
// Once the land's elevator serves the current layer (from depth 100) it rides
// the elevator both ways instead of climbing. An advertisement offer that
// showed nothing (a failing network) is left alone for a while, longer after
// each failure in a row, and the bot plays on without it.
//
// With an empty basket on the surface it spends: it pays the land's unlock
// pads, each once it has the whole price. A pad the guidance arrows lead to
// comes first, as a new player follows them; otherwise the order is worker
// shop, bridge, pet shop, monument (a pad waiting for depth is passed over).
// Everywhere else it keeps its own rules, which the arrows would only slow:
// it digs the nearest tile (the arrows' first tile is one of them), sells at
// the black market when an advertisement is ready even where the arrows show
// the counter, and finds its own way out of the hole. It walks over
// an open bridge to the next land once that land's counter pays more per mine
// than this land's; before it leaves land 1 with its bridge paid, it rides
// the motorcycle when an advertisement is ready (it walks onto the ride point,
// watches the advertisement and rides on at motorcycle speed); with none ready
// and no ride taken yet, it waits up to half a minute for one, as a player
// would for the one ride land 1 offers, then crosses without. Workers come before the pads after the worker shop's:
// once the shop is open, the bot walks in to hire the land's first worker as soon as it can pay for it, and to hire or
// upgrade any other worker whose price is at most a quarter of its coins; in the menu it taps exactly those buttons,
// tab by tab, and switches the last hired worker to building stone while the land's monument site takes stone and no
// worker builds (with two or more hired, so one still sells). Pets come before the bridge: in the first land (whose pet
// shop pays the gems for its first egg when it opens) and wherever the gems already buy the land's egg, the pet shop's
// pad is paid before the bridge's; and whenever the gems buy the land's egg and the land's pet shop stands, the bot
// walks in and buys eggs while the gems last (it watches an advertisement for one more egg a visit when one is ready),
// then closes the shop. With a pet not yet looked at, or a pet slot its coins pay for, it opens the inventory, opens
// the slots it can afford (a slot only once it owns a pet to put there), taps "equip best" and closes it.
//
// While the land's monument site is open and its statue unfinished, and none
// of the land's workers builds stone (no worker hired, or one only), every
// second full load goes to the monument instead of the counter (the other
// keeps the pads paid); a statue finished on the way sends the rest to the
// counter at its tenfold price.
//
// It answers every popup: closes the news, sells a found
// treasure for an advertisement when one is ready (else at once), and once
// per run opens the settings, switches sound and vibration off and on again
// and closes them.
//
// It leaves the debug panel alone: that is a tester's tool, not the player's,
// and its cheats would make a balance run say nothing. What the panel's overlay
// shows, a run's report has in its "perf" section.
//
// It is a test tool and a demo: its decisions are simple on purpose, and every
// one of them is visible on screen.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"

namespace zv {
class DigTile;
class GameObject;
class Input;
class Land;
class MainScene;
class Mine;
class MonumentRegion;
class MotorRideTrigger;
class Player;
class TeleportationTunnel;
class DesktopAdScreen;
class Transform;
class UnlockRegion;
}  // namespace zv

namespace zv::app {

class Autoplay {
 public:
  // What the bot is doing, for logs and tests.
  enum class Goal {
    Wait,
    Tap,
    Dig,
    ClimbDown,
    ClimbUp,
    RideDown,
    RideUp,
    Sell,
    SellBlack,
    SellTunnel,
    Pay,
    Ride,
    Cross,
    Hire,
    Pets,
    Build
  };

  // Queues this frame's touches; install with Input::SetScript(std::ref(bot)).
  void operator()(Input& input);

  Goal goal() const { return goal_; }
  static const char* GoalName(Goal goal);

  // The way on the ground from `from` to `to` around a square hole centred on
  // `hole` (x, z): `to` itself when the straight line keeps clear of the hole,
  // else the best corner of the hole to walk to first, never `passed` (the
  // corner just reached, which would otherwise draw the walker back to it).
  static Vector2 NextWaypoint(Vector2 from, Vector2 to, Vector2 hole, std::optional<Vector2> passed = {});

 private:
  void Step(Input& input);
  // The test ad network's screen, once it exists (only with --ads).
  DesktopAdScreen* AdScreen();
  // Where on screen to tap now, if anything asks for a tap.
  std::optional<Vector2> FindTap();
  // Decides the goal and the heading for this frame; false to let go.
  bool Decide(Player& player, Land& land, Vector2& heading);
  // Pets (AutoplayPets.cpp). The button of the pet screens to tap now (buy an
  // egg, open a slot, equip best, close; the HUD's pet button to open the
  // inventory); null while a pet popup wants no tap (an egg hatching), when
  // nothing else may be tapped either; nothing when pets want nothing.
  std::optional<const GameObject*> PetButton();
  // The pet system's object while it is active, or null.
  GameObject* PetSystemObject();
  // The shown pet popup called `name` (under the pet system's canvas), or null.
  GameObject* PetPop(const char* name);
  // True while a pet popup is shown: they lie over the HUD's own popups, so
  // they are answered first (a popup under one takes no tap).
  bool PetPopupShown();
  // Heads into `land`'s open pet shop while the gems buy an egg there: to the
  // spot before its door, then in (out and in again when already inside).
  // False when there is nothing to buy.
  bool GoToPetShop(const Land& land, const Vector3& at, Vector2 hole, Vector2& heading);
  // True when `land`'s pet shop pad is paid before its bridge: where the gems
  // buy an egg there, and in the first land, whose shop pays for its first egg.
  static bool PetShopBeforeBridge(const Land& land);
  bool WalkTo(const Vector3& from, Vector2 to, Vector2 hole, Vector2& heading);
  // Heads into a facility's doorstep trigger `door` (it faces the facility's
  // pad): to the spot before it, outside the trigger, then in (`past` is set
  // once that spot is reached); standing in it already with nothing opened,
  // out and in again.
  void WalkIntoDoor(const Transform& door, const Vector3& at, Vector2 hole, bool& past, Vector2& heading);
  // The pad of `land` to pay now (or being paid), or null.
  static UnlockRegion* PadToPay(const Land& land, float coins);
  // The pad the land's guidance arrows lead to, when its whole price is held; else null.
  static UnlockRegion* GuidedPadToPay(const Land& land, float coins);
  // The next land, when its bridge is open and its counter pays more than this land's; else null.
  static Land* LandToCross(const Land& land);
  // The land's monument site when it is open, its statue takes mines and no worker of the land builds; else null.
  static MonumentRegion* MonumentToBuild(const Land& land);
  // Workers (AutoplayWorkers.cpp). The next button of the open hiring menu to
  // tap: a buy button worth pressing, the stone switch, else the close button.
  static const GameObject* EmployMenuButton(const MainScene& screen);
  // Heads into `land`'s open worker shop when something there is worth buying:
  // to the spot before its door, then in (out and in again when already
  // inside). False when nothing is worth buying there.
  bool GoToWorkerShop(const Land& land, const Vector3& at, Vector2 hole, Vector2& heading);
  // The open portal of `land`, or null.
  TeleportationTunnel* OpenTunnel(const Land& land);
  // The motorcycle ride point, while a ride is worth taking: it is open, the
  // player is not riding, an advertisement is ready and no ride was asked for lately.
  MotorRideTrigger* RideToTake(const Player& player, const Land& land);
  // True while the bot, about to leave land 1 with no ride taken yet this run,
  // still waits for an advertisement to take one (at most kRideWaitSeconds).
  bool WaitForRide(const Player& player, const Land& land);
  // The settings visit: the next button to tap, if the visit is under way.
  std::optional<Vector2> SettingsTap();
  // Heads for `entry` from a run-up point `runUp` units before it along `way`
  // (the way into the entry: a ladder end or an elevator stage), then straight in.
  void Approach(const Vector3& at, Vector2 entry, Vector2 way, float runUp, Vector2 hole, bool onSurface,
                Vector2& heading);
  void HoldHeading(Input& input, Vector2 heading);
  void LetGo(Input& input);
  void UnstickIfNeeded(const Vector3& at, Vector2& heading);
  // Advertisement offers are taken when one is ready, unless the last ones
  // failed (an offer that never shows is backed off, doubling, and play goes on).
  bool AdsWorthTrying() const;
  void WatchAdRequests();

  Goal goal_ = Goal::Wait;
  Goal loggedGoal_ = Goal::Wait;
  bool pressed_ = false;
  bool tapUpNext_ = false;
  Vector2 tapAt_{0, 0};
  int settleFrames_ = 0;      // frames to wait after a tap before looking again
  bool selling_ = false;      // on the way to sell (set when full, cleared when empty)
  bool blackFailed_ = false;  // the black market sold nothing this trip: use the counter
  bool buildTrip_ = false;    // this load goes to the monument
  bool builtLast_ = false;    // the last load went to the monument
  float atSiteSeconds_ = 0;   // game seconds spent standing at a site without a sale
  // Stuck detection: where the character was when it last made headway.
  Vector3 lastProgressAt_{0, 0, 0};
  float stuckSeconds_ = 0;
  float detourSeconds_ = 0;
  Vector2 detour_{0, 0};
  Ref<DesktopAdScreen> adScreen_;
  Ref<GameObject> petSystem_;      // the pet screens' root, once looked up
  uint64_t adsRequestedSeen_ = 0;  // the run's rewarded requests when last looked at
  uint64_t adsShownAtRequest_ = 0;
  uint64_t adsShownSeen_ = 0;  // the run's rewarded shows when last looked at
  double adAskedAt_ = 0;
  bool adAnswerPending_ = false;
  int adFailures_ = 0;  // requests in a row that showed nothing
  double adBackOffUntil_ = 0;
  uint64_t adLookFrame_ = 0;
  std::optional<Vector2> passedCorner_;              // the last corner of the hole reached on the surface
  int settingsStep_ = 0;                             // taps of the settings visit made so far (all of them: done)
  bool settingsTapNext_ = false;                     // the tap found is the settings visit's next
  bool shopDoorNext_ = false;                        // on the way into the worker shop: past the spot before its door
  int eggsByAd_ = 0;                                 // eggs asked of an advertisement this visit to the shop
  bool inventoryDone_ = false;                       // equip best tapped on this opening of the inventory
  size_t ownedAtLastLook_ = 0;                       // pets owned when the inventory was last opened
  bool padStepOut_ = false;                          // on a pad that takes no coins: off it, to enter again
  bool petDoorNext_ = false;                         // on the way into the pet shop: past the spot before its door
  double adEggAt_ = -1e9;                            // game seconds when an egg was last fetched for an advertisement
  std::array<Ref<TeleportationTunnel>, 8> tunnels_;  // each land's portal, once looked up
  Ref<MotorRideTrigger> ride_;                       // the ride point, once it is open
  double rideAskedAt_ = -1e9;                        // game seconds when a ride was last asked for
  double rideWaitUntil_ = -1;                        // game seconds until which a first ride is waited for
  std::vector<DigTile*> tiles_;
  std::vector<Ref<Mine>> mines_;
};

}  // namespace zv::app
