#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Singleton.h"
#include "model/state/DataModel.h"
#include "ui/MessageManager.h"

class BattlePlayerObjectData;

/// The player state with every operation on it. Screens read the fields directly and change them through ApiHelper,
/// which validates, pays and reports: the operations here do none of that.
class UserModel : public DataModel, public IMessageHandler {
 public:
  /// Loaded or created on first use, which must come after the tables have loaded.
  static inline Singleton<UserModel> Instance;

  /// Set by every change and cleared by a save.
  bool mDataIsChanged = false;
  /// Whether this start found a stored state that could not be read, and kept it for the first time. Not stored.
  bool mIsUnreadableSaveNew = false;

  static void Describe(Schema<UserModel>& s);

  // Life cycle (UserModel.cpp, UserModelRepair.cpp, UserModelDaily.cpp)

  void OnFirstUse() { Load(); }
  /// Takes on the stored state, or makes a new player when there is none.
  void Load();
  /// Gives a new player the start values.
  void LoadInitData();
  /// The start-up sequence: repair, daily reset, offline catch-up and season checks.
  void Init();
  /// Makes a stored state fit the current tables and runs the one-time migrations.
  void CheckSafeData();
  /// Writes the state if it has changed and the first tutorial group is finished.
  void SaveData();
  /// Clears each counter of the day whose marker is absent from the daily store.
  void RefreshNextDayData();
  void MessageCallbackHandler(const std::string& route, const std::any& msg) override;

  /// The progress code: chapter * 1000 + wave.
  int LevelWave() const;
  /// 0 for a prop never owned.
  int64_t PropCount(const std::string& propsID) const;
  RoleInfoPtr OnWarRoleInfo() const;

  // Countdowns (UserModelCountdowns.cpp): the per-second steps, then the steps over a gap

  void UpdateShopBoxDownTime();
  void UpdateOnHookCumulativeTime();
  void UpdatePhysicalDownTime();
  void AdsBoxDownTime();
  void TreasureTreeUpgradeDownTime();
  void FishDownTime();
  void TravelCateDownTime();
  /// Takes now as the last pass. A clock that has stood behind it for over a week is believed at last, and a season
  /// stored while it was ahead is brought back to that clock's weeks.
  void UpdateReflashTime();
  /// The moment from which the countdowns have run: the last pass, or while the clock stands behind it the last pass
  /// on the clock as it runs.
  int64_t LastPassSince() const;
  /// Advances every countdown by the time since the last pass.
  void UpdateOffLineData();
  void OffLineAdsBoxDownTime(int64_t seconds);
  void OffLinePhysical(int64_t seconds);
  void UpdateOffLineShopBox(int64_t seconds);
  void UpdateOffLineTreasureTree(int64_t seconds);
  void UpdateOffLineFishTime(int64_t seconds);
  void UpdateOffLineTravelTime(int64_t seconds);
  void AddPhysical(int64_t count);
  void UpdateOnHookReward(const std::string& propsID, int64_t count);

  // The endless tower (UserModelTower.cpp)

  /// Starts a new season when the stored one is over.
  void InitClimbTowerRankData();
  /// Builds a new leaderboard, keeping the player's place on the old one for its reward.
  void InitClimbTowerRankInfos();
  /// The player's place counted from 1; 0 without a board.
  int GetClimbTowerRankIndex() const;
  /// The board from the highest floor down; equal floors keep their order, so the player leads a tie.
  std::vector<ClimbTowerPersonInfoPtr> SortedClimbTowerRank() const;
  void UpdateClimbTowerRankPersonRefreshDownTime();
  void RefreshRankPersonInfoOnce(int64_t timestamp);
  /// Lets the rivals catch up with the time since the last pass.
  void UpdataOffLineClimbTowerTime();
  void UpdateClimbTowerWaveIndex(int climbTowerID, int waveIndex);
  void ExistClimbTower();
  void ReceiveClimbTowerReward(int endlessTrialsID);
  void UpdateClimbTowerRankMyFight(int64_t fightPower);
  void ReceiveRankReward();

  // Props, heroes, treasures and equipment (UserModelBelongings.cpp)

  void UpdateProps(const std::string& propsID, int64_t count);
  /// Adds the hero with a plain weapon of its kind, unless it is owned. Returns its UID.
  int64_t UnlockRole(const std::string& roleID);
  void OnWarRole(int64_t roleUID);
  void UpgradeRoleLevel(int64_t roleUID);
  void NeiGongTalentUpLevel(int id);
  void AddNeiGongPointByAds();
  void AddTreasure(const std::string& treasureID);
  /// Adds a piece with newly rolled affixes. Returns its UID, or 0 when the quality does not exist.
  int64_t AddEquipment(const std::string& equipmentID, int quality, int level);
  void WearEquipment(EquipmentType equipType, int64_t equipmentUID);
  void UnDressEquipment(EquipmentType equipType);
  void UpgradeEquipmentSlot(EquipmentType equipType);
  void RemoveEquipment(int64_t equipmentUID);
  /// Replaces the piece's recast attribute with a newly rolled one.
  void CastingEquipment(int64_t uid);
  void HasEquipByQuality();

