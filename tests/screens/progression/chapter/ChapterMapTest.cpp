/*
 * Drives the campaign map and its chapter card from the home screen and reads the results off the
 * live nodes. A case brings a player home with GoHomeAt, may replace the chapter table or the
 * reached chapter, and then opens the map by message. That order matters, because the page is laid
 * out from the table and from mChapterId. Checks look at how many points were placed, which one
 * carries the sign, which one is centred and what the card shows. The two claiming cases at the
 * end leave the map closed and exercise the ClaimAll loop with made-up replies.
 */
#include <gmock/gmock.h>

#include "data/Constant.h"
#include "data/StaticConfig.h"
#include "data/tables/ChapterTables.h"
#include "data/rules/HeroRules.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "model/api/ResourceApi.h"
#include "screens/progression/chapter/ChapterLevelDialog.h"
#include "screens/progression/chapter/ChapterMapDialog.h"
#include "screens/progression/chapter/ClaimAll.h"
#include "screens/progression/chapter/MapPointWeight.h"
#include "tests/screens/progression/HomeScreenTest.h"
#include "tests/support/SmallGameTest.h"
#include "ui/DialogManager.h"
#include "ui/MessageManager.h"

namespace {

using testing::ElementsAre;

class ChapterMap : public HomeScreenTest {
 protected:
  // Opens the map through the message that asks for a dialog rather than by creating it. The
  // parameter is nested inside the request and is meant for the page; PassLevel is the one key
  // passed here, and an empty set opens the map plainly.
  void OpenMap(Params parameter = {}) {
    const Params request{{"UIName", UIName::Battle}, {"parameter", std::move(parameter)}};
    MessageManager::Instance->EmitMessage(Constant::MSG_NOTIFY_OPEN_DIALOG, request);
    Wait(1);
  }

  static Node* MapPage() { return Node::Find("mDialogParent"); }
  // Null when the page holds no card, which is how the cases tell that it is closed. MapPage
  // itself must exist, as it is dereferenced at once.
  static ChapterLevelDialog* Card() { return MapPage()->GetComponentInChildren<ChapterLevelDialog>(); }
  static std::vector<MapPointWeight*> Points() { return MapPage()->GetComponentsInChildren<MapPointWeight>(); }

  /// The places on the page whose point carries the sign.
  static std::vector<int> SignedPlaces() {
    // A place is the index of a point among those on the current page, counted from 0. It is not a
    // chapter ID: chapter 16 is place 0 of its page.
    std::vector<int> places;
    const auto points = Points();
    for (int place = 0; place < Count(points); ++place) {
      if (points[place]->GetNode()->FindDescendant("mSignObj")->IsActive()) places.push_back(place);
    }
    return places;
  }

  /// The place whose point lies in the middle of the view; -1 for none.
  static int PlaceInView() {
    const auto points = Points();
    // The page's own position stands for the middle of the view, and a point less than one unit
    // from it counts as centred. front() needs at least one point, so this may only be called with
    // a filled map open.
    const Vec2 middle = points.front()->GetComponentInParent<ChapterMapPage>()->GetNode()->Position();
    const auto found = std::ranges::find_if(points, [&](const MapPointWeight* point) {
      return glm::distance(Vec2(point->GetNode()->Position()), middle) < 1;
    });
    return found == points.end() ? -1 : static_cast<int>(found - points.begin());
  }

  /// Replaces the chapter table by one with only these campaign chapters and one tower stage.
  static void PlantCampaign(const std::vector<int>& ids) {
    // Only the columns named here are filled. ID 3 becomes the row
    // "3,3.关3,1,map_zhulin,EnemyPigKing", so the name to look for on the card is "3.关3".
    std::vector<std::string> lines{"Id,Name,ChapterType,BackgroundIcon,BossIcon"};
    for (const int id : ids) lines.push_back(fmt::format("{0},{0}.关{0},1,map_zhulin,EnemyPigKing", id));
    // The tower stage has another ChapterType and the highest ID, so the last row of the table is
    // not the last campaign chapter.
    lines.push_back("1001,1.塔,2,map_zhulin,EnemyPigKing");
    SmallGameTest::Plant<StaticChapter>(lines);
  }

