#pragma once
// FoundTreasure: the player dug up a treasure and sells it, for more after a
// rewarded advertisement or for less at once. The treasure's model turns in
// the popup, rendered by the treasure camera. Only a sale ends the popup.
//
// A found treasure waits in its land's saved record until it is sold, so a
// game stopped with the popup open offers it again at the next start; the
// coins and the end of the wait are saved together.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/core/PlayCounters.h"

namespace zv {

class RawImage;
class Text;

class FoundTreasure : public Component {
 public:
  // The render layer the treasure camera draws.
  static constexpr int TREASURE_LAYER = 13;

  // --- authored links, in this order ----------------------------------------------
  Ref<Text> Tname;              // the treasure's name
  Ref<Transform> treasures;     // where the shown model goes (seen by the treasure camera)
  Ref<GameObject> coinImage;    // the advertisement offer's coin
  Ref<GameObject> prisText;     // and its price
  Ref<GameObject> loadText;     // shown instead while no advertisement is ready
  Ref<RawImage> treasureImage;  // the treasure camera's picture
  int priceToLib = 2000;        // coins after a rewarded advertisement
  int priceToPawn = 500;        // coins at once
  Ref<GameObject> tr;           // the model copy shown, or none

  int landIdx = -1;  // the land whose treasure is offered (its record keeps it until sold)
  // The model's stage with the treasure camera: awake only while the popup is
  // shown, so that nothing turns or draws for a closed popup. May be empty.
  Ref<GameObject> treasureStage;

  // Shows a copy of the treasure template `obj`, found in land `land_idx`.
  void updateIMG(const GameObject* obj, int land_idx);
  // Bound to the two buttons.
  void sellToLib();
  void sellToPawn();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // Pays `coins`, counted as the income `income`, and closes the popup.
  void Sell(int coins, double PlayCounters::*income);
};

}  // namespace zv
