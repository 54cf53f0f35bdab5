#include <fmt/format.h>

#include "data/Constant.h"
#include "data/tables/ChapterTables.h"
#include "engine/core/FrameCost.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Resources.h"
#include "tests/support/BattleTest.h"

namespace {

using LooksAheadTest = BattleTest;

// The treasure shop first opens in the middle of a battle: every picture that it can show, its layout's and the
// cards' that it picks only then, must be cut from a page that a worker has decoded since the battle began.
TEST_F(LooksAheadTest, TheTreasureShopsPicturesAreDecodedWhenTheBattleBegins) {
  EnterBattle(*this);
  std::vector<SpritePtr> pictures = Resources::PicturesOf(Constant::SelectTreasureDialog);
  for (const Static_ChapterTreasure_t& treasure : StaticChapterTreasure::GetAllDatas()) {
    pictures.push_back(Sprites::Find("Common/Skill/" + treasure.Icon));
    pictures.push_back(Sprites::Find(fmt::format("Common/QualityUI/item_bar_colour_{}", treasure.Quality)));
  }
  ASSERT_GT(pictures.size(), StaticChapterTreasure::GetAllDatas().size());

  FrameCost::SetMeasuring(true);
  FrameCost::BeginFrame();
  for (const SpritePtr& picture : pictures) {
    ASSERT_NE(picture, nullptr);
    picture->pixels();
  }
  FrameCost::EndFrame();
  FrameCost::SetMeasuring(false);
  EXPECT_THAT(FrameCost::DescribeLast(), testing::Not(testing::HasSubstr("page decode")));
}

}  // namespace
