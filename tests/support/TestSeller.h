#pragma once
// TestSeller: a character that is not the player, with a basket of its own:
// what a worker is to the trading and
// building sites. Give fills its basket with mines of
// any land; it writes down the coin pop-ups a sale gives it.
//
//   TestSeller* seller = test::MakeSeller(spot);
//   seller->Give(0, 5);
#include "content/items/ItemTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "game/characters/Pawn.h"
#include "game/world/Mine.h"
#include "tests/support/TestDigger.h"

namespace zv::test {

class TestSeller : public Pawn {
 public:
  int coinPops = 0;  // PlayCoinEffect calls
  int lastPop = 0;   // their last coin value

  int GetMineMax() const override { return 1000; }
  bool IsPlayer() const override { return false; }
  void PlayCoinEffect(int rate) override {
    ++coinPops;
    lastPop = rate;
  }
  // Puts `count` mines picked up in land `land` into the basket.
  void Give(int land, int count) {
    const GameObject* templ = Resources::Load<GameObject>(content::kMinePath);
    const int here = landIdx;
    landIdx = land;
    for (int i = 0; i < count; ++i) {
      GameObject* go = Instantiate(templ, transform());
      go->GetComponent<Mine>()->SetEnabled(false);
      AddToBasket(*go);
    }
    landIdx = here;
  }
};

// A seller standing with its feet at `feet`.
inline TestSeller* MakeSeller(const Vector3& feet) {
  return MakeCharacterBody("Seller", feet)->AddComponent<TestSeller>();
}

}  // namespace zv::test