  // The shop and the advert box (UserModelShop.cpp)

  void RefreshShopItem();
  void BuyShopItem(int64_t shopItemUID);
  void OpenShopBox(ShopBoxType boxType);
  void OpenShopOnHookBox();
  void UpdateShopGoodsBoxAdsTimes();
  void UpdateRoleQualityFloorTimes(int quality);
  void SetAdsBoxOpen();
  void ReceiveAdsBox();
  /// Shows the advert box again, with a new reward, once it has been hidden long enough.
  void RefreshAdsBoxStatus();
  /// Rolls the reward of the next advert box: gold, fragments and equipment in turn.
  GoodsList GetAdsReward() const;

  // Tutorial, chapters and the fight (UserModelChapters.cpp)

  void UpdateGuide(int groupID, int guideIndx);
  void AddFinishedGuideGroupID(int groupID);
  void UpdateGuideTaskID(int key);
  void EntreChapterLevel(int chapterID);
  void UpdateFightChapterMonstoerWave(int wave);
  /// Settles a chapter fight: progress, boxes, the first-clear award and whatever the progress unlocks.
  void UpdateGameLevel(int chapterID, int waveIndex);
  void AddChapterRewardBox(int chapterId, int waveIndex);
  void AddChapterDrop(const GoodsInfoPtr& goodsInfo);
  void ReceiveChapterBox(int boxID);
  void ReceiveChapterDrop();
  void UpdateFightAutoTime(float time);
  void UpdateIsOpenAutoFight(bool key);
  /// Takes the snapshot of the running battle after `index` completed waves.
  void UpdateChapterUpdateWave(int index, BattlePlayerObjectData& data, int birthTimes);
  void CancelBattleInfo();

  // Side features (UserModelFeatures.cpp)

  void RececiveOnHookReward();
  void SignIn();
  void RecoverPhysical();
  void StartUpgradeTreasureTree(int levelIndex);
  void EndUpgradeTreaseureTree();
  void QuicklyCompleteTreaseureTree();
  void TreasureUpdateCoinAdsTimes();
  void StartFish();
  void FinishAdsAddTimes();
  /// Adds the cats that this progress unlocks.
  void AddTravelCat(int chapter, int wave);
  /// Makes sure that the first cat is there.
  void CheckTravelCatData();
  void TravelCatIsStart(const std::string& catId);
  void TravelCatBless(const std::string& propsID);
  /// Calls every cat home at once.
  void TravelCatQualityBless();
  void ReceiveTravelCatReward(const std::string& travelCatID);
  void Receive7DayGiftBag();
  void UpdateLotteryRollNumber(int number);
  void EndLottery(int rewardIndex);
  void CommitLotteryRewardAddress();
  void OpenFiveStar();
  void ShowFiveStar();
  void UpdateNickName(const std::string& nickName);
  void ResourcesNotEnoughTimes();
  void UpdateQuestionFeedBackReward();

  // Daily tasks, the main-line quest, achievements and the battle pass (UserModelTasks.cpp)

  void UpdateDailyTask(TaskType taskType, int times);
  void ReciveDailyTaskPoint(TaskType taskType);
  void ReceiveDialyTaskReward(int rewadId);
  /// Adds to the quest's progress.
  void CheckGuideTaskByTimes(TaskType taskType, int condition, int64_t addNumber);
  /// Sets the quest's progress.
  void CheckGuideTaskByCount(TaskType taskType, int condition, int64_t number);
  /// Completes a quest that asks for less progress than `gameLevel`.
  void CheckGuideTaskByGamelevel(TaskType taskType, int gameLevel);
  /// Moves on to the next quest, which completes at once if it is already met.
  void ReceiveGuideTaskReward();
  void UpdateAchievementTaskInfo(TaskType taskType, int times, bool isAdd);
  void ReceiveAchievementTaskReward(int taskGroup, const std::string& taskID);
  void UpdateBattlePassDailyTask(TaskType taskType, int times);
  void UpdateBattlePassSeasonTask(TaskType taskType, int times);
  void ReceiveBattlePassDailyReward(int passLevel);
  void ReceiveBattlePassSeasonReward(int passLevel);

 private:
  /// Records a change to a counter of the day, so that the daily reset spares it until tomorrow.
  void MarkToday(const std::string& marker);
  /// An id that no hero, piece or offer has. The generator alone may repeat one after a restart.
  int64_t NewUID() const;
  void ResetShopOnHookBox();
  void CheckBattlePassSeason();
  /// Gives every charged shop box all its free charges.
  void FillShopBoxes();
  void HideAdsBox();
  void ResetRankRefreshTimes();
};
