#include <gmock/gmock.h>

#include "data/Constant.h"
#include "data/StaticConfig.h"
#include "data/tables/ChapterTables.h"
#include "engine/widgets/Image.h"
#include "screens/progression/chapter/ChapterLevelDialog.h"
#include "screens/progression/chapter/ChapterMapDialog.h"
#include "screens/progression/chapter/ClaimAll.h"
#include "screens/progression/chapter/MapPointWeight.h"
#include "tests/screens/progression/HomeScreenTest.h"
#include "tests/support/SmallGameTest.h"
#include "ui/MessageManager.h"

namespace {

using testing::ElementsAre;

class ChapterMap : public HomeScreenTest {
 protected:
  void OpenMap(Params parameter = {}) {
    const Params request{{"UIName", UIName::Battle}, {"parameter", std::move(parameter)}};
    MessageManager::Instance->EmitMessage(Constant::MSG_NOTIFY_OPEN_DIALOG, request);
    Wait(1);
  }

  static Node* MapPage() { return Node::Find("mDialogParent"); }
  static ChapterLevelDialog* Card() { return MapPage()->GetComponentInChildren<ChapterLevelDialog>(); }
  static std::vector<MapPointWeight*> Points() { return MapPage()->GetComponentsInChildren<MapPointWeight>(); }

  /// The places on the page whose point carries the sign.
  static std::vector<int> SignedPlaces() {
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
    const Vec2 middle = points.front()->GetComponentInParent<ChapterMapPage>()->GetNode()->Position();
    const auto found = std::ranges::find_if(points, [&](const MapPointWeight* point) {
      return glm::distance(Vec2(point->GetNode()->Position()), middle) < 1;
    });
    return found == points.end() ? -1 : static_cast<int>(found - points.begin());
  }

  /// Replaces the chapter table by one with only these campaign chapters and one tower stage.
  static void PlantCampaign(const std::vector<int>& ids) {
    std::vector<std::string> lines{"Id,Name,ChapterType,BackgroundIcon,BossIcon"};
    for (const int id : ids) lines.push_back(fmt::format("{0},{0}.关{0},1,map_zhulin,EnemyPigKing", id));
    lines.push_back("1001,1.塔,2,map_zhulin,EnemyPigKing");
    SmallGameTest::Plant<StaticChapter>(lines);
  }

  static std::vector<int> ChaptersUpTo(int last) {
    std::vector<int> ids;
    for (int id = 0; id <= last; ++id) ids.push_back(id);
    return ids;
  }
};

TEST_F(ChapterMap, OpensOnThePageAndPointOfTheReachedChapter) {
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
    Press("SceneBtn");
  }
}

TEST_F(ChapterMap, APassCelebratesAndThenTravelsOn) {
  GoHomeAt(4);
  OpenMap({{"PassLevel", true}});
  Run("expect text 闯关成功");
  EXPECT_EQ(Card(), nullptr);
  EXPECT_EQ(PlaceInView(), 2);
  EXPECT_THAT(SignedPlaces(), ElementsAre(2));

  Wait(2);
  Run("expect no text 闯关成功");
  EXPECT_EQ(PlaceInView(), 3);
  EXPECT_THAT(SignedPlaces(), ElementsAre(3));
}

TEST_F(ChapterMap, AFinishedCampaignEndsAtTheLastPointReallyPlaced) {
  GoHomeAt(1);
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
  PlantCampaign(ChaptersUpTo(22));
  OpenMap();
  EXPECT_EQ(Count(Points()), 5);
  EXPECT_EQ(CountLogged("the map has no place"), 1);
}

TEST_F(ChapterMap, TheCardStillClosesAfterBrowsingToAMissingChapter) {
  GoHomeAt(1);
  PlantCampaign({0, 1, 3, 4});
  OpenMap();
  Run("press right\nexpect text 1.关1\npress close\nwait 0.1");
  EXPECT_EQ(Card(), nullptr);
}

TEST_F(ChapterMap, TheCardIgnoresButtonsDuringASlideAndWhileItsDoorsOpen) {
  GoHomeAt(1);
  OpenMap();
  Card()->ButtonClick("right");
  Card()->ButtonClick("right");
  Run("wait 0.3\nexpect text 2.青蛇涧");

  const Image* door = Card()->GetNode()->FindDescendant("mLeftDoor")->GetComponent<Image>();
  Card()->PlayUnlockedAnim();
  Card()->ButtonClick("right");
  Run("wait 0.6\nexpect text 2.青蛇涧");
  EXPECT_EQ(door->color.a, 0);

  Press("right");
  EXPECT_EQ(door->color.a, 1);
  EXPECT_EQ(door->GetNode()->LocalPosition().x, 0);
}

TEST_F(ChapterMap, ShortStaminaOnlyToastsOnceTheDaysAdvertsAreUsedUp) {
  GoHomeAt(1);
  User().UpdateProps(Constant::Physical_ID, -User().PropCount(Constant::Physical_ID));
  User().mAddPhysicalTimes = StaticConfig::GetIntDataById("AdsAddPhysicalCountLimit");
  OpenMap();
  Run("press entryBattle\nuntil text 体力不足 1\nwait 1\nexpect scene MainScene");
  EXPECT_FALSE(IsOpen(Constant::PhysicalIsNotEnoughDialog));
}

TEST_F(ChapterMap, ClaimingStopsAtTheFirstRefusalAndShowsWhatWasGranted) {
  GoHomeAt(1);
  int claims = 0;
  ClaimAll([&] { return claims < 10; },
           [&](const ApiHelper::GoodsCallback& done) {
             if (++claims > 1) return done(ApiErrCode::Refused, {});
             done(ApiErrCode::Ok, {MakeGoods(GoodsType::Props, "Gold", 777)});
           });
  EXPECT_EQ(claims, 2);
  Run("until text 777 3");
}

}  // namespace
