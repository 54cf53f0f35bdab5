/*
 * Checks the order in which the treasure collection lists its entries, and that the dialog's
 * GMButtonClick grants a treasure in a debug build alone.
 */
#include "screens/progression/treasures/TreasureMapDialog.h"

#include "data/Constant.h"
#include "data/tables/ChapterTables.h"
#include "tests/support/PlayerTest.h"
#include "tests/support/SmallGameTest.h"
#include "ui/DialogManager.h"

namespace {

TEST_F(SmallGameTest, TheCollectionListsOwnedTreasuresFirstEachPartByQuality) {
  Plant<StaticChapterTreasure>({"ID,Quality", "Z,3", "U,2", "Y,1", "W,2", "V,1", "X,3"});
  std::string order;
  // The owned ones come first as Y (1), X (3), Z (3), then V (1), U (2), W (2). The ID "gone" has
  // no table row and is dropped.
  for (const auto* treasure : TreasureMapDialog::SortList({"X", "gone", "Y", "Z"})) order += treasure->ID;
  EXPECT_EQ(order, "YXZVUW");
}

class TreasureGrant : public PlayerTest, public testing::WithParamInterface<bool> {};

TEST_P(TreasureGrant, WorksOnlyInADebugBuild) {
  // The option is changed while the game is down, so that the new start sees it.
  Quit();
  options.debug = GetParam();
  StartUp();
  User().mTreasureIds.clear();
  DialogManager::Instance->CreateDialog(Constant::TreasureMapDialog);
  Wait(0.5f);
  DialogManager::Instance->FindDialog(Constant::TreasureMapDialog)->Call("GMButtonClick", "gainTreasure");
  EXPECT_EQ(User().mTreasureIds.size(), GetParam() ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Builds, TreasureGrant, testing::Bool());

}  // namespace
