#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/Enums.h"
#include "model/state/BattleRoleInfo.h"
#include "model/state/Records.h"
#include "ui/CustomBehaviour.h"

/// The run context, kept across scenes: which fight is on and with what hero, the flags that pass between the home
/// screen and the battle, the chapter loot roll, and the one-second tick of the player's countdowns.
class RunningManager : public CustomBehaviour {
 public:
  static inline Ref<RunningManager> Instance;

  /// The fight power of the hero on duty as last recorded; see UpdateFightPower.
  int64_t CurFightPower = 0;
  /// The chapter just fought was cleared for the first time.
  bool PassLevel = false;
  /// The home screen has not been entered yet.
  bool FitstEntryGame = true;
  /// The home screen should offer the rating prompt.
  bool IsOpenFiveStar = false;
  /// Tutorial steps may start.
  bool IsActiveGuide = false;
  /// The scene being entered or shown.
  std::string CurScene;
  ChapterLevelType CurChapterLevelType = ChapterLevelType::None;
  /// The chapter or tower stage of the fight; 0 for the tutorial battle.
  int CurFightChapterID = 0;
  std::vector<std::string> mCurLevelUnlockedSkillIDs;
  BattleRoleInfoPtr mBattleRoleInfo;
  /// Pieces gained since the equipment screen last cleared the list.
  std::vector<int64_t> mNewEquipMentInfos;
  /// The piece chosen for recasting.
  EquipmentInfoPtr mEquipmentInfo;

  /// Records the fight power and starts the tick. It follows the player state's Init.
  void Init();
  void StartTimeScheduler();
  /// Records the present fight power of the hero on duty, here and on the tower leaderboard.
  void UpdateFightPower();

  /// Rolls what one defeated enemy drops and records it as pending loot.
  GoodsList GetChapterRewardByDrop(EnemyBaseType enemyType, int waveIndex);

  void RefreshEquipMentInfo(int64_t uid);
  void ClearNewEquipment();
  void RemoveEquipment(int64_t uid);

  void OnCreate() override;
};
