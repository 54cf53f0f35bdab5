#include "data/Constant.h"
#include "tests/support/PlayerTest.h"
#include "ui/DialogManager.h"

namespace {

using SpotlightTest = PlayerTest;

TEST_F(SpotlightTest, ADialogOverTheTargetCanBeClosedAndTheLessonGoesOn) {
  Run("reach 3\nunlearn 50\npress enterGame\nuntil scene MainScene\nfollow 30 ShopTenOpen");
  DialogManager::Instance->CreateDialog(Constant::SetUpDialog);
  Wait(1);
  Press("Close");
  Wait(1);
  Run("expect step ShopTenOpen\nexpect no button RoleBtn\npress Open10\nuntil step ShopHeroFound");
}

}  // namespace