  // Chapter 0 is included, so a last chapter of 12 gives 13 rows.
  static std::vector<int> ChaptersUpTo(int last) {
    std::vector<int> ids;
    for (int id = 0; id <= last; ++id) ids.push_back(id);
    return ids;
  }
};

TEST_F(ChapterMap, OpensOnThePageAndPointOfTheReachedChapter) {
  // The first page holds fifteen points, so chapter 15 is place 14 there. Chapter 16 starts the
  // next page at place 0, and chapter 20 is the last of its five points at place 4.
  const struct {
    int reached;
    int points;
    int place;
  } kCases[] = {{1, 15, 0}, {15, 15, 14}, {16, 5, 0}, {20, 5, 4}};
  GoHomeAt(1);
  for (const auto& [reached, points, place] : kCases) {
    SCOPED_TRACE(reached);
    User().mChapterId = reached;
    OpenMap();
    EXPECT_EQ(Count(Points()), points);
    EXPECT_EQ(PlaceInView(), place);
    EXPECT_THAT(SignedPlaces(), ElementsAre(place));
    // Leaves the map, so that the next round opens it anew with another reached chapter.
    Press("SceneBtn");
  }
}

TEST_F(ChapterMap, APassCelebratesAndThenTravelsOn) {
  // With chapter 4 reached, the chapter just passed is 3 at place 2. The view and the sign start
  // there, and no card may cover the celebration.
  GoHomeAt(4);
  OpenMap({{"PassLevel", true}});
  Run("expect text 闯关成功");
  EXPECT_EQ(Card(), nullptr);
  EXPECT_EQ(PlaceInView(), 2);
  EXPECT_THAT(SignedPlaces(), ElementsAre(2));

  // By now the celebration is over, and view and sign have both moved on by one place to chapter
  // 4.
  Wait(2);
  Run("expect no text 闯关成功");
  EXPECT_EQ(PlaceInView(), 3);
  EXPECT_THAT(SignedPlaces(), ElementsAre(3));
}

TEST_F(ChapterMap, AFinishedCampaignEndsAtTheLastPointReallyPlaced) {
  GoHomeAt(1);
  // The reached chapter is one past the end of the table and has no point of its own. The view
  // must stay on the last real one: chapter 12 is place 11, chapter 15 is place 14, and chapter 17
  // is place 1 of the second page, after 16.
  for (const auto& [last, place] : {std::pair{12, 11}, {15, 14}, {17, 1}}) {
    SCOPED_TRACE(last);
    PlantCampaign(ChaptersUpTo(last));
    User().mChapterId = last + 1;
    OpenMap({{"PassLevel", true}});
    EXPECT_EQ(PlaceInView(), place);
    Press("SceneBtn");
  }
}

TEST_F(ChapterMap, ChaptersBeyondTheSlotsAreLoggedAndLeftOut) {
  GoHomeAt(16);
  Allow("the map has no place for chapter 21");
  // The two pages have 15 + 5 = 20 places, so chapters 21 and 22 are both left over. Only the
  // first of them is named, in a single log entry.
  PlantCampaign(ChaptersUpTo(22));
  OpenMap();
  EXPECT_EQ(Count(Points()), 5);
  EXPECT_EQ(CountLogged("the map has no place"), 1);
}

TEST_F(ChapterMap, TheCardStillClosesAfterBrowsingToAMissingChapter) {
  GoHomeAt(1);
  // Chapter 2 is missing, so pressing right from chapter 1 has nowhere to go. The card must stay
  // on chapter 1 and must not remain blocked as if a slide were still running, or the close button
  // would do nothing.
  PlantCampaign({0, 1, 3, 4});
  OpenMap();
  Run("press right\nexpect text 1.关1\npress close\nwait 0.1");
  EXPECT_EQ(Card(), nullptr);
}

TEST_F(ChapterMap, TheCardIgnoresButtonsDuringASlideAndWhileItsDoorsOpen) {
  GoHomeAt(1);
  OpenMap();
  // Both clicks are called directly, with no frame between them, so the second arrives while the
  // first slide runs. If it counted, the card would end on chapter 3 instead of 2.
  Card()->ButtonClick("right");
  Card()->ButtonClick("right");
  Run("wait 0.3\nexpect text 2.青蛇涧");

  const Image* door = Card()->GetNode()->FindDescendant("mLeftDoor")->GetComponent<Image>();
  // The click comes while the doors are opening and must be dropped too: the card still shows
  // chapter 2 once the doors have faded out.
  Card()->PlayUnlockedAnim();
  Card()->ButtonClick("right");
  Run("wait 0.6\nexpect text 2.青蛇涧");
  EXPECT_EQ(door->color.a, 0);

  // Browsing to the next chapter has to put the doors back, opaque and at their starting place, or
  // a locked chapter would appear with its doors open.
  Press("right");
  EXPECT_EQ(door->color.a, 1);
  EXPECT_EQ(door->GetNode()->LocalPosition().x, 0);
}

TEST_F(ChapterMap, TheCardShowsEachChapterAgainstTheReachedOneTheHeroAndTheStamina) {
  GoHomeAt(2);
  const RoleInfoPtr hero = GameFunction::GetOnWarRole();
  const auto power = static_cast<float>(GameFunction::GetRoleFightPower(hero->ID, hero->level));
  const std::vector<float> bands = StaticConfig::GetFloatArrayDataById("TargetAttributeScoreSection");
  ASSERT_GE(bands.size(), 3u);
  // The price is built from what the player owns: chapters 1, 2 and 4 cost exactly that much,
  // chapter 3 one unit more. Only chapter 3 may therefore show its cost in red.
  const int64_t stamina = User().PropCount(Constant::Physical_ID);
  // Each chapter asks for a little less than the top of one band of the verdict, and so falls into that band.
  const auto chapter = [&](int id, size_t band, const char* unlockText, int64_t cost) {
    // Taking 0.05 off the bound keeps the target inside the band. With a power of 1000 and a bound
    // of 0.8, for instance, the target is about 750. Band 0 is read as easy, band 1 as fair and
    // band 2 as hard.
    const auto target = static_cast<int64_t>(power * (bands[band] - 0.05f));
    return fmt::format("{0},{0}.关{0},1,map_zhulin,EnemyPigKing,{1},{2},{3}", id, target, unlockText, cost);
  };
  SmallGameTest::Plant<StaticChapter>({"Id,Name,ChapterType,BackgroundIcon,BossIcon,TargetAttributeScore,"
                                       "UnlockDescribe,TicketConsume",
                                       "0,0.教学,1,map_zhulin,EnemyPigKing,1,,0", chapter(1, 2, "送栏位", stamina),
                                       chapter(2, 0, "送栏位", stamina), chapter(3, 1, "", stamina + 1),
                                       chapter(4, 2, "送宝物", stamina), "1001,1.塔,2,map_zhulin,EnemyPigKing,1,,5"});
  constexpr Color kAffordable = Color::Hex(0xffedcc);
  constexpr Color kShort = Color::Hex(0xd92830);
  // Each row browses on from the chapter of the row before, so their order matters: 2, then 1,
  // then over 2 to 3, then 4. Chapter 1 has no left button although chapter 0 exists, and it hides
  // its unlock text because it is passed; chapter 3 hides it because the text is empty.
  const struct {
    const char* browse;
    int shown;
    bool wave, passed, unlockText, locked, left, right;
    const char* verdict;
    Color cost;
  } kCases[] = {
      {"", 2, true, false, true, false, true, true, "verdict_easy", kAffordable},
      {"left", 1, false, true, false, false, false, true, "verdict_hard", kAffordable},
      {"right\nwait 0.3\npress right", 3, false, false, false, true, true, true, "verdict_fair", kShort},
      {"right", 4, false, false, true, true, true, false, "verdict_hard", kAffordable},
  };
  OpenMap();
  const auto part = [this](const char* name) { return Card()->GetNode()->FindDescendant(name); };
  const auto shows = [&](const char* name) { return part(name)->IsActive(); };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.shown);
    if (*c.browse) Run(fmt::format("press {}\nwait 0.3", c.browse));
    Run(fmt::format("expect text {0}.关{0}", c.shown));
    EXPECT_EQ(part("mMonsterWave")->Parent()->IsActive(), c.wave);
    EXPECT_EQ(shows("mPassLevelRoot"), c.passed);
    EXPECT_EQ(part("mUnlcokDes")->Parent()->IsActive(), c.unlockText);
    EXPECT_EQ(shows("mLockedRoot"), c.locked);
    EXPECT_EQ(shows("mUnlockedRoot"), !c.locked);
    EXPECT_EQ(shows("mLeftButton"), c.left);
    EXPECT_EQ(shows("mRightButton"), c.right);
    EXPECT_EQ(part("mFightPowerEvaluate")->GetComponent<Image>()->picture->name,
              std::string("UI/Chapter/") + c.verdict);
    EXPECT_EQ(part("Price")->GetComponent<Text>()->color, c.cost);
    // Whatever chapter the card shows, cleared ones included, its box hint is of the reached chapter's boxes.
    EXPECT_THAT(part("mBoxUnlockDes")->GetComponent<Text>()->text, testing::StartsWith("通过第2关第"));
  }

  // The cost turns red as soon as a single unit of stamina goes, and back when it returns; then exactly the cost
  // is enough to enter.
  Run("press left\nwait 0.3\npress left\nwait 0.3\nexpect text 2.关2");
  // The same text object is watched through all the changes below, so the card must recolour it in
  // place without being opened again.
  const Text& cost = *part("Price")->GetComponent<Text>();
  ApiHelper::UpdateProps(Constant::Physical_ID, -1);
  EXPECT_EQ(cost.color, kShort);
  ApiHelper::UpdateProps(Constant::Physical_ID, 1);
  EXPECT_EQ(cost.color, kAffordable);
  // Stamina that the clock gives back sends no message; the card still sees it within a second.
  ApiHelper::UpdateProps(Constant::Physical_ID, -1);
  // Brings the next refill close. The wait covers both the refill and the second that the card may
  // take to notice it.
  User().mPhysicalPowerDownTime = 1;
  Wait(2.1f);
  ASSERT_EQ(User().PropCount(Constant::Physical_ID), stamina);
  EXPECT_EQ(cost.color, kAffordable);
  Run("press entryBattle\nuntil scene BattleScene");
  // The cost equals the whole stock, so entering leaves exactly nothing.
  EXPECT_EQ(User().PropCount(Constant::Physical_ID), 0);
}

