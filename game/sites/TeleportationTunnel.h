#pragma once
// TeleportationTunnel: the portal that opens at the bottom of a land's hole
// once the land is 1000 layers deep. A character walking into it sells its
// whole basket at once (the trigger, TeleportationTunnelUpdate, does that);
// this part places the portal at the bottom of the hole on every finished
// layer, opens it, announces it, and keeps the pools of flying mines and of
// reward texts that show a sale, so that a sale makes no new objects once the
// pools are warm.
//
// Open is final: a land that reaches depth 1000 opens its portal then (the
// news popup only while the player is in that land), and a land restored at
// 1000 or deeper opens it at start-up.
#include <any>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/EventSubscription.h"
#include "game/core/GameEvent.h"
#include "game/data/GameFormula.h"
#include "game/sites/DepthNews.h"

namespace zv {

class Land;

class TeleportationTunnel : public Component {
 public:
  // --- authored links --------------------------------------------------------------
  Ref<Land> land;
  Ref<Transform> holeTop;            // the hole's centre at the surface
  Ref<Transform> holeBottom;         // kept at the floor of the current layer (the tunnel moves it)
  Ref<Transform> teleportation;      // the portal's looks
  Ref<GameObject> minePrefab;        // template of a flying mine
  Ref<Transform> minePool;           // parent of pooled mines and text anchors
  Ref<DepthNews> UnlockHoleUI;       // the news popup ("portal unlocked")
  Ref<GameObject> updateGameObject;  // holds the selling trigger
  Ref<Transform> holeCenter;         // where flying mines end and where the text starts
  Ref<Transform> holeTopCenter;      // the control point of the flight curves
  Ref<Transform> textTop;            // where the text rises to
  Ref<RectTransform> canvas;         // parent of the reward texts (a screen canvas)
  Ref<Text> rewardText;              // template of the reward text
  int mineCount = 100;               // initial size of the mine pool

  // --- pools (an item is free while its object is inactive) -------------------------
  std::vector<Ref<GameObject>> mines;
  std::vector<Ref<Transform>> textsGroup;  // world-space anchors the texts follow
  std::vector<Ref<Text>> texts;

  static constexpr int Depth() { return GameFormula::depthMarkList[2]; }
  int landIdx() const;
  // The portal stands open.
  bool IsOpen() const { return open_; }

  // Where the portal stands: beside the east wall, two units over the floor of the current layer.
  Vector3 HolePosition() const;
  // `count` free pooled mines into `out` (the pool grows by `count` when too few are free).
  void GetMines(int count, std::vector<GameObject*>& out);
  // A free reward text at the screen point of holeCenter (the pool grows when none is free).
  Text* GetText();
  // A free text anchor at holeCenter (the pool grows when none is free).
  Transform* GetTextPos();
  // Puts `text` at the canvas place of the screen point of world point `world`
  // (with `keepX`, only its height changes).
  void PlaceText(Text& text, const Vector3& world, bool keepX = false) const;
  // The rising "+coins" of a sale, by its text's place in `texts` and its
  // anchor's in `textsGroup`: shown at holeCenter; kept at its anchor's
  // screen height while the anchor rises; hidden and put back at holeCenter.
  void ShowText(size_t text, size_t anchor);
  void FollowAnchor(size_t text, size_t anchor);
  void HideText(size_t text, size_t anchor);
  // Moves the portal, its trigger and the hole's bottom point to the current bottom of the hole.
  void MoveToHole();

  // The quadratic Bezier point: (1 - t)^2 start + 2t(1 - t) center + t^2 end.
  static Vector3 GetBezierPoint(float t, const Vector3& start, const Vector3& center, const Vector3& end);

  void Start() override;

 private:
  void OnDigDepth(GameEvent e, Component* sender, const std::any& param);
  // Shows the portal and its trigger where the bottom is now; fills the pools once.
  void Open();
  // Fills the pools.
  void MineInit();
  GameObject* NewMine();
  Text* NewText();
  Transform* NewTextPos();

  Text* TextAt(size_t i) const { return i < texts.size() ? texts[i].get() : nullptr; }
  Transform* AnchorAt(size_t i) const { return i < textsGroup.size() ? textsGroup[i].get() : nullptr; }

  EventSubscription depthChange_;
  bool open_ = false;
  bool poolsFilled_ = false;
};

}  // namespace zv
