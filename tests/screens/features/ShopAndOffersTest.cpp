/*
 * Exercises the shop, the dialogs that offer a missing resource for an advert, the advert boxes
 * and the lucky draw, from the player's side. Tests set the player's counters and props directly,
 * press buttons by name, wait for adverts to finish and then compare what is owned with what was
 * shown or promised. Several of them interrupt the flow, by closing a dialog, rerolling the shop
 * or quitting, to pin down the moment at which something is paid or charged.
 */
#include "data/Constant.h"
#include "data/StaticConfig.h"
#include "data/rules/UnlockRules.h"
#include "data/tables/HeroTables.h"
#include "data/tables/ItemTables.h"
#include "data/tables/RewardTables.h"
#include "engine/widgets/Text.h"
#include "model/api/ShopApi.h"
#include "tests/screens/progression/HomeScreenTest.h"
#include "ui/DialogManager.h"
#include "util/Utils.h"

namespace {

// Long enough for an advert to run to its end and pay; a shorter wait could look at the reward too
// early.
constexpr float kAdvertSeconds = 3.5f;

class ShopAndOffersTest : public HomeScreenTest {
 protected:
  ShopAndOffersTest() { GoHomeAt(7); }

  static int64_t Owned(const char* propsID) { return User().PropCount(propsID); }
  // UpdateProps takes a difference, not a total: to hold 499 with 120 owned it is passed 379, and
  // to hold less it is passed a negative number.
  static void Hold(const char* propsID, int64_t count) { User().UpdateProps(propsID, count - Owned(propsID)); }

  void OpenShop() { Run("press ShopBtn\nwait 1"); }

  /// Makes the first offer three fragments for 500 of a currency, and opens its purchase dialog.
  ShopItemInfoPtr AskToBuy(const char* currency) {
    // Overwrites the player's own offer through the shared pointer and keeps its UID, so the shop
    // still finds it. The returned pointer lets a test read or change that offer while its
    // purchase dialog is open.
    const ShopItemInfoPtr offer = User().mShopItems.begin()->second;
    *offer = {offer->UID, GoodsType::Props, "role104", 0, 3, currency, 500, 4};
    OpenShop();
    Run("press Offer1\nwait 0.5");
    return offer;
  }

