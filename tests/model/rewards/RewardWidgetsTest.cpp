/*
 * Checks the reward cell, its stars and the reward dialog on real instantiated layouts. Goods are
 * passed as shared pointers and the widgets rewrite them in place, so the tests keep a pointer and
 * inspect it after Init or after the dialog has run.
 */
#include "data/rules/HeroRules.h"
#include "data/tables/ItemTables.h"
#include "engine/widgets/Image.h"
#include "model/rewards/PropRewardItem.h"
#include "model/rewards/RewardDialogs.h"
#include "model/rewards/Stars.h"
#include "tests/support/PlayerTest.h"
#include "ui/DialogManager.h"
#include "ui/ResourceManager.h"

namespace {

class RewardWidgets : public PlayerTest {
 protected:
  // Builds a cell from the prefab itself, so the tests also depend on its child nodes.
  static PropRewardItem* MakeCell() {
    const Node* layout = ResourceManager::Instance->LoadTemplate("Prefab/PropItem/PropRewardItem");
    return Instantiate(layout)->GetComponent<PropRewardItem>();
  }
};

TEST_F(RewardWidgets, StarsChangeTierAfterEveryFiveLevels) {
  struct Case {
    int level;
    size_t lit;
    const char* picture;
  };
  auto* stars = MakeCell()->GetComponentInChildren<Stars>();
  // Level 7 lights 7 - 5 = 2 stars of the next picture, while level 22 shows all five crimson
  // ones.
  for (const auto& [level, lit, picture] : {Case{1, 1, "UI/Kit/star"}, Case{5, 5, "UI/Kit/star"},
                                            Case{7, 2, "UI/Item/star_violet"}, Case{22, 5, "UI/Item/star_crimson"}}) {
    stars->SetStars(level);
    auto shown = stars->GetNode()->GetComponentsInChildren<Image>();
    // The search also returns inactive images, so the unlit ones are dropped before counting.
    std::erase_if(shown, [](const Image* star) { return !star->IsActive(); });
    ASSERT_EQ(shown.size(), lit) << level;
    EXPECT_EQ(shown[0]->picture->name, picture) << level;
  }
}

TEST_F(RewardWidgets, TimePropIsRewrittenAsTheGoldItIsWorth) {
  Run("reach 3");
  const GoodsInfoPtr bag =
      MakeGoods(GoodsType::Props, StaticProp::GetAllDatasByType(PropType::TimeGold).front()->Id, 1);
  MakeCell()->Init(bag);
  EXPECT_EQ(bag->ID, "Gold");
  EXPECT_GT(bag->count, 1);
}

TEST_F(RewardWidgets, OwnedHeroTurnsIntoFragmentsAndClosingCallsBackOnce) {
  // The hero on duty is already owned, which is what makes the dialog turn it into 50 fragments.
  const GoodsInfoPtr hero = MakeGoods(GoodsType::Role, GameFunction::GetOnWarRole()->ID, 1);
  int closings = 0;
  PropsCommonDialog::Open({MakeGoods(GoodsType::Props, "Gold", 120), hero}, [&] { ++closings; });
  Wait(1.5f);
  EXPECT_EQ(hero->type, GoodsType::Props);
  EXPECT_EQ(hero->count, 50);
  Run("press ButtonShowDetailClick 1\nwait 1\nexpect text 物品详情\npress Close\nwait 1");
  // The tap follows the Collect press to show that it does not trigger the callback again.
  Run("press Collect\ntap 540 100\nwait 0.5");
  EXPECT_EQ(closings, 1);
}

}  // namespace
