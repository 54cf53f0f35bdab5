/*
 * Plays the shop lesson for a player who already has the hero it would introduce, and checks that
 * the lesson is still recorded once, without its words of praise.
 */
#include <algorithm>

#include "data/StaticConfig.h"
#include "guide/GuideManager.h"
#include "tests/support/PlayerTest.h"

namespace {

using ShopLessonTest = PlayerTest;

constexpr int kShopLesson = 50;

TEST_F(ShopLessonTest, AHeroThatThePlayerHasAlreadyIsNotPraisedAsNewlyFound) {
  const std::string hero = StaticConfig::GetDataById("ShopBoxFirstGoods10GetRole");
  Run("reach 3\nunlearn 50");
  // Unlocked before the game is entered, so that the hero is no longer new when the player presses
  // Open10.
  User().UnlockRole(hero);
  Run("press enterGame\nuntil scene MainScene\nfollow 30 ShopTenOpen\npress Open10\nwait 4");
  EXPECT_FALSE(GuideManager::Instance->IsGuiding());
  Run("expect no text 随时可以请他出山");
  EXPECT_EQ(std::ranges::count(User().mFinishedGuideGroupList, kShopLesson), 1);
  EXPECT_EQ(User().mGuideGroupID, 0);
  EXPECT_EQ(User().mShopBoxs.at(ShopBoxType::Goods)->openTimes, 10);
}

}  // namespace
