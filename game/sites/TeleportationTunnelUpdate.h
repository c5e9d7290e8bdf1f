#pragma once
// TeleportationTunnelUpdate: the portal's trigger. Any character, player or
// worker, that walks in with mines sells its whole basket at once: mines of
// every land, each at the counter price of its own land (ten times that once
// that land's monument is complete), times the equipped pets' bonus. The coins
// are paid and the basket emptied in the same step, so a game stopped during
// the show that follows has lost nothing and been paid once.
//
// While the player is in the portal's land the sale is shown: copies of the
// sold mines, in their lands' colours, fly from where they were carried into
// the portal along curved paths (about a hundred at most, however big the
// basket), and "+coins" rises from it. Everything shown comes from the
// portal's pools.
#include <array>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"

namespace zv {

class GameObject;
class Material;
class Pawn;
class TeleportationTunnel;

class TeleportationTunnelUpdate : public Component {
 public:
  static constexpr int kMaxShown = 100;       // flying mines at most per sale, about
  static constexpr int kPathPoints = 20;      // points of a flight's polyline
  static constexpr float kFlightTime = 1.5f;  // seconds a mine flies
  static constexpr float kTextWait = 1.f;     // seconds the text stands before rising
  static constexpr float kTextRise = 1.f;     // seconds it rises

  Ref<TeleportationTunnel> tunnel;
  // The blinking ore material of each land, loaded on first use.
  std::array<std::shared_ptr<Material>, 8> mineColorDic;

  // Sells `pawn`'s whole basket here; nothing for an empty one. Returns the coins paid.
  float Sell(Pawn& pawn);

  void OnEnable() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  // Shows the sale of `count` mines that earned `coin` (positions in basket order in positions_).
  void SellRegion(float coin, int count);
  const std::shared_ptr<Material>& MineColor(int land);

  // Buffers kept between sales so that a sale allocates nothing once warm.
  std::array<std::vector<int>, 8> groups_;  // land -> the basket positions of its mines
  std::vector<Vector3> positions_;          // world position of each sold mine, in basket order
  std::vector<GameObject*> flying_;         // the pooled mines of the sale
};

}  // namespace zv
