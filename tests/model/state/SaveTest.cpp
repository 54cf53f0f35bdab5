#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <fstream>

#include "data/Constant.h"
#include "data/StaticConfig.h"
#include "data/rules/WeekRules.h"
#include "data/tables/BattleTables.h"
#include "data/tables/ChapterTables.h"
#include "data/tables/GuideTables.h"
#include "data/tables/HeroTables.h"
#include "data/tables/ItemTables.h"
#include "data/tables/RewardTables.h"
#include "engine/platform/Application.h"
#include "model/api/FeatureApi.h"
#include "model/save/SettingsStoreEx.h"
#include "model/time/WorldTimeManager.h"
#include "screens/features/signin/SignInCycle.h"
#include "tests/model/save/FilledState.h"
#include "tests/support/PlayerTest.h"
#include "util/Utils.h"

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
  for (const auto& [damaged, isNew] :
       {std::pair("", true), {"", false}, {"AAAA", true}, {"AAAA", false}, {"BBBB", true}}) {
    Store::SetString(KEY_USER_SAVE_DATA, damaged);
    Quit();
    Launch("StartScene");
    Run(isNew ? "until text 存档损坏\npress ok" : "until button enterGame\nexpect no text 存档损坏");
    ASSERT_TRUE(User().OnWarRoleInfo());
  }
  FinishFirstGuide();
  ComeBackAfter(0);
  EXPECT_EQ(Store::GetString("KEY_USER_SAVE_DEMO_DATA_BACKUP_1", "absent"), "");
  EXPECT_EQ(Store::GetString("KEY_USER_SAVE_DEMO_DATA_BACKUP_2"), "AAAA");
  EXPECT_EQ(Store::GetString("KEY_USER_SAVE_DEMO_DATA_BACKUP_3"), "BBBB");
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