TEST_F(ChapterMap, ShortStaminaOnlyToastsOnceTheDaysAdvertsAreUsedUp) {
  GoHomeAt(1);
  // Removing the player's own count leaves exactly 0, and the advert counter is set to its daily
  // limit. With no advert left to offer, a toast must appear in place of the dialog, and the
  // player stays in the main scene.
  User().UpdateProps(Constant::Physical_ID, -User().PropCount(Constant::Physical_ID));
  User().mAddPhysicalTimes = StaticConfig::GetIntDataById("AdsAddPhysicalCountLimit");
  OpenMap();
  Run("press entryBattle\nuntil text 体力不足 1\nwait 1\nexpect scene MainScene");
  EXPECT_FALSE(IsOpen(Constant::PhysicalIsNotEnoughDialog));
}

TEST_F(ChapterMap, ClaimingStopsAtTheFirstRefusalAndShowsWhatWasGranted) {
  GoHomeAt(1);
  int claims = 0;
  // The first claim is granted and later ones are refused. The condition alone would allow ten
  // rounds, so a count of 2 proves that the refusal ended the loop, and the 777 of the first claim
  // must still be shown.
  ClaimAll([&] { return claims < 10; },
           [&](const ApiHelper::GoodsCallback& done) {
             if (++claims > 1) return done(ApiErrCode::Refused, {});
             done(ApiErrCode::Ok, {MakeGoods(GoodsType::Props, "Gold", 777)});
           });
  EXPECT_EQ(claims, 2);
  Run("until text 777 3");
}