  // Waits for the reward dialog instead of a fixed time, since it appears after the advert, and
  // collects so that the next case starts with it out of the way.
  void TakeOffer() {
    Run("press ReceiveReward\nuntil dialog UICommon/CommonDialog/PropsCommonDialog\nwait 0.5\npress Collect\nwait 0.5");
  }
};

TEST_F(ShopAndOffersTest, ShortGoldLeadsToAnOfferAndTheExactPriceBuys) {
  // One short of the price of 500. The failed purchase must leave buyTimes at 0, and the single
  // gold given afterwards makes the exact price, which leaves nothing over.
  Hold("Gold", 499);
  const ShopItemInfoPtr offer = AskToBuy("Gold");
  Run("expect text 0/50\npress Purchasel\nwait 0.5");
  EXPECT_TRUE(IsOpen(Constant::GettheresourceDialog));
  EXPECT_EQ(offer->buyTimes, 0);

  Run("press close\nwait 0.5\ngive Gold 1\npress Purchasel");
  EXPECT_EQ(Owned("Gold"), 0);
  EXPECT_EQ(Owned("role104"), 3);
}

TEST_F(ShopAndOffersTest, AnOfferThatWasRerolledMeanwhileIsRefused) {
  Hold("Diamond", 500);
  AskToBuy("Diamond");
  // The open dialog still refers to the offer from before the reroll. The purchase must fail on
  // that id and cost nothing.
  ApiHelper::RefreshShop();
  Run("press Purchasel\nwait 0.3\nexpect text 商品id不存在");
  EXPECT_EQ(Owned("Diamond"), 500);
}

TEST_F(ShopAndOffersTest, BoxesWithoutAGuaranteePromiseNone) {
  OpenShop();
  Run("expect text 次必得\npress SceneBtn");
  // Reloads the table with the guarantee count changed from 10 to 0, between leaving the shop and
  // entering it again.
  StaticConfig::Load(Utils::Replace(ReadTableText(StaticConfig::Row::kFile), "FloorsCount,10", "FloorsCount,0"));
  OpenShop();
  Run("expect no text 次必得");
}

TEST_F(ShopAndOffersTest, TheDiamondBoxPromisesTheSameAmountsOnEveryVisit) {
  const auto* tier = StaticQuality::GetQuality(StaticConfig::GetIntDataById("ShopDiamondFloors"));
  ASSERT_NE(tier, nullptr);
  const auto amounts = Utils::ParseList<int>(tier->DiamondQualityWeight);
  ASSERT_GT(amounts.size(), 1u);
  const auto [least, most] = std::ranges::minmax(amounts);
  // The label must span the smallest to the largest amount, so a list of 20, 50, 30 would read
  // 20~50. Repeated visits catch a text that varies and matches just by luck.
  for (int visit = 0; visit < 6; ++visit) {
    OpenShop();
    EXPECT_EQ(Node::Find("mDiamondBoxFloorCount")->GetComponent<Text>()->text, fmt::format("{}~{}", least, most));
    Run("press SceneBtn\nwait 0.5");
  }
}

TEST_F(ShopAndOffersTest, TheMysteryBoxTakesAdvertsThenDiamondsAndOnePaidOpenAtATime) {
  Hold("BoxKey", 0);
  Hold("Diamond", 250);
  User().mShopGoodsBoxAdsTimes = 5;
  OpenShop();
  Run("expect no button LookAds\npress Open1");
  // Calls the handler directly while the first open is under way. One open costs 100, so 250 must
  // end at 150; a second charge would leave 50.
  Node::Find("Open10")->GetComponentInParent<BaseDialog>()->Call("ButtonClick", "Open1");
  EXPECT_EQ(Owned("Diamond"), 150);
}

TEST_F(ShopAndOffersTest, AShortageWithNothingToOfferOnlyToasts) {
  GameFunction::SupplementResoures("Diamond");
  Run("wait 0.1\nexpect text 喵玉不足\nexpect no text 免费领取");
  EXPECT_FALSE(IsOpen(Constant::GettheresourceDialog));
}

TEST_F(ShopAndOffersTest, EachOfferCountsAgainstItsOwnDailyLimits) {
  // The counters add up over the loop: the hammer touches neither, the tree coins raise both to 1,
  // and the gold raises the shared one to 2 while the tree count stays at 1.
  const struct {
    const char* shortOf;
    int64_t gain;
    int64_t sharedCount;
    int64_t treeCount;
  } cases[] = {{"RecastingHammer", 1, 0, 0}, {"TreeCoin", 40, 1, 1}, {"Gold", 21600, 2, 1}};
  for (const auto& offer : cases) {
    SCOPED_TRACE(offer.shortOf);
    const int64_t before = Owned(offer.shortOf);
    Open(Constant::GettheresourceDialog, {{"Gettheresource", offer.shortOf}});
    TakeOffer();
    EXPECT_EQ(Owned(offer.shortOf) - before, offer.gain);
    EXPECT_EQ(User().mNotRespurceAdsTimes, offer.sharedCount);
    EXPECT_EQ(User().mTreasureAdsTimes, offer.treeCount);
  }

  User().mNotRespurceAdsTimes = StaticConfig::GetLongDataById("ADResourceIsNotEnoughMaxCount");
  Open(Constant::GettheresourceDialog, {{"Gettheresource", "Drawing1"}});
  Run("press ReceiveReward\nuntil text 当日次数已用完");
  EXPECT_TRUE(IsOpen(Constant::GettheresourceDialog));
}

TEST_F(ShopAndOffersTest, ADrawingShortageGrantsTheDrawingsOfSeveralSlotsThatItShowed) {
  // Records props with a count of 0 too, so that the lookup by id in the earlier snapshot finds an
  // entry for a drawing gained for the first time.
  const auto drawings = [] {
    std::map<std::string, int64_t> owned;
    for (const auto& prop : StaticProp::GetAllDatas()) {
      if (prop.Type == 2) owned[prop.Id] = Owned(prop.Id.c_str());
    }
    return owned;
  };
  const auto before = drawings();
  Open(Constant::GettheresourceDialog, {{"Gettheresource", "Drawing3"}});
  const int64_t shown = Utils::LongParseByString(Node::Find("mPropCount")->GetComponent<Text>()->text);
  TakeOffer();
  int64_t gained = 0;
  int slots = 0;
  for (const auto& [id, count] : drawings()) {
    gained += count - before.at(id);
    slots += count > before.at(id) ? 1 : 0;
  }
  EXPECT_EQ(gained, shown);
  EXPECT_GT(slots, 1);
}

TEST_F(ShopAndOffersTest, AnAdvertStillPaysWhenItsDialogIsGone) {
  const struct {
    const char* dialog;
    const char* button;
    const char* pays;
  } cases[] = {{Constant::AdsRewardDialog, "receive", "Gold"},
               {Constant::GettheresourceDialog, "ReceiveReward", "TreeCoin"},
               {Constant::PhysicalIsNotEnoughDialog, "addPhysical", "Physical"},
               {Constant::HangUpDialog, "DoubleBtn", "Gold"}};
  User().UpdateOnHookReward("Gold", 50);
  for (const auto& advert : cases) {
    SCOPED_TRACE(advert.dialog);
    // Emptied first, so any amount held after the advert must have come from it.
    Hold(advert.pays, 0);
    Open(advert.dialog, {{"Gettheresource", advert.pays}});
    Press(advert.button);
    // The node is fetched while the manager can still find the dialog, then destroyed with the
    // advert running. The pay may therefore not depend on the dialog, and no reward dialog may pop
    // up.
    Node* dialog = DialogManager::Instance->FindDialog(advert.dialog)->GetNode();
    DialogManager::Instance->DestroyAllDialog();
    dialog->Destroy();
    Wait(kAdvertSeconds);
    EXPECT_GT(Owned(advert.pays), 0);
    EXPECT_FALSE(IsOpen(Constant::PropsCommonDialog));
  }
}

TEST_F(ShopAndOffersTest, TheAdvertBoxCallsBackOnceThePlayerIsDoneWithIt) {
  int calls = 0;
  const Params parameters{{"CallBack", [&calls] { ++calls; }}};
  // Nine boxes are already taken, so the next one is the tenth and brings its bonus. Closing
  // without an advert calls back at once; after an advert the call waits until the reward is
  // collected.
  User().mAdsBoxReceiveTimes = 9;
  Open(Constant::AdsRewardDialog, parameters);
  Run("press close\nwait 0.5");
  EXPECT_EQ(calls, 1);

  Open(Constant::AdsRewardDialog, parameters);
  Run("press receive\nwait 4");
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(Owned("role105"), 50) << "the bonus of the tenth box";
  Press("Collect");
  EXPECT_EQ(calls, 2);
}

TEST_F(ShopAndOffersTest, ThePromptWantsAnAdvertOnlyWithAPlacement) {
  int confirmed = 0;
  Params parameters{{"titleName", Constant::MaxFood_Add_Ads}, {"confirm", [&confirmed] { ++confirmed; }}};
  Open(Constant::AdsTipDialog, parameters);
  Run("press confirm\nwait 0.5");
  EXPECT_EQ(confirmed, 1);

  // With a placement set, confirming starts an advert. Closing it early must not count as a
  // confirmation, and the prompt stays open for the second try, which runs to the end.
  Open(Constant::AdsTipDialog, parameters.Set("adPosition", "bait_vurn"));
  Run("press confirm\nwait 1\npress CloseAdvert\nwait 3");
  EXPECT_EQ(confirmed, 1);
  Press("confirm");
  Wait(kAdvertSeconds);
  EXPECT_EQ(confirmed, 2);
  EXPECT_FALSE(IsOpen(Constant::AdsTipDialog));
}

TEST_F(ShopAndOffersTest, OnlyARareItemBoughtAsksForAShare) {
  Hold("Diamond", 1000);
  for (const auto& [fragments, prompts] : {std::pair{"role103", 0}, {"role104", 1}}) {
    SCOPED_TRACE(fragments);
    const int before = CountLogged("界面关闭未邀请");
    // Changes the fragment after the dialog has opened, which works because the offer is shared.
    // The 1000 diamonds cover both purchases at 500.
    AskToBuy("Diamond")->ID = fragments;
    Run("press Purchasel\nuntil dialog UICommon/CommonDialog/PropsCommonDialog\nwait 0.5\npress Collect\nwait 0.5");
    EXPECT_EQ(CountLogged("界面关闭未邀请") - before, prompts);
  }
}

TEST_F(ShopAndOffersTest, TheTimedBoxCountsTheMinutesOfItsHourAndLeavesWithTheDaysLastBox) {
  // 3725 seconds are 1 hour, 2 minutes and 5 seconds. The label must start at the minutes, 02:0
  // and a digit, and leave the hour out.
  User().mShopOnHookBoxCoolTime = 3725;
  OpenShop();
  Run("expect text 02:0\nexpect no text 1:02:0");
  EXPECT_FALSE(Node::Find("mBoxButton"));
  User().mShopOnHookBoxCoolTime = 0;
  // A little over a second gives the countdown time to tick and notice the changed value.
  Wait(1.1f);
  EXPECT_TRUE(Node::Find("mBoxButton"));
  // An id one past the last row of the table means that no box is left today.
  User().mShopOnHookBoxID = StaticTimeBox::GetAllDatas().back().Id + 1;
  Wait(1.1f);
  EXPECT_FALSE(Node::Find("mBoxImage"));
  Run("expect no button Gratis");
}

TEST_F(ShopAndOffersTest, TheAdvertBoxNamesTheNextBonusForTheBoxesCollected) {
  // The expected steps put bonuses at 3, 6 and 10 boxes: 0 and 3 are both three short of the next,
  // and 9 is one short. At 120 none remains, and the empty string stands for a hidden bonus.
  for (const auto& [collected, togo] : {std::pair{0, "3"}, {3, "3"}, {9, "1"}, {120, ""}}) {
    SCOPED_TRACE(collected);
    User().mAdsBoxReceiveTimes = collected;
    Open(Constant::AdsRewardDialog);
    const Node* bonus = Node::Find("mExtraRoot");
    EXPECT_EQ(bonus && bonus->IsActiveInHierarchy() ? Node::Find("mRemCount")->GetComponent<Text>()->text : "", togo);
    Run("press close\nwait 0.5");
  }
}

class LuckyDrawTest : public ShopAndOffersTest {
 protected:
  // The base fixture has already started the game, so it is quit and started again to make
  // start-up run under the new clock. Going home has to be repeated after that.
  LuckyDrawTest() {
    Quit();
    SetClock("2022-08-01T12:00:00+08:00");
    StartUp();
    GoHomeAt(7);
  }