// Records whose UID is not the key they are stored under, as only a hand-edited save holds them: the worn weapon's
// key was changed and its slot kept the old one; a piece took another piece's key as its UID; two took the same stray
// UID. Every piece stays, each answers to its key, the slot still holds the weapon, and its picture goes with it.
TEST_F(SaveTest, RepairGivesEachPieceTheUIDOfItsKeyAndLosesNothing) {
  constexpr int64_t kStray = 77;
  FinishFirstGuide();
  const EquipmentSlotInfoPtr weaponSlot = User().mEquipmentSlotInfos.at(EquipmentType::Weapon);
  const int64_t weapon = weaponSlot->equipmentUID;
  const int64_t kept = User().AddEquipment("JIAN201", 1, 1);
  const std::vector<int64_t> strays = {User().AddEquipment("MZ201", 1, 1), User().AddEquipment("WJ201", 1, 1),
                                       User().AddEquipment("XZ202", 1, 1)};
  User().mEquipmentInfos.at(weapon)->UID = weaponSlot->equipmentUID = kStray + 1;
  User().mEquipmentInfos.at(strays[0])->UID = kept;
  User().mEquipmentInfos.at(strays[1])->UID = kStray;
  User().mEquipmentInfos.at(strays[2])->UID = kStray;
  const std::filesystem::path pictures = Application::DataFolder() / "RecastingEquip";
  std::filesystem::create_directories(pictures);
  std::ofstream(pictures / fmt::format("{}equip.png", kStray + 1)) << "painted";
  const size_t owned = User().mEquipmentInfos.size();
  ComeBackAfter(5);

  EXPECT_EQ(User().mEquipmentInfos.size(), owned);
  for (const auto& [uid, piece] : User().mEquipmentInfos) EXPECT_EQ(piece->UID, uid) << piece->ID;
  EXPECT_EQ(User().mEquipmentSlotInfos.at(EquipmentType::Weapon)->equipmentUID, weapon);
  EXPECT_TRUE(std::filesystem::exists(pictures / fmt::format("{}equip.png", weapon)));
  EXPECT_FALSE(std::filesystem::exists(pictures / fmt::format("{}equip.png", kStray + 1)));
  Run("reach 4\n press enterGame\n until scene MainScene\n settle\n press EquipmentBtn\n press Decompose\n wait 0.5");
  Run("press Quality1\n press Quality1\n press Spare\n press OK\n wait 0.1\n press \"lv.5 以下\"");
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

TEST_F(SaveTest, RepairBringsExtremeNumbersIntoRangeAndTheGamePlaysOn) {
  constexpr int64_t kLeast = std::numeric_limits<int64_t>::min();
  constexpr int64_t kMost = std::numeric_limits<int64_t>::max();
  constexpr int kMostInt = std::numeric_limits<int>::max();
  const int64_t stamina = StaticConfig::GetLongDataById("StartPhysical");
  const int64_t staminaInterval = StaticConfig::GetLongDataById("RecoverPhysicalPowerInterval");
  const int lastGiftDay = StaticSignInSeven::GetAllDatas().back().DayIndex;
  const int lastChapter = StaticChapter::GetLastChapterID();
  struct Case {
    const char* name;
    std::function<void(UserModel&)> store;
    std::function<bool(const UserModel&)> isSane;
  };
  const Case cases[] = {
      {"the least stamina", [](UserModel& u) { u.mProps[Constant::Physical_ID] = kLeast; },
       [&](const UserModel& u) {
         return u.PropCount(Constant::Physical_ID) >= 0 && u.PropCount(Constant::Physical_ID) <= stamina;
       }},
      {"the most gold", [](UserModel& u) { u.mProps[Constant::Gold_ID] = kMost; },
       [](const UserModel& u) {
         return u.PropCount(Constant::Gold_ID) > 0 && u.PropCount(Constant::Gold_ID) < kMost / 2;
       }},
      {"the last sign-in day", [](UserModel& u) { u.mSignInDayIndex = kMostInt; },
       [](const UserModel&) {
         return SignInCycle::Tomorrow() >= 1 && SignInCycle::Tomorrow() <= StaticSignIn::GetCount();
       }},
      {"a sign-in day before the first", [](UserModel& u) { u.mSignInDayIndex = std::numeric_limits<int>::min(); },
       [](const UserModel& u) { return u.mSignInDayIndex == 1; }},
      {"a gift day far past the last", [](UserModel& u) { u.m7DayGiftBagIndex = kMostInt; },
       [&](const UserModel& u) { return u.m7DayGiftBagIndex == lastGiftDay + 1; }},
      {"a chapter far past the last", [](UserModel& u) { u.mChapterId = kMostInt; },
       [&](const UserModel& u) { return u.mChapterId == lastChapter + 1; }},
      {"a hero and a slot of the highest levels",
       [](UserModel& u) {
         u.OnWarRoleInfo()->level = kMostInt;
         u.mEquipmentSlotInfos.at(EquipmentType::Weapon)->level = kMostInt;
       },
       [](const UserModel& u) {
         return u.OnWarRoleInfo()->level == StaticRoleLevel::GetRoleMaxLevel() &&
                StaticEquipStrengthen::EquipIsMaxLevel(u.mEquipmentSlotInfos.at(EquipmentType::Weapon)->level) &&
                StaticEquipStrengthen::GetEquipStrength(u.mEquipmentSlotInfos.at(EquipmentType::Weapon)->level);
       }},
      {"endless countdowns",
       [](UserModel& u) {
         u.mPhysicalPowerDownTime = kMost;
         u.mAdsBoxDownTime = kMost;
         u.mShopItemDownTime = kLeast;
         u.mFishingDownTime = kMost;
         for (const auto& [type, box] : u.mShopBoxs) box->coolTime = kMost;
         u.mClimbTowerRankPersonRefreshDownTime = std::numeric_limits<int>::min();
       },
       [&](const UserModel& u) {
         return u.mPhysicalPowerDownTime <= staminaInterval && u.mAdsBoxDownTime < 86'400 && u.mShopItemDownTime > 0 &&
                u.mFishingDownTime <= StaticConfig::GetLongDataById("FishCoolTime") &&
                u.mShopBoxs.at(ShopBoxType::Gold)->coolTime <= StaticConfig::GetLongDataById("ShopBoxCoolTime") &&
                u.mClimbTowerRankPersonRefreshDownTime >= 0;
       }},
      {"idle time without end", [](UserModel& u) { u.mOnHookCumulativeGoldTime = u.mOnHookCumulativeDrawTime = kMost; },
       [](const UserModel& u) {
         // A century at most, and the time away since.
         constexpr int64_t kLongest = (100 * 366 + 1) * 86'400LL;
         return u.mOnHookCumulativeGoldTime <= kLongest && u.mOnHookCumulativeDrawTime <= kLongest;
       }},
      {"names longer than the rename box takes",
       [](UserModel& u) {
         for (int i = 0; i < 5000; ++i) u.mNickName += "喵";
         for (const auto& [uid, person] : u.mClimbTowerRankInfos) person->nickName = u.mNickName;
       },
       [](const UserModel& u) {
         return u.mNickName == "喵喵喵喵喵喵喵喵" &&
                std::ranges::all_of(u.mClimbTowerRankInfos, [](const auto& row) { return row.second->nickName.size() <= 24; });
       }},
      {"a rival's name built with the ideographic space that ends its given name, kept as built",
       [](UserModel& u) { u.mClimbTowerRankInfos.at(7)->nickName = "张子墨\u3000"; },
       [](const UserModel& u) { return u.mClimbTowerRankInfos.at(7)->nickName == "张子墨\u3000"; }},
      {"counters below nothing",
       [](UserModel& u) {
         u.mAdsBoxNumber = kLeast;
         u.mAddPhysicalTimes = kLeast;
         u.mFishingTimes = kLeast;
         u.mLotteryIndex = std::numeric_limits<int>::min();
       },
       [](const UserModel& u) {
         return u.mAdsBoxNumber >= 0 && u.mAddPhysicalTimes == 0 && u.mFishingTimes >= 0 && u.mLotteryIndex == 0;
       }},
      {"times at either end of the clock",
       [](UserModel& u) {
         u.mLastReflashTime = kLeast;
         u.mLastOnHookTime = kMost;
         u.mClimbTowerOverTimeSpan = kMost;
         u.mBattlePassOverTimeSpan = kMost;
       },
       [](const UserModel& u) {
         const int64_t now = WorldTimeManager::Instance->TimestampNow();
         const int64_t week = 7 * 86'400'000LL;
         return std::abs(now - u.mLastReflashTime) < 60'000 && std::abs(now - u.mLastOnHookTime) < 60'000 &&
                u.mClimbTowerOverTimeSpan <= now + week && u.mBattlePassOverTimeSpan <= now + week;
       }},
      {"an auto fight time that is no number and a fight left open for ever",
       [](UserModel& u) {
         u.mFightAutoTime = std::numeric_limits<float>::quiet_NaN();
         u.mBattleData.mTotalTime = std::numeric_limits<float>::infinity();
       },
       [](const UserModel& u) { return u.mFightAutoTime == 0 && u.mBattleData.mTotalTime == 0; }},
      {"a best floor above the tower's top and a place off its board",
       [](UserModel& u) { u.mClimbTowerWaveIndex = u.mClimbTowerRankIndex = kMostInt; },
       [](const UserModel& u) {
         const auto& stages = StaticChapter::GetAllEndless();
         const int topFloor = Utils::ParseList<int>(stages.back()->StageStartEnd).back();
         return u.mClimbTowerWaveIndex == topFloor &&
                u.mClimbTowerRankIndex <= static_cast<int>(u.mClimbTowerRankInfos.size());
       }},
      // Their worth grows with each level, and would run past every number the hero page can show.
      {"pieces of the highest level and quality, owned and waiting",
       [](UserModel& u) {
         for (const auto& [uid, piece] : u.mEquipmentInfos) piece->level = piece->quality = kMostInt;
         u.mAdsGoodsInfos.push_back(std::make_shared<GoodsInfo>(GoodsInfo{.type = GoodsType::Equip,
                                                                          .ID = u.mEquipmentInfos.begin()->second->ID,
                                                                          .count = 1,
                                                                          .quality = kMostInt,
                                                                          .level = kMostInt}));
       },
       [&](const UserModel& u) {
         // The shipped chapters give pieces up to level 8, and a fixed piece one above its chapter's.
         constexpr int kHighestLevel = 9;
         const auto isSane = [](int quality, int level) {
           return level == kHighestLevel && StaticQuality::GetQuality(quality);
         };
         return std::ranges::all_of(
                    u.mEquipmentInfos,
                    [&](const auto& entry) { return isSane(entry.second->quality, entry.second->level); }) &&
                isSane(u.mAdsGoodsInfos.back()->quality, u.mAdsGoodsInfos.back()->level);
       }},
      {"affixes and recasts far above what a piece rolls",
       [](UserModel& u) {
         for (const auto& [uid, piece] : u.mEquipmentInfos) {
           piece->attachedAttributes = {{"AffixAttack", kMostInt}, {"AffixHp", kMostInt}};
           piece->castingsAttributes = {{"RecastAttack", std::numeric_limits<float>::max()}};
         }
         u.mEquipmentInfos.begin()->second->castingsAttributes[0].attribute = std::numeric_limits<float>::quiet_NaN();
       },
       [](const UserModel& u) {
         // The longest list of affix quality weights has six.
         return std::ranges::all_of(u.mEquipmentInfos, [](const auto& entry) {
           const EquipmentInfo& piece = *entry.second;
           const float recast = piece.castingsAttributes.at(0).attribute;
           return std::ranges::all_of(piece.attachedAttributes, [](const auto& affix) { return affix.quality == 6; }) &&
                  recast >= 0 && recast <= StaticBasicsAttribute::GetBasics("RecastAttack")->BasicsValue;
         });
       }},
      {"divine tree coins and fishing casts at the ceiling of amounts",
       [](UserModel& u) {
         u.mProps[Constant::TreasureTree_ID] = kMost;
         u.mFishingTimes = kMost;
       },
       [](const UserModel& u) {
         return u.PropCount(Constant::TreasureTree_ID) == 999'999'999'999 &&
                u.mFishingTimes ==
                    StaticConfig::GetLongDataById("FishMaxTimes") + StaticConfig::GetLongDataById("FishAdsAddTimes");
       }},
      {"a tower environment that no table knows", [](UserModel& u) { u.mClimbTowerEnvironmentIDs = {987654}; },
       [](const UserModel& u) {
         return !u.mClimbTowerEnvironmentIDs.empty() && std::ranges::all_of(u.mClimbTowerEnvironmentIDs, [](int id) {
           return StaticBattlefieldEffect::Contains(std::to_string(id));
         });
       }},
  };
  Run("reach 3");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    User().mDataIsChanged = true;
    Quit();
    auto stored = SettingsStoreEx::GetObject<UserModel>(KEY_USER_SAVE_DATA);
    ASSERT_TRUE(stored);
    c.store(*stored);
    ASSERT_TRUE(SettingsStoreEx::SetObject(KEY_USER_SAVE_DATA, *stored));
    SettingsStoreEx::Save();
    Away(5);
    StartUp();
    EXPECT_TRUE(c.isSane(User()));
    // The home screen shows the numbers, and fails on a text that runs out of its box.
    EXPECT_NO_THROW(Run("press enterGame\nuntil scene MainScene\nwait 2\nexpect no text -"));
    EXPECT_TRUE(c.isSane(User()));
  }
}