// One dialog lists what every claim granted, entry by entry as granted, a prop that two chests gave included.
TEST_F(ChapterMap, ClaimingSeveralAtOnceListsEveryGrantInOneDialog) {
  GoHomeAt(1);
  const GoodsList chests[] = {
      {MakeGoods(GoodsType::Props, "Diamond", 22), MakeGoods(GoodsType::Props, "RecastingHammer", 1),
       MakeGoods(GoodsType::Equip, "JIAN201", 1, 2, 3)},
      {MakeGoods(GoodsType::Props, "RecastingHammer", 1), MakeGoods(GoodsType::Props, "Diamond", 24),
       MakeGoods(GoodsType::Equip, "JIAN201", 1, 2, 3)}};
  int claims = 0;
  // The condition is checked before each claim, so the index into chests takes the values 0 and 1
  // and never runs past the end.
  ClaimAll([&] { return claims < 2; },
           [&](const ApiHelper::GoodsCallback& done) { done(ApiErrCode::Ok, chests[claims++]); });
  Run("until dialog UICommon/CommonDialog/PropsCommonDialog 1\nwait 0.5\nexpect text 22\nexpect text 24");
  const Node& cells =
      *DialogManager::Instance->FindDialog(Constant::PropsCommonDialog)->GetNode()->FindDescendant("mParent");
  // Three entries from each chest make six cells. Merging by ID would leave three and show 46
  // diamonds in place of 22 and 24.
  EXPECT_EQ(cells.ChildCount(), 6);
}

}  // namespace
