// The trading sites in the game scene: land 1's counter and black market
// buying the land's mines, their bubbles, the advertisement the black market
// asks for, leaving in the middle of a sale, a finished monument's prices, and
// a character that is not the player at both sites. Ads come from the scripted
// mediation SDK, which the test makes ready, show, pay or close.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "content/items/ItemTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/Renderer.h"
#include "game/characters/Player.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"
#include "game/data/LandProfile.h"
#include "game/data/Profile.h"
#include "game/pets/PetInventoryData.h"
#include "game/sites/BlackEnterRegion.h"
#include "game/sites/BlackRegion.h"
#include "game/sites/SellRegion.h"
#include "game/world/Land.h"
#include "game/world/Mine.h"
#include "tests/support/GameRig.h"
#include "tests/support/TestDigger.h"
#include "tests/support/TestSeller.h"

using namespace zv;
using test::Format;
using RewardType = BaseAdsManager::RewardType;
using test::MakeSeller;
using test::TestSeller;

namespace {

using test::MakeSeller;
using test::TestSeller;

// Land arguments are zero-based indices, so "land 1" in the test names is index 0 here. Boot has
// to run first in each test: the other helpers reach into the booted scene, the player or the
// scripted SDK.
class SitesScenario : public ::testing::Test, public test::GameRig {
 protected:
  // Starts the game scene with land 2 open (land 1's bridge paid) and the
  // scripted ad SDK; nothing is loaded until AdReady. A second boot is a
  // restart on the same saved game.
  void Boot() {
    GameRig::Boot({.save = [] { LandProfile::Instance()->SetUnlockRemain(0, 3, 0); }, .ads = true});
    // Tests count this event to tell that a sale ended, and that a visit without a sale did not
    // report one.
    Listen({GameEvent::OnCapacityHide});
  }
  // The cast is unchecked, so it holds only while the land's sellRegion really is a SellRegion;
  // the same goes for Black below.
  SellRegion& Sell(int land) { return static_cast<SellRegion&>(*LandAt(land).sellRegion); }
  BlackRegion& Black(int land) { return static_cast<BlackRegion&>(*LandAt(land).blackRegion); }
  Vector3 SellSpot(int land) { return Sell(land).transform()->position(); }
  Vector3 BlackSpot(int land) { return Black(land).transform()->position(); }
  // In the black market's approach, outside its trade spot.
  Vector3 Approach(int land) { return BlackSpot(land) + Vector3{-1.8f, 0, -1.5f}; }
  // The player's start: in front of the hole, away from both sites.
  Vector3 Away(int land) { return LandAt(land).digGroup->position() + Vector3{0, 0.5f, -4}; }
  // Puts `count` mines picked up in land `land` into the player's basket.
  void Carry(int land, int count) {
    // AddMine takes no land argument, so the player's landIdx is switched for the call and then
    // put back. Carry(1, 4) while standing in land 1 adds four of land 2's mines and leaves the
    // player's current land as it was.
    const int here = P().landIdx;
    P().landIdx = land;
    P().AddMine(count);
    P().landIdx = here;
  }
  float Coins() { return Profile::Instance()->Coin(); }
  ScriptedAdSdk& Sdk() { return *ads->sdk; }
  void AdReady() { ads->BringUpAds(); }
  // What a bubble says, or "" while it is hidden.
  static std::string Said(const GameObject* bubble, const TextMesh* text) {
    // A missing bubble, a missing text and a hidden bubble all read as "". Where a test expects
    // "", it therefore proves that nothing is said, not that the bubble exists.
    return bubble && bubble->activeSelf() && text ? text->text() : "";
  }
  std::string SellSays(int land) {
    // The bubble may be absent, hence the null check before its text is looked up. Passing true
    // searches inactive objects too, so the text is found while the bubble is hidden and Said
    // alone decides what counts as showing.
    const GameObject* pop = Sell(land).dialogPop.get();
    return Said(pop, pop ? pop->GetComponentInChildren<TextMesh>(true) : nullptr);
  }
  std::string BlackSays(int land) {
    const BlackEnterRegion& enter = *Black(land).enterRegion;
    return Said(enter.dialogPop.get(), enter.coinTxt.get());
  }
  bool NoAdsShown(int land) { return Black(land).noAds->activeSelf(); }
};

// --- the sell region -------------------------------------------------------------------

TEST_F(SitesScenario, Land1sCounterBuysItsMinesAtOneCoinEachUntilTheyRunOut) {
  Boot();
  SellRegion& sell = Sell(0);
  EXPECT_EQ(sell.mineRate, 1);
  EXPECT_EQ(sell.coinTxt->text(), "1");
  EXPECT_EQ(sell.mineIcon->sprite().get(), Resources::Load<Sprite>("UI/land1/mine_icon"));
  for (const Renderer* r : sell.mineTiles->GetComponentsInChildren<Renderer>(true))
    EXPECT_EQ(r->sharedMaterial(), LandAt(0).lightMineMat);

  Carry(0, 12);
  // The position is set directly and the frames are stepped by hand, so the test catches the sale
  // in its first frame, with most of the twelve mines still in the basket.
  P().transform()->SetPosition(SellSpot(0));
  for (int i = 0; i < 5 && !P().isSelling; ++i) rt().RunFrame(0.02f);
  ASSERT_TRUE(P().isSelling);
  EXPECT_GT(sell.dropPos->childCount(), 0u) << "a sold mine flies to the crate";
  // One mine leaves the basket every 0.02 s and pays one coin.
  float coins = Coins();
  // Both values are sampled after the sale has begun, because the frames above may already have
  // sold a mine. From here each 0.02 s frame is compared with the one before it.
  size_t carried = P().mineList.size();
  while (P().isSelling) {
    rt().RunFrame(0.02f);
    // The frame that ends the sale need not sell a mine, so it is left out of the per-frame
    // checks.
    if (!P().isSelling) break;
    EXPECT_FLOAT_EQ(Coins(), coins + 1.f);
    EXPECT_EQ(P().mineList.size(), carried - 1);
    coins = Coins();
    carried = P().mineList.size();
  }
  EXPECT_FLOAT_EQ(Coins(), 12.f);
  EXPECT_TRUE(P().mineList.empty());
  EXPECT_FALSE(P().basket->activeSelf());
  // The event comes once for the whole sale, not once for each mine.
  EXPECT_EQ(events->Count(GameEvent::OnCapacityHide), 1u);
  Frames(30);
  EXPECT_EQ(sell.dropPos->childCount(), 0u) << "the sold mines are gone once they landed";
  EXPECT_EQ(SellSays(0), "");
}

TEST_F(SitesScenario, LeavingTheCounterMidSaleKeepsTheRestAndComingBackSellsIt) {
  Boot();
  Carry(0, 20);
  Carry(1, 4);
  P().transform()->SetPosition(SellSpot(0));
  // Six frames of 0.02 s sell at most about six of the twenty mines, so the player leaves with the
  // sale clearly unfinished.
  for (int i = 0; i < 6; ++i) rt().RunFrame(0.02f);
  Place(Away(0));
  EXPECT_FALSE(P().isSelling);
  const float sold = Coins();
  EXPECT_GT(sold, 0.f);
  EXPECT_LT(sold, 20.f);
  // At one coin a mine the coins earned are also the number of mines sold: 5 coins would leave 15
  // in the basket.
  EXPECT_EQ(P().MineCount(0), 20 - static_cast<int>(sold));
  // A second away from the counter would expose a sale that went on without the player.
  Seconds(1);
  EXPECT_FLOAT_EQ(Coins(), sold);
  Place(SellSpot(0));
  // Fewer than twenty mines remain, which takes under 0.4 s at 0.02 s each.
  Seconds(1);
  EXPECT_FLOAT_EQ(Coins(), 20.f);
  EXPECT_EQ(P().MineCount(0), 0);
  EXPECT_EQ(P().MineCount(1), 4) << "other lands' mines stay in the basket";
}

// Two passes are made, one with an empty basket and one with only land 2's mines. Neither starts a
// sale, so neither may announce the end of one.
TEST_F(SitesScenario, WalkingThroughTheCounterWithNothingToSellEndsNoSale) {
  Boot();
  Place(SellSpot(0));
  Place(Away(0));
  Carry(1, 3);
  Place(SellSpot(0));
  Place(Away(0));
  EXPECT_EQ(events->Count(GameEvent::OnCapacityHide), 0u);
  EXPECT_FLOAT_EQ(Coins(), 0.f);
}

// --- the bubbles -----------------------------------------------------------------------

enum class Site { Counter, BlackApproach };
// Own and other are relative to the site's land, not to the player's.
enum class Load { Nothing, OwnMines, OtherMines };

// The name becomes part of the test's name, so it must be unique and hold only letters, digits or
// underscores, as GoogleTest requires.
struct BubbleCase {
  const char* name;
  Site site;
  int land;  // land index of the site
  Load load;
  const char* said;  // "" for no bubble
};

class Bubbles : public SitesScenario, public ::testing::WithParamInterface<BubbleCase> {};

TEST_P(Bubbles, TheSiteSaysWhyNothingHappensAndStopsWhenThePlayerLeaves) {
  const BubbleCase& c = GetParam();
  Boot();
  // The basket is filled before the player walks in, so the site meets the load under test on
  // entry.
  if (c.load == Load::OwnMines) Carry(c.land, 3);
  // The other colour comes from whichever of the first two lands is not the site's.
  if (c.load == Load::OtherMines) Carry(c.land == 0 ? 1 : 0, 3);
  if (c.site == Site::Counter) {
    Place(SellSpot(c.land));
    EXPECT_EQ(SellSays(c.land), c.said);
    // Three mines sell in about 0.06 s, so the sale may be over by the time this line runs. Coins
    // already earned therefore count as a sale too.
    EXPECT_EQ(P().isSelling || Coins() > 0, c.load == Load::OwnMines) << "only the land's own mines sell";
  } else {
    LandAt(c.land).ShowBlack(true);
    // The approach is used rather than the trade spot, so the bubble is tested without bringing an
    // advertisement into play.
    Place(Approach(c.land));
    EXPECT_EQ(BlackSays(c.land), c.said);
  }
  EXPECT_EQ(P().landIdx, c.land);
  Place(Away(c.land));
  // Both sites are checked whichever was visited, so a bubble left open at either one fails the
  // case.
  EXPECT_EQ(SellSays(c.land), "");
  EXPECT_EQ(BlackSays(c.land), "");
}

INSTANTIATE_TEST_SUITE_P(
    Sites, Bubbles,
    ::testing::Values(
        BubbleCase{"counterEmptyHandedInLand1", Site::Counter, 0, Load::Nothing, ""},
        BubbleCase{"counterEmptyHandedInLand2", Site::Counter, 1, Load::Nothing, "My mines are worth more!"},
        BubbleCase{"counterOtherColour", Site::Counter, 0, Load::OtherMines, "It's not kind of mine I want!"},
        BubbleCase{"counterOtherColourInLand2", Site::Counter, 1, Load::OtherMines, "It's not kind of mine I want!"},
        BubbleCase{"counterOwnMines", Site::Counter, 0, Load::OwnMines, ""},
        BubbleCase{"blackEmptyHanded", Site::BlackApproach, 0, Load::Nothing, "Bring me mines!"},
        BubbleCase{"blackOtherColour", Site::BlackApproach, 0, Load::OtherMines, "Wrong color mines!"},
        BubbleCase{"blackOwnMines", Site::BlackApproach, 0, Load::OwnMines, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SitesScenario, AMarketHiddenWithThePlayerInsideComesBackWithoutItsBubbleOrSign) {
  Boot();
  LandAt(0).ShowBlack(true);
  Place(Approach(0));
  ASSERT_EQ(BlackSays(0), "Bring me mines!");
  // AdReady was not called, so stepping onto the trade spot raises the no-ads sign. The market now
  // has both a bubble and a sign to lose.
  Place(BlackSpot(0));  // no advertisement is ready
  ASSERT_TRUE(NoAdsShown(0));
  LandAt(0).ShowBlack(false);  // a hidden trigger hears no exit
  // The player leaves while the market is hidden, so no exit reaches it. Unless hiding or showing
  // the market clears them, the old bubble and sign would reappear with nobody there.
  Place(Away(0));
  LandAt(0).ShowBlack(true);
  Frames(3);
  EXPECT_EQ(BlackSays(0), "");
  EXPECT_FALSE(NoAdsShown(0));
}

// --- the black market ------------------------------------------------------------------

TEST_F(SitesScenario, AWatchedAdvertisementSellsAtFiveTimesBaseAndTheMarketClosesASecondAfter) {
  Boot();
  BlackRegion& black = Black(0);
  // Five times land 1's base price of one coin.
  EXPECT_EQ(black.mineRate, 5);
  EXPECT_EQ(black.coinTxt->text(), "5");
  EXPECT_EQ(black.mineIcon->sprite().get(), Resources::Load<Sprite>("UI/land1/mine_icon"));
  EXPECT_EQ(black.enterRegion->landIdx, 0);
  AdReady();
  Carry(0, 10);
  // The market is shown before the player steps in, so that the step is an entry it can notice.
  LandAt(0).ShowBlack(true);
  Place(BlackSpot(0));
  // The count rises when the game asks for the advertisement; the scripted SDK has not played it
  // yet.
  ASSERT_EQ(Sdk().ShowCount(Format::Rewarded), 1);
  EXPECT_EQ(BaseAdsManager::rewardType(), RewardType::Black);
  EXPECT_FALSE(NoAdsShown(0));
  EXPECT_FALSE(P().isSelling) << "nothing sells before the advertisement pays";
  // No further advertisement is loaded, so the sale rests on this one alone.
  WatchAd(/*loadNext=*/false);
  EXPECT_TRUE(P().isSelling);
  EXPECT_TRUE(P().sellBlack);
  // Ten mines at 0.02 s each sell in about 0.2 s and pay 10 x 5 = 50 coins. Half a second covers
  // the sale but ends before the market's closing second is up, so it must still be active below.
  Seconds(0.5f);
  EXPECT_FLOAT_EQ(Coins(), 50.f);
  EXPECT_FALSE(P().isSelling);
  EXPECT_FALSE(P().sellBlack);
  EXPECT_TRUE(black.gameObject()->activeSelf());
  // Together with the half second above, this passes the full second after the sale's end.
  Seconds(1.1f);
  EXPECT_FALSE(black.gameObject()->activeSelf()) << "hidden one second after the sale";
}

struct AdCase {
  const char* name;
  bool ready;
  // Plays the SDK's part after the player has entered the market. It is a plain function pointer,
  // so the lambdas given for it cannot capture anything.
  void (*sdkDoes)(ScriptedAdSdk&);
};

class UnpaidAds : public SitesScenario, public ::testing::WithParamInterface<AdCase> {};

TEST_P(UnpaidAds, NothingSellsWithoutAPaidAdvertisement) {
  const AdCase& c = GetParam();
  Boot();
  if (c.ready) AdReady();
  Carry(0, 10);
  LandAt(0).ShowBlack(true);
  Place(BlackSpot(0));
  // With an advertisement ready the market asks for it and shows no sign; with none ready it asks
  // for nothing and shows the sign instead.
  EXPECT_EQ(Sdk().ShowCount(Format::Rewarded), c.ready ? 1 : 0) << c.name;
  EXPECT_EQ(NoAdsShown(0), !c.ready) << c.name;
  c.sdkDoes(Sdk());
  // A sale of ten mines needs only about 0.2 s, so a wrongly started one would have paid by now.
  Seconds(1);
  EXPECT_FALSE(P().isSelling) << c.name;
  EXPECT_FLOAT_EQ(Coins(), 0.f) << c.name;
  EXPECT_EQ(P().MineCount(0), 10) << c.name;
  // Leaving must take the sign down, which matters in the noneReady case, the one that raised it.
  Place(Away(0));
  EXPECT_FALSE(NoAdsShown(0)) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Sites, UnpaidAds,
                         ::testing::Values(AdCase{"noneReady", false, [](ScriptedAdSdk&) {}},
                                           AdCase{"closedEarly", true,
                                                  [](ScriptedAdSdk& s) {
                                                    // Displayed and then hidden with no reward in
                                                    // between, which is how an advertisement closed
                                                    // early looks to the game.
                                                    s.Display(Format::Rewarded);
                                                    s.Hide(Format::Rewarded);
                                                  }},
                                           AdCase{"failedToShow", true,
                                                  [](ScriptedAdSdk& s) { s.FailToDisplay(Format::Rewarded); }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SitesScenario, WithAnAdvertisementReadyTheMarketAsksForNoneForAnotherLandsMines) {
  Boot();
  AdReady();
  // The basket holds only land 2's mines, which land 1's market does not buy, so the player must
  // not be made to watch an advertisement for nothing.
  Carry(1, 10);
  LandAt(0).ShowBlack(true);
  Place(BlackSpot(0));
  Seconds(1);
  EXPECT_EQ(Sdk().ShowCount(Format::Rewarded), 0);
  EXPECT_FALSE(P().isSelling);
  EXPECT_EQ(P().MineCount(1), 10);
}

TEST_F(SitesScenario, LeavingTheMarketMidSaleLetsTheSaleRunAndComingBackAsksForNoSecondAdvertisement) {
  Boot();
  AdReady();
  Carry(0, 60);  // 1.2 s of selling
  Carry(1, 2);
  LandAt(0).ShowBlack(true);
  Place(BlackSpot(0));
  WatchAd(/*loadNext=*/false);
  ASSERT_TRUE(P().isSelling);
  // With another advertisement ready, the unchanged show count below can only come from the sale
  // in progress, not from a lack of advertisements.
  Sdk().LoadSucceeds(Format::Rewarded);  // the next advertisement is ready
  ASSERT_TRUE(BaseAdsManager::INSTANCE()->RewardedAdsIsReady());
  Place(Approach(0));
  Place(BlackSpot(0));
  EXPECT_TRUE(P().isSelling);
  EXPECT_EQ(Sdk().ShowCount(Format::Rewarded), 1) << "entering while selling starts no advertisement";
  EXPECT_FALSE(NoAdsShown(0));
  // Unlike the counter, the market does not stop its sale when the player walks off.
  Place(Away(0));
  EXPECT_TRUE(P().isSelling);
  Seconds(1.5f);
  // All sixty of land 1's mines are paid at five coins each, including those sold after the player
  // left.
  EXPECT_FLOAT_EQ(Coins(), 300.f);
  EXPECT_EQ(P().MineCount(1), 2);
  EXPECT_FALSE(P().isSelling);
}

TEST_F(SitesScenario, ABlackMarketSaleCarriedPastTheCounterKeepsItsPrice) {
  Boot();
  AdReady();
  Carry(0, 60);
  LandAt(0).ShowBlack(true);
  Place(BlackSpot(0));
  WatchAd(/*loadNext=*/false);
  ASSERT_TRUE(P().sellBlack);
  // Entering the counter could reset the price to one coin, and leaving it could stop the sale.
  // The full 60 x 5 = 300 coins below show that neither happened.
  Place(SellSpot(0));
  Place(Away(0));
  EXPECT_TRUE(P().isSelling);
  Seconds(1.5f);
  EXPECT_FLOAT_EQ(Coins(), 300.f);
}

// --- prices after the monument ---------------------------------------------------------

TEST_F(SitesScenario, AFinishedMonumentRaisesItsOwnLandsPricesTenfoldAndNoOthers) {
  Boot();
  // The saved state and the event are both needed: the event tells the running scene, and the
  // saved zero is what the second Boot finds.
  LandProfile::Instance()->SetMonumentRemain(2, 0);
  EventManager::Instance()->PostNotification(GameEvent::OnMonumentFinish, nullptr, std::any(2));
  for (int land = 0; land < 8; ++land) {
    // The base price is the land's index plus one. For index 2 the counter pays 3 x 10 = 30 and
    // the black market 3 x 5 x 10 = 150; index 1 stays at 2 and 10.
    const int base = land + 1, factor = land == 2 ? 10 : 1;
    EXPECT_EQ(Sell(land).mineRate, factor * base) << land;
    EXPECT_EQ(Sell(land).coinTxt->text(), std::to_string(factor * base)) << land;
    EXPECT_EQ(Black(land).mineRate, factor * 5 * base) << land;
    EXPECT_EQ(Black(land).coinTxt->text(), std::to_string(factor * 5 * base)) << land;
  }
  EXPECT_EQ(Sell(2).coinTxt->text(), "30");
  EXPECT_EQ(Black(2).coinTxt->text(), "150");
  // The next start finds the monument complete and opens at the raised prices.
  Boot();
  // No event is posted after this boot, so the raised prices come from the saved game alone.
  EXPECT_EQ(Sell(2).mineRate, 30);
  EXPECT_EQ(Black(2).mineRate, 150);
  EXPECT_EQ(Sell(1).mineRate, 2);
}

// --- a character that is not the player --------------------------------------------------

TEST_F(SitesScenario, AnotherCharacterSellsAtTheCounterAtBasePriceAndTheBlackMarketIgnoresIt) {
  Boot();
  AdReady();
  // The player's strongest pet of land 1 is equipped: it raises the player's sales only.
  PetInventoryData& pets = *Profile::Instance()->PetInInventory();
  const PetBaseData* best = nullptr;
  for (const PetBaseData& pet : pets.PetBaseDataAsset().PetShopDatas().at(0).petDatas)
    if (!best || pet.buff > best->buff) best = &pet;
  // The buff must exceed 1, or the player's sales and the other character's would pay the same and
  // the test could not tell them apart.
  ASSERT_TRUE(best && best->buff > 1.f);
  PetNewData hatched{best->id, best->landidx, best->name, false};
  pets.AddPet(&hatched);
  pets.Equip(pets.petNewDatas.front());
  // The bonus equals this one pet's buff, so no other pet takes part in the sums below.
  ASSERT_FLOAT_EQ(pets.TotlaBonus(), best->buff);

  TestSeller* seller = MakeSeller(Away(0) + Vector3{2, 0, 0});
  seller->Give(0, 5);
  Frames(2);
  seller->transform()->SetPosition(SellSpot(0));
  Seconds(0.5f);
  // Five mines at the base price of one coin, with the equipped pet's bonus left out.
  EXPECT_FLOAT_EQ(Coins(), 5.f);
  // One pop for each mine, each sale's coins going to the shared profile while the pops are the
  // seller's own.
  EXPECT_EQ(seller->coinPops, 5);
  EXPECT_EQ(seller->lastPop, 1);
  EXPECT_TRUE(seller->mineList.empty());
  EXPECT_FALSE(seller->isSelling);
  Carry(0, 2);
  Place(SellSpot(0));
  Seconds(0.2f);
  // The seller's 5 coins stay and the player's two mines are multiplied by the buff: a buff of 1.5
  // would give 5 + 2 x 1.5 = 8.
  EXPECT_FLOAT_EQ(Coins(), 5.f + 2.f * best->buff) << "the player's sales carry the pet's bonus";
  // The player moves away first, so that whatever the market does next is due to the seller.
  Place(Away(0));

  seller->Give(0, 5);
  LandAt(0).ShowBlack(true);
  // The seller crosses the approach before the trade spot, so both the bubble's region and the
  // selling region get the chance to react to it.
  seller->transform()->SetPosition(Approach(0));
  Frames(3);
  seller->transform()->SetPosition(BlackSpot(0));
  Seconds(0.5f);
  // An advertisement has been ready since the start of the test, so the zero means that the seller
  // does not trigger one.
  EXPECT_EQ(Sdk().ShowCount(Format::Rewarded), 0);
  EXPECT_EQ(BlackSays(0), "");
  EXPECT_FALSE(NoAdsShown(0));
  EXPECT_EQ(seller->MineCount(0), 5);
  EXPECT_FLOAT_EQ(Coins(), 5.f + 2.f * best->buff);
}

}  // namespace