// The hero page, its figures, a piece's information and the divine tree show these numbers; a text that runs out of
// its box fails the script.
TEST_F(SaveTest, TheMostThatAStoredPieceOrPropCanHoldFitsItsLabels) {
  Run("reach 20");
  User().mDataIsChanged = true;
  Quit();
  auto stored = SettingsStoreEx::GetObject<UserModel>(KEY_USER_SAVE_DATA);
  ASSERT_TRUE(stored);
  constexpr int kMostInt = std::numeric_limits<int>::max();
  for (const auto& [uid, piece] : stored->mEquipmentInfos) {
    piece->level = piece->quality = kMostInt;
    piece->attachedAttributes = {{"AffixAttack", kMostInt}, {"AffixHp", kMostInt}};
    piece->castingsAttributes = {{"RecastAttack", std::numeric_limits<float>::max()}};
  }
  for (const char* prop : {Constant::Gold_ID, Constant::Diamond_ID, Constant::TreasureTree_ID}) {
    stored->mProps[prop] = std::numeric_limits<int64_t>::max();
  }
  ASSERT_TRUE(SettingsStoreEx::SetObject(KEY_USER_SAVE_DATA, *stored));
  SettingsStoreEx::Save();
  StartUp();
  const auto shot = [this](const char* name) { return "shot " + (options.dataFolder / name).string() + " 540\n"; };
  Run("press enterGame\nuntil scene MainScene\nwait 1\nsettle\npress DivineTrees\nwait 1\n" + shot("tree.png"));
  Run("press Close\nwait 1\npress RoleBtn\nwait 1\n" + shot("hero.png"));
  Run("press Details\nwait 0.6\n" + shot("figures.png"));
  Run("press Close\nwait 0.6\npress EquipmentBtn\nwait 1\npress Worn1\nwait 0.6\n" + shot("piece.png"));
}

