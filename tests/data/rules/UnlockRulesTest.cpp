/*
 * Checks which features are open at a given chapter and wave, where a task's jump leads, when a
 * missing resource is offered for an advert, and which addresses are opened. The tests plant table
 * rows, constants or user progress, call one rule, and read the effect from what the player would
 * notice: toasts, the message that opens a tab, the current scene and the open dialogs. Taking the
 * toasts also empties them, so a later check sees new ones alone.
 */
#include "data/rules/UnlockRules.h"

#include "battle/flow/RunningManager.h"
#include "data/Constant.h"
#include "data/tables/GuideTables.h"
#include "engine/core/Params.h"
#include "engine/platform/Application.h"
#include "engine/scene/Resources.h"
#include "tests/support/SmallGameTest.h"
#include "ui/DialogManager.h"

using namespace GameFunction;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class UnlockRules : public SmallGameTest {
 protected:
  /// With the mask that a scene change shows, and on the home scene.
  static void AtHome() {
    Instantiate(Resources::LoadTemplate("UI/Start/Transition"));
    RunningManager::Instance->CurScene = Constant::MainScene;
  }
};

TEST_F(UnlockRules, AFeatureOpensAtItsWaveAndTheWayThereIsBarredUntilThen) {
  // The row bars the shop until wave 10 of chapter 2. Wave 9 is one short, and wave 10 itself is
  // enough. The fish page has no row here and counts as open.
  Plant<StaticUnlock>({"Id,UnlockChapter,UnlockWave", "4,2,10"});
  const RouteSpy tabs("MSG_NOTIFY_OPEN_DIALOG");
  User().mChapterId = 2;
  User().mChapterMonsterWaveIndex = 9;
  EXPECT_TRUE(IsUIOpen(UIName::Fish, true));
  // With false the refusal leaves no toast, so the toast checked further down comes from the jump.
  EXPECT_FALSE(IsUIOpen(UIName::Shop, false));
  EXPECT_THAT(TakeToasts(), IsEmpty());
  JumpScene(TaskType::AdsOnce);
  EXPECT_THAT(TakeToasts(), ElementsAre("通关2.古道-第10波次开启"));
  EXPECT_EQ(tabs.count, 0);

  User().mChapterMonsterWaveIndex = 10;
  JumpScene(TaskType::AdsOnce);
  // This task leads nowhere, so the count below must stay at the one message that the shop jump
  // sent.
  JumpScene(TaskType::FightPowerMax);
  // An assertion, because without a message there would be no payload for the cast below to read.
  ASSERT_EQ(tabs.count, 1);
  EXPECT_EQ(std::any_cast<Params>(tabs.payload).Get<UIName>("UIName"), UIName::Shop);
}

TEST_F(UnlockRules, EveryKindOfTaskLeadsToWhereItIsDone) {
  using enum TaskType;
  // The tasks with an empty text, among them a number that the enum does not name, must do nothing
  // and raise no toast either.
  const std::pair<TaskType, std::string> cases[] = {
      {KillMonsterOnce, "tab Battle"},
      {KillBossOnce, "tab Battle"},
      {GameLevelID, "tab Battle"},
      {GameLevelOnce, "tab Battle"},
      {EquipmentBrokenOnce, "tab Equip"},
      {EquipmentStrengthOnce, "tab Equip"},
      {EquipmentStrengthLevel, "tab Equip"},
      {RoleUpLevel, "tab Role"},
      {RoleUpLevelOnce, "tab Role"},
      {ShopOpenBoxOnce, "tab Shop"},
      {ShopBuyOnce, "tab Shop"},
      {OpenShopOnHookBoxOnce, "tab Shop"},
      {AdsOnce, "tab Shop"},
      {OpenShopGoldBoxOnce, "tab Shop"},
      {OpenShopDrawBoxOnce, "tab Shop"},
      {OpenShopDiamondBoxOnce, "tab Shop"},
      {OpenShopGoodsBoxOnce, "tab Shop"},
      {FishOnce, "scene FishScene"},
      {TreasureTreeUplevel, "dialog UI/DivineTrees/DivineTreesDialog"},
      {TreasureTreeBreach, "dialog UI/DivineTrees/DivineTreesDialog"},
      {ReceiveOnHookRewardOnce, "dialog UI/HangUp/HangUpDialog"},
      {ReceiveTravelCatRewardOnce, "scene CatScene"},
      {OpenMainUIAdsOnce, "toast 请等待天降横财出现"},
      {SkillAwakening, ""},
      {FightPowerMax, ""},
      {None, ""},
      {static_cast<TaskType>(77), ""},
  };
  AtHome();
  const RouteSpy tabs("MSG_NOTIFY_OPEN_DIALOG");
  for (const auto& [task, expected] : cases) {
    // The spy keeps counting and holds on to its last payload. Without this comparison a task that
    // opens no tab would be credited with the tab of an earlier one.
    const int tabsBefore = tabs.count;
    // The fish and cat tasks leave another scene behind, which would be reported again for the
    // tasks after them.
    RunningManager::Instance->CurScene = Constant::MainScene;
    JumpScene(task);
    Texts where;
    if (tabs.count != tabsBefore)
      where.push_back("tab " + EnumName(std::any_cast<Params>(tabs.payload).Get<UIName>("UIName")));
    if (RunningManager::Instance->CurScene != Constant::MainScene)
      where.push_back("scene " + RunningManager::Instance->CurScene);
    for (const std::string& dialog : DialogManager::Instance->OpenDialogs()) where.push_back("dialog " + dialog);
    for (const std::string& toast : TakeToasts()) where.push_back("toast " + toast);
    // Joining the effects makes a task fail if it does a second thing besides the expected one.
    EXPECT_EQ(fmt::format("{}", fmt::join(where, "; ")), expected) << EnumName(task);
    // A dialog left open would be listed again for the next task.
    DialogManager::Instance->DestroyAllDialog();
  }
}

