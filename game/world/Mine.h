#pragma once
// Mine: an ore piece. Hidden in a tile (dark, no physics) until the tile is dug,
// then lying free in the hole (blinking) for 30 s of game time, when a character
// may take it; taken, it flies into a basket. While the player's magnet boost
// runs, free mines of the player's land within the magnet radius fly to the
// player by themselves.
//
// The component is switched off while the mine is hidden and once it has been
// taken, so only free and magnetic mines cost a per-frame step.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace zv {

class Land;
class Material;
class WorldPawn;

class Mine : public Component {
 public:
  enum class MineState : int { Create = -1, Normal = 0, collect = 2, Bag = 3, Exchange = 4, End = 5 };

  MineState mineState = MineState::Create;
  int landIdx = 0;                     // the land the mine came from (0..7)
  Ref<Land> land;                      // set when the land registers the mine, 1 s after release
  Ref<WorldPawn> belongWorker;         // the worker heading for this mine, or null
  std::shared_ptr<Material> lightMat;  // carried look
  std::shared_ptr<Material> blinkMat;  // free look
  bool magnetic = false;               // drawn to the player by the magnet boost
  float speed = 5.f;                   // flight speed while magnetic, units per second
  float waiting = 30.f;                // seconds a free mine may lie before it is destroyed

  // Shows `dark` now (hidden look) and keeps the other two for later.
  void SetMat(std::shared_ptr<Material> dark, std::shared_ptr<Material> light, std::shared_ptr<Material> blink);
  // Released from its tile: free, blinking, and perhaps drawn by the magnet at once.
  void InitNormal();
  // Lying free.
  bool CanCollect() const { return mineState == MineState::Normal; }
  // Starts the flight to the player when the mine is free and within the
  // player's magnet radius (the player calls it for every free mine of its
  // land when the magnet boost starts).
  void SetMagnetic();
  bool IsMagnetic() const { return magnetic; }
  // Taken by a character: carried look, no collider or trail; leaves its land's list.
  void Collected();
  // The end of a mine (sold, built in, timed out): it leaves at the end of the
  // frame as a destroyed one would, and its land keeps it for a tile to come.
  static void Retire(GameObject& go);
  // Hidden again, as a new copy of `model` (the land's mine template) is made:
  // the fields, the body at rest, collider, trail and step switched off.
  void ResetForReuse(const Mine& model);

  void Awake() override;
  void Update() override;

 private:
  // Turns magnetic when the player's magnet boost runs in this mine's land.
  void updateMagneticState();
  // Leaves the land's list (if registered).
  void LeaveLand();
  void SetPhysicsFree(bool free);
  void SetTrail(bool on);
  void ShowMaterial(const std::shared_ptr<Material>& mat);
};

}  // namespace zv