TEST_F(SaveTest, RepairLeavesASaneStateAsItIs) {
  Run("reach 6\ngive Gold 123456\nclimb 40\npress enterGame\nuntil scene MainScene\nwait 3");
  User().mSignInDayIndex = 40;
  User().OnWarRoleInfo()->level = 12;
  const std::string before = Printed(User());
  User().CheckSafeData();
  EXPECT_EQ(Printed(User()), before);
}

/// Idle gold that the player's chapter brings in an hour.
int64_t IdleGoldPerHour() {
  const UserModel& user = *UserModel::Instance;
  const Static_Chapter_t* chapter = StaticChapter::GetChapter(user.mChapterId);
  const int step = StaticChapter::GetChapterRewardIndex(user.mChapterId, user.mChapterMonsterWaveIndex);
  return Utils::ParseList<int64_t>(chapter->TimeGold).at(step);
}

constexpr int64_t kHour = 3'600'000;
constexpr int64_t kDay = 24 * kHour;

/// The moment that a clock written as in `Driver::kDefaultClock` shows.
int64_t MomentOf(const char* clock) {
  std::tm fields{};
  strptime(clock, "%Y-%m-%dT%H:%M:%S%z", &fields);
  const long offset = fields.tm_gmtoff;
  return (timegm(&fields) - offset) * 1000;
}

