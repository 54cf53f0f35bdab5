#include <sys/resource.h>

#include <csignal>

#include "data/Constant.h"
#include "data/tables/GuideTables.h"
#include "data/tables/ItemTables.h"
#include "model/save/SettingsStoreEx.h"
#include "tests/model/save/FilledState.h"
#include "tests/support/PlayerTest.h"

namespace {

using Constant::KEY_USER_SAVE_DATA;

/// While it lives, no file of this process can be written beyond its first page.
class FullDisk {
 public:
  FullDisk() : mOuterHandler(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &mOuterLimit);
    const rlimit onePage{4096, mOuterLimit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &onePage);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &mOuterLimit);
    std::signal(SIGXFSZ, mOuterHandler);
  }

 private:
  sighandler_t mOuterHandler;
  rlimit mOuterLimit{};
};

class SaveTest : public PlayerTest {
 protected:
  static void FinishFirstGuide() { User().AddFinishedGuideGroupID(StaticGuide::GetStartGuideGroupID()); }
};

TEST_F(SaveTest, ANewPlayerWearsEachPieceInItsOwnSlot) {
  ASSERT_TRUE(User().mEquipmentSlotInfos.contains(EquipmentType::Weapon));
  for (const auto& [type, slot] : User().mEquipmentSlotInfos) {
    const std::string& id = User().mEquipmentInfos.at(slot->equipmentUID)->ID;
    EXPECT_EQ(StaticEquip::GetEquip(id)->Position, static_cast<int>(type)) << id;
  }
}

TEST_F(SaveTest, AStateWithEveryCollectionFilledSurvivesARestart) {
  FillEverything(User());
  FinishFirstGuide();
  const std::string before = Printed(User());
  Quit();
  // An empty world, so that no repair pass drops the made-up ids.
  Launch("");
  EXPECT_EQ(Printed(User()), before);
  EXPECT_EQ(TypeOf<UserModel>().fields.size(), 93u);
}

TEST_F(SaveTest, NothingIsWrittenBeforeTheFirstGuideGroupOrWithoutAChange) {
  User().SaveData();
  EXPECT_FALSE(Store::HasKey(KEY_USER_SAVE_DATA));
  EXPECT_TRUE(User().mDataIsChanged);
  FinishFirstGuide();
  User().SaveData();
  User().SaveData();
  EXPECT_EQ(CountLogged("用户信息保存成功"), 1);
}

TEST_F(SaveTest, TheAutosaveSurvivesACrash) {
  FinishFirstGuide();
  User().UpdateNickName("阿橘");
  Wait(61);
  User().UpdateNickName("too late");
  StartUp();
  EXPECT_EQ(User().mNickName, "阿橘");
}

TEST_F(SaveTest, AFullDiskIsReportedAndKeepsTheOldSave) {
  Allow("the store could not be saved");
  FinishFirstGuide();
  User().UpdateNickName("阿橘");
  Run("focus off\nfocus on\nexpect no text 存档失败");
  {
    const FullDisk fullDisk;
    User().UpdateNickName("no room");
    Run("until text 存档失败：磁盘已满 61");
  }
  StartUp();
  EXPECT_EQ(User().mNickName, "阿橘");
}

TEST_F(SaveTest, AFailedEncodingKeepsTheOldSaveAndTheChangedFlag) {
  Allow("无法序列化成二级制字符串：");
  FinishFirstGuide();
  User().SaveData();
  const std::string saved = Store::GetString(KEY_USER_SAVE_DATA);
  User().mBattleData.mBattlePlayerSaveData = std::make_shared<BattlePlayerSaveData>();
  User().mBattleData.mBattlePlayerSaveData->mBattleSkillDataList.push_back({{"odd", Vec2()}});
  User().mDataIsChanged = true;
  User().SaveData();
  EXPECT_EQ(Store::GetString(KEY_USER_SAVE_DATA), saved);
  EXPECT_TRUE(User().mDataIsChanged);
}

TEST_F(SaveTest, EachUnreadableSaveIsBackedUpOnce) {
  Allow("无法反序列化二级制字符串：");
  // The player is told of each once.
  for (const auto& [damaged, isNew] : {std::pair("AAAA", true), {"AAAA", false}, {"BBBB", true}}) {
    Store::SetString(KEY_USER_SAVE_DATA, damaged);
    Quit();
    Launch("StartScene");
    Run(isNew ? "until text 存档损坏\npress ok" : "until button enterGame\nexpect no text 存档损坏");
    ASSERT_TRUE(User().OnWarRoleInfo());
  }
  FinishFirstGuide();
  ComeBackAfter(0);
  EXPECT_EQ(Store::GetString("KEY_USER_SAVE_DEMO_DATA_BACKUP_1"), "AAAA");
  EXPECT_EQ(Store::GetString("KEY_USER_SAVE_DEMO_DATA_BACKUP_2"), "BBBB");
}

TEST_F(SaveTest, RepairDropsUnknownIdsAndLeavesAHeroOnDuty) {
  FinishFirstGuide();
  const std::string startHero = std::exchange(User().OnWarRoleInfo()->ID, "retired");
  const int64_t weapon = User().mEquipmentSlotInfos.at(EquipmentType::Weapon)->equipmentUID;
  User().mEquipmentInfos.at(weapon)->ID = "melted";
  User().UpdateProps("spoilt", 3);
  User().AddTreasure("lost");
  ComeBackAfter(5);
  EXPECT_EQ(CountLogged("不存在，已经删除"), 4);
  EXPECT_EQ(User().OnWarRoleInfo()->ID, startHero);
  EXPECT_EQ(User().mEquipmentSlotInfos.at(EquipmentType::Weapon)->equipmentUID, 0);
  EXPECT_FALSE(User().mProps.contains("spoilt"));
  EXPECT_THAT(User().mTreasureIds, testing::Not(testing::Contains("lost")));
}

TEST_F(SaveTest, RepairRemovesNothingForATableThatIsMissing) {
  const std::string before = Printed(User());
  StaticEquip::DeInit();
  StaticProp::DeInit();
  User().CheckSafeData();
  EXPECT_EQ(Printed(User()), before);
}

TEST_F(SaveTest, EarlierLevelsPayTheirInnerPowerOnce) {
  User().OnWarRoleInfo()->level = 20;
  User().mIsReSetNeiGongPoint = false;
  User().CheckSafeData();
  const int64_t points = User().PropCount(Constant::NeiGongTalentPoint_ID);
  EXPECT_GT(points, 0);
  User().CheckSafeData();
  EXPECT_EQ(User().PropCount(Constant::NeiGongTalentPoint_ID), points);
}

TEST_F(SaveTest, ANewPieceNeverTakesAStoredUID) {
  FinishFirstGuide();
  const size_t owned = User().mEquipmentInfos.size();
  Quit();
  // The same second as the first start, so the generator repeats its ids.
  SetClock(kDefaultClock);
  StartUp();
  for (int i = 0; i < 20; ++i) User().AddEquipment("JIAN201", 1, 1);
  EXPECT_EQ(User().mEquipmentInfos.size(), owned + 20);
}

}  // namespace