  static int64_t LegendaryFragments() {
    int64_t total = 0;
    // Sums the fragments of all heroes of quality 5, so the test need not know which one the draw
    // picks.
    for (const auto& role : StaticRole::GetAllDatas()) total += role.Quality == 5 ? User().PropCount(role.Fragment) : 0;
    return total;
  }
};

TEST_F(LuckyDrawTest, TheLastDrawsHeroIsKeptByAPlayerWhoQuitsDuringTheAnimation) {
  User().mLotteryIndex = 2;
  User().mLottryCount = 8;
  Run("press lottery\nwait 0.5\npress luckDraw\nwait 0.5");
  // Quits half a second after the press, before the prize has been shown or collected. The index
  // and the 50 fragments must survive, which requires them to be granted and saved by the draw
  // itself.
  ComeBackAfter(5);
  EXPECT_EQ(User().mLotteryIndex, 3);
  EXPECT_EQ(LegendaryFragments(), 50);
}

TEST_F(LuckyDrawTest, APhysicalPrizeAsksForAnAddressUntilOneHasArrived) {
  User().mLotteryRewardTypes = {1};
  Run("press lottery\nwait 0.5\npress mNameInput\ntype 橘子\npress mPhoneInput\ntype 1\npress mAddressInput\ntype "
      "竹林");
  // A failed submission must leave the flag unset and the form open, so that the player can send
  // the address again.
  Run("press SubmitButtonClick\nuntil text 信息更新失败");
  EXPECT_FALSE(User().mIsCommitAddress);
  EXPECT_TRUE(IsOpen(Constant::LotteryDialog));
}

}  // namespace