/// A moment written as in `Driver::kDefaultClock`, in the game's zone.
std::string ClockText(int64_t moment) {
  const DateTime time = Utils::TimestampToDateTime(moment, Utils::kGameZoneHours);
  return fmt::format("{}-{:02}-{:02}T{:02}:{:02}:{:02}+08:00", time.year, time.month, time.day, time.hour, time.minute,
                     time.second);
}

// A device clock set wrong for one start or for days, over the end of a day, a week or a month or by years, leaves
// times that a real player holds. The repair at each start must leave them as they are. A clock behind what the game
// last saw may be the wrong one, so it ends no season that the player is playing and pays or resets nothing twice,
// while the time that it runs on is counted. Once the clock is right, the season that runs ends on a Sunday: that of
// the week played, or for one that began on a clock ahead within fifteen days of the clock's coming right. Each season
// ends once, keeping the player's place for its reward, and begins anew.
TEST_F(SaveTest, AClockSetWrongForAWhileCostsNothingOnceItIsRight) {
  struct Case {
    const char* name;
    const char* played;
    const char* wrong;
    const char* right;
    bool isSameSeason;       // Whether the season played still runs at the start on the right clock.
    bool isSameDay;          // Whether the start on the right clock is in the day that was played.
    const char* seasonEnds;  // When the season that runs on the right clock ends.
    /// How many starts on the wrong clock, one a day as the player comes back, and how long the last stays open.
    int wrongDays = 1;
    float openFor = 2;
  };
  const Case cases[] = {
      {"back over a week's end", "2030-01-14T12:00:00+08:00", "2030-01-12T12:00:00+08:00", "2030-01-14T13:00:00+08:00",
       true, true, "2030-01-20T23:59:59+08:00"},
      {"back over a day's end", "2030-01-15T12:00:00+08:00", "2030-01-14T23:00:00+08:00", "2030-01-15T13:00:00+08:00",
       true, true, "2030-01-20T23:59:59+08:00"},
      {"back over a month's end", "2030-02-01T12:00:00+08:00", "2030-01-31T12:00:00+08:00", "2030-02-01T13:00:00+08:00",
       true, true, "2030-02-03T23:59:59+08:00"},
      {"back by years, as after a reset", "2030-01-14T12:00:00+08:00", "2019-06-01T12:00:00+08:00",
       "2030-01-14T13:00:00+08:00", true, true, "2030-01-20T23:59:59+08:00"},
      // The start runs on over the wrong clock's midnight, on a Monday, and its week's end.
      {"back, open past its own week's end", "2030-01-14T12:00:00+08:00", "2030-01-13T23:55:00+08:00",
       "2030-01-14T13:00:00+08:00", true, false, "2030-01-20T23:59:59+08:00", 1, 7 * 60},
      // Ten days behind, as a clock left wrong: it comes to a Monday of its own four days before the week played ends.
      {"left ten days behind for six days", "2030-01-14T12:00:00+08:00", "2030-01-04T18:00:00+08:00",
       "2030-01-20T12:00:00+08:00", true, false, "2030-01-20T23:59:59+08:00", 6},
      // Believed after a week, the clock ends the season played once the week played is over, on its own Sunday.
      {"left ten days behind for nine days", "2030-01-14T12:00:00+08:00", "2030-01-04T18:00:00+08:00",
       "2030-01-23T12:00:00+08:00", false, false, "2030-01-27T23:59:59+08:00", 9},
      {"forward over a day's end", "2030-01-14T12:00:00+08:00", "2030-01-16T12:00:00+08:00",
       "2030-01-14T13:00:00+08:00", true, false, "2030-01-20T23:59:59+08:00"},
      {"forward over a month's end", "2030-01-30T12:00:00+08:00", "2030-02-02T12:00:00+08:00",
       "2030-01-30T13:00:00+08:00", true, false, "2030-02-03T23:59:59+08:00"},
      // The wrong start is in the next week, which begins a season; it is that week's once the clock is right.
      {"forward over a week's end", "2030-01-12T12:00:00+08:00", "2030-01-15T12:00:00+08:00",
       "2030-01-12T13:00:00+08:00", false, false, "2030-01-20T23:59:59+08:00"},
      // The season begun years ahead ends with the week in which the clock behind it is believed.
      {"forward by years", "2030-01-14T12:00:00+08:00", "2035-06-01T12:00:00+08:00", "2030-01-14T13:00:00+08:00", false,
       false, "2030-01-27T23:59:59+08:00"},
      {"forward by years, late in the week", "2030-01-19T12:00:00+08:00", "2036-03-04T12:00:00+08:00",
       "2030-01-19T13:00:00+08:00", false, false, "2030-01-27T23:59:59+08:00"},
  };
  const auto startAt = [this](const std::string& clock) {
    SetClock(clock);
    StartUp();
    // What the repair makes of the stored state, with this start's clock.
    const auto stored = SettingsStoreEx::GetObject<UserModel>(KEY_USER_SAVE_DATA);
    ASSERT_TRUE(stored);
    stored->mDataIsChanged = true;
    const auto before = nlohmann::json::parse(Printed(*stored));
    stored->CheckSafeData();
    EXPECT_EQ(nlohmann::json::diff(before, nlohmann::json::parse(Printed(*stored))), nlohmann::json::array())
        << "at " << clock;
  };
  const auto now = [] { return WorldTimeManager::Instance->TimestampNow(); };
  const auto comeBackAt = [&](int64_t moment) { ComeBackAfter(static_cast<double>(moment - now()) / 1000); };
  // What the player earns in a season, and what shows which season runs.
  struct Season {
    int place = 0;
    std::string rival;
  };
  const auto earnThisSeason = [this] {
    Run("climb 150");
    User().mBattlePassSeasonLevel = 4;
    User().mBattlePassSeasonTasks[TaskType::KillMonsterOnce] = 30;
    User().mBattlePassSeasonRewardLevels = {1, 2};
    User().mDataIsChanged = true;
    return Season{User().GetClimbTowerRankIndex(), User().mClimbTowerRankInfos.at(7)->nickName};
  };
  const auto expectSeason = [](const Season& season, bool isSame) {
    EXPECT_EQ(User().mClimbTowerWaveIndex, isSame ? 150 : 0);
    EXPECT_EQ(User().mBattlePassSeasonLevel, isSame ? 4 : 0);
    EXPECT_EQ(User().mBattlePassSeasonTasks.Get(TaskType::KillMonsterOnce), isSame ? 30 : 0);
    EXPECT_EQ(User().mBattlePassSeasonRewardLevels.size(), isSame ? 2u : 0u);
    if (isSame) {
      EXPECT_EQ(User().mClimbTowerRankInfos.at(7)->nickName, season.rival);
    } else {
      // The season ended once: a second end would keep the place on a board where the player had climbed nothing.
      EXPECT_EQ(User().mClimbTowerRankIndex, season.place);
    }
  };
  const auto spendTheDay = [] {
    User().SignIn();
    User().mProps[Constant::Physical_ID] = 0;
    User().mOnHookCumulativeRewards.clear();
    User().mOnHookCumulativeGoldTime = 0;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ForgetPlayer();
    SetClock(c.played);
    StartUp();
    Run("reach 20\npress enterGame\nuntil scene MainScene\nwait 2\ndeed KillMonsterOnce 320");
    const Season played = earnThisSeason();
    ASSERT_GT(played.place, 0);
    spendTheDay();
    // A clock ahead of the week played begins a season; any other keeps it.
    const bool isAhead = GameFunction::GetEndOfWeek(MomentOf(c.wrong)) > GameFunction::GetEndOfWeek(MomentOf(c.played));
    for (int day = 0; day < c.wrongDays; ++day) {
      const std::string wrong = ClockText(MomentOf(c.wrong) + day * kDay);
      SCOPED_TRACE(wrong);
      Quit();
      startAt(wrong);
      expectSeason(played, !isAhead);
      if (day > 0) {
        // A day has run on the clock since the last start: it is a new day, with what the time brings.
        EXPECT_FALSE(User().mIsSignIn);
        EXPECT_GT(User().PropCount(Constant::Physical_ID), 0);
        Wait(2);
        EXPECT_GE(User().mOnHookCumulativeRewards.Get(Constant::Gold_ID), IdleGoldPerHour());
        spendTheDay();
      }
    }
    Run("press enterGame\nuntil scene MainScene");
    Wait(c.openFor);
    expectSeason(played, !isAhead);
    Quit();
    startAt(c.right);
    expectSeason(played, c.isSameSeason);
    if (c.isSameDay) {
      // An hour has passed since the day was played, and no more than that is paid.
      EXPECT_TRUE(User().mIsSignIn);
      ASSERT_TRUE(User().mDailyTaskInfos.contains(TaskType::KillMonsterOnce));
      EXPECT_EQ(User().mDailyTaskInfos.at(TaskType::KillMonsterOnce)->times, 320);
      EXPECT_LE(User().PropCount(Constant::Physical_ID), 10);
      EXPECT_LE(User().mOnHookCumulativeRewards.Get(Constant::Gold_ID), 2 * IdleGoldPerHour());
    }

    // Coming back each day and either side of each week's end: the season that runs ends when the row says
    // and no sooner, and the one after it lasts its week.
    const int64_t firstEnd = MomentOf(c.seasonEnds);
    ASSERT_LE(firstEnd - MomentOf(c.right), 15 * kDay);
    std::vector<int64_t> moments;
    for (int64_t day = MomentOf(c.right) + kDay; day < firstEnd + 8 * kDay; day += kDay) moments.push_back(day);
    for (const int64_t end : {firstEnd, firstEnd + 7 * kDay})
      moments.insert(moments.end(), {end - kHour, end + kHour / 2});
    std::ranges::sort(moments);
    Season season = earnThisSeason();
    User().SignIn();
    int64_t end = firstEnd;
    for (const int64_t moment : moments) {
      SCOPED_TRACE(ClockText(moment));
      // The day that the clock ahead showed had its new day then.
      const bool isLaterDay = Utils::GetLocalDaysInterval(moment, now()) >= 1 &&
                              Utils::GetLocalDaysInterval(moment, MomentOf(c.wrong)) != 0;
      comeBackAt(moment);
      // A later day is a new day, however far ahead the clock once was.
      if (isLaterDay) {
        EXPECT_FALSE(User().mIsSignIn);
      }
      User().SignIn();
      expectSeason(season, moment <= end);
      if (moment <= end) continue;
      EXPECT_EQ(User().mClimbTowerOverTimeSpan, end + 7 * kDay);
      EXPECT_EQ(User().mBattlePassOverTimeSpan, end + 7 * kDay);
      end += 7 * kDay;
      season = earnThisSeason();
    }
  }
}

// The refill is offered once the tries are out, and the tries may come back while the offer stands: a refill taken
// then is one above the cap, which a player holds and the next start keeps.
TEST_F(SaveTest, ARefillTakenWhileTheTriesCameBackOutlastsTheNextStart) {
  Run("reach 4\npress enterGame\nuntil scene MainScene");
  const int64_t cap = StaticConfig::GetLongDataById("FishMaxTimes");
  User().mFishingTimes = 0;
  Away(static_cast<double>(cap * StaticConfig::GetLongDataById("FishCoolTime") + 60));
  Wait(2);
  ASSERT_EQ(User().mFishingTimes, cap);
  ApiHelper::FinishAdsAddTimes();
  ASSERT_EQ(User().mFishingTimes, cap + 1);
  Quit();
  StartUp();
  EXPECT_EQ(User().mFishingTimes, cap + 1);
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
