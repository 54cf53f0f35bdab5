#include "data/rules/UnlockRules.h"

#include "data/tables/GuideTables.h"
#include "engine/core/Params.h"
#include "engine/platform/Application.h"
#include "tests/support/SmallGameTest.h"

using namespace GameFunction;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using UnlockRules = SmallGameTest;

TEST_F(UnlockRules, AFeatureOpensAtItsWaveAndTheWayThereIsBarredUntilThen) {
  Plant<StaticUnlock>({"Id,UnlockChapter,UnlockWave", "4,2,10"});
  const RouteSpy tabs("MSG_NOTIFY_OPEN_DIALOG");
  User().mChapterId = 2;
  User().mChapterMonsterWaveIndex = 9;
  EXPECT_TRUE(IsUIOpen(UIName::Fish, true));
  EXPECT_FALSE(IsUIOpen(UIName::Shop, false));
  EXPECT_THAT(TakeToasts(), IsEmpty());
  JumpScene(TaskType::AdsOnce);
  EXPECT_THAT(TakeToasts(), ElementsAre("通关2.古道-第10波次开启"));
  EXPECT_EQ(tabs.count, 0);

  User().mChapterMonsterWaveIndex = 10;
  JumpScene(TaskType::AdsOnce);
  JumpScene(TaskType::FightPowerMax);
  ASSERT_EQ(tabs.count, 1);
  EXPECT_EQ(std::any_cast<Params>(tabs.payload).Get<UIName>("UIName"), UIName::Shop);
}

TEST_F(UnlockRules, WhatNoAdvertCanRefillGetsAToast) {
  Allow("找不到道具id");
  SetConstants({{"ADResourceIsNotEnoughMaxCount", "1"}});
  for (const char* id : {"Physical", "tabbyBits", "moon"}) SupplementResoures(id);
  User().mNotRespurceAdsTimes = 1;
  SupplementResoures("Gold");
  EXPECT_THAT(TakeToasts(), ElementsAre("体力不足", "碎片不足", "道具不存在:moon", "金币不足"));
}

TEST_F(UnlockRules, OnlyWebAddressesAreOpened) {
  for (const char* url : {"", "file:///etc/passwd", "javascript:1", "--help", "https://", "https://a.test/x y",
                          "https://a.test/\n", "HTTP://a.test", "https://a.test/?q=$(x)"}) {
    OpenUrl(url);
  }
  EXPECT_THAT(Application::OpenedUrls(), ElementsAre("HTTP://a.test", "https://a.test/?q=$(x)"));
}

}  // namespace