TEST_F(UnlockRules, ALockedPlaceOnlyToastsAndTheUngatedPlacesLeaveTheDialogsOpen) {
  // The row bars the fish scene until wave 1 of chapter 2, a point the user has not reached. The
  // hang-up dialog, the cat scene and the tree dialog are not held back by it.
  Plant<StaticUnlock>({"Id,UnlockChapter,UnlockWave", "6,2,1"});
  AtHome();
  JumpScene(TaskType::ReceiveOnHookRewardOnce);
  JumpScene(TaskType::FishOnce);
  EXPECT_THAT(TakeToasts(), ElementsAre("通关2.古道-第1波次开启"));
  EXPECT_EQ(RunningManager::Instance->CurScene, Constant::MainScene);
  // The change to the cat scene leaves the hang-up dialog open, whereas the later jump to the tree
  // dialog closes it and leaves the new one by itself.
  JumpScene(TaskType::ReceiveTravelCatRewardOnce);
  EXPECT_EQ(RunningManager::Instance->CurScene, Constant::CatScene);
  EXPECT_THAT(DialogManager::Instance->OpenDialogs(), ElementsAre(Constant::HangUpDialog));
  JumpScene(TaskType::TreasureTreeBreach);
  EXPECT_THAT(DialogManager::Instance->OpenDialogs(), ElementsAre(Constant::DivineTreesDialog));
}

TEST_F(UnlockRules, WhatNoAdvertCanRefillGetsAToast) {
  Allow("找不到道具id");
  SetConstants({{"ADResourceIsNotEnoughMaxCount", "1"}});
  // These three are refused while an advert is still left, so the reason lies in the id: two have
  // no advert offer, and the third is no known item.
  for (const char* id : {"Physical", "tabbyBits", "moon"}) SupplementResoures(id);
  // One advert used against a limit of one. Gold, which would otherwise be offered, now gets a
  // toast.
  User().mNotRespurceAdsTimes = 1;
  SupplementResoures("Gold");
  EXPECT_THAT(TakeToasts(), ElementsAre("体力不足", "碎片不足", "道具不存在:moon", "金币不足"));
}

TEST_F(UnlockRules, ShortCurrenciesMaterialsAndHammersAreOfferedForAnAdvertWhileAdvertsAreLeft) {
  // The limit is one advert, yet three offers in a row appear: showing an offer does not use up an
  // advert, nor does closing it.
  SetConstants({{"ADResourceIsNotEnoughMaxCount", "1"}});
  for (const char* id : {"Gold", "d1", "RecastingHammer"}) {
    SupplementResoures(id);
    const BaseDialog* offer = DialogManager::Instance->FindDialog(Constant::GettheresourceDialog);
    ASSERT_NE(offer, nullptr) << id;
    EXPECT_EQ(offer->GetParameter<std::string>("Gettheresource"), id);
    // Closed before the next id, so that the search cannot find the previous offer.
    DialogManager::Instance->DestroyAllDialog();
  }
  EXPECT_THAT(TakeToasts(), IsEmpty());
}

TEST_F(UnlockRules, OnlyWebAddressesAreOpened) {
  // Refused are other schemes, a text that looks like a command option, an address without a host,
  // and blanks or line breaks. The scheme may be in capitals, and shell characters in the query
  // arrive unchanged.
  for (const char* url : {"", "file:///etc/passwd", "javascript:1", "--help", "https://", "https://a.test/x y",
                          "https://a.test/\n", "HTTP://a.test", "https://a.test/?q=$(x)"}) {
    OpenUrl(url);
  }
  EXPECT_THAT(Application::OpenedUrls(), ElementsAre("HTTP://a.test", "https://a.test/?q=$(x)"));
}

}  // namespace
