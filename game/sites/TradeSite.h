#pragma once
// What the sell region and the black market share: the price a site of a land
// pays, its looks (the price label, the land's mine icon, the ore on display),
// its speech bubble, and who is stepping in.
#include <memory>
#include <string>

#include "engine/core/Ref.h"

namespace zv {

class Collider;
class GameObject;
class Material;
class Pawn;
class Player;
class SpriteRenderer;
class TextMesh;

namespace TradeSite {

// A site's price, as GameFormula::GetMineRate types: before and after the
// land's monument is complete.
struct PriceTypes {
  int base;
  int monument;
};
// What a site is set up with for its land.
struct LandPrice {
  int rate;             // coins per mine now
  bool awaitsMonument;  // the monument is not complete: the site listens for it
};

// The land's monument is complete: its saved remainder is 0 (-1 means nothing was ever built in).
bool MonumentComplete(int land_idx);
// Sets a site up for land `land_idx`: its price now on the label, the land's
// mine icon ("UI/land{n}/mine_icon") on `icon` and its ore material `mat` on
// every renderer under `mineTiles`.
LandPrice SetLand(int land_idx, PriceTypes types, TextMesh* coinTxt, SpriteRenderer* icon, GameObject* mineTiles,
                  const std::shared_ptr<Material>& mat);
// Shows `rate` (coins per mine) on the price label.
void ShowPrice(TextMesh* coinTxt, int rate);
// The character whose collider touched a site's trigger, or null.
Pawn* PawnOf(Collider& other);
// The player's character whose collider touched a site's trigger, or null.
Player* PlayerOf(Collider& other);
// Shows or hides an optional object.
void SetShown(const Ref<GameObject>& go, bool shown);
// Puts `say` into the bubble's text and shows the bubble; the bubble's child
// "Board", when it has one, is widened or narrowed to the words.
void Say(const Ref<GameObject>& bubble, TextMesh* text, const std::string& say);

}  // namespace TradeSite
}  // namespace zv
