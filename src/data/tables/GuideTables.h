#pragma once

#include "data/Enums.h"
#include "data/tables/StaticTable.h"

/// One step of a tutorial group.
struct Static_Guide_t : TableRow {
  COLUMN(std::string, GuideID);
  COLUMN(int, ID);                ///< The group.
  COLUMN(int, Index);             ///< The step within the group, from 1.
  COLUMN(bool, IsBegin);          ///< The step may also open its group.
  COLUMN(int, ReleaseOperation);  ///< 1 locks, 2 unlocks.
  COLUMN(std::string, Remark);
  COLUMN(std::string, RoleIcon);
  COLUMN(std::string, Tip);
  COLUMN(int, RequireStage);  ///< Progress must be above this.
  COLUMN(int, OpenMod);       ///< A `UIName` that must be open; -1 for none.
  COLUMN(int, RequireGuideGroupID);
  COLUMN(int, SkipGuideGroupID);
  COLUMN(int, SkipStageID);   ///< Above this progress the group is skipped; 0 for never.
  COLUMN(int, RequireLevel);  ///< Progress must be at least this.
  TABLE_KEY("Guide", GuideID)
};

class StaticGuide : public StaticTable<Static_Guide_t, std::string> {
 public:
  static const Row* GetGuideData(const std::string& guideID) { return Find(guideID); }
  static const Row* GetGuideData(int guideID, int guideIndex);
  static std::vector<const Row*> GetGuideGroup(int guideID);
  /// The smallest group, at most 999. Nothing is saved until it is finished.
  static int GetStartGuideGroupID();
  /// Whether that step is the last of its group.
  static bool IsFinishGuide(int guideID, int guideIndex);
};

/// A task of the chain shown on the battle screen.
struct Static_GuideTask_t : TableRow {
  COLUMN(std::string, ID);
  COLUMN(int, Type);
  COLUMN(int, TaskType);  ///< A `GuideTaskType`.
  COLUMN(int, CompleteNumber);
  COLUMN(std::string, NextTaskId);
  COLUMN(int, TriggerSequence);
  COLUMN(int, Chapter);
  COLUMN(int, Wave);
  COLUMN(std::string, UnlockSkill);  ///< The talent announced when the task completes.
  COLUMN(std::string, Des);          ///< "<number>" stands for `CompleteNumber`.
  TABLE_KEY("GuideTask", ID)
};

class StaticGuideTask : public StaticTable<Static_GuideTask_t, std::string> {
 public:
  static const Row* GetGuideTask(const std::string& ID) { return Find(ID); }
};

/// Where a feature opens.
struct Static_Unlock_t : TableRow {
  COLUMN(int, Id);  ///< A `UIName`.
  COLUMN(int, UnlockChapter);
  COLUMN(int, UnlockWave);
  TABLE_KEY("Unlock", Id)
};

class StaticUnlock : public StaticTable<Static_Unlock_t, int> {
 public:
  static const Row* GetUnLock(UIName uiName) { return Find(static_cast<int>(uiName)); }
  /// The progress code at which a feature opens; 0 for one without a row.
  static int GetUnlockLevelByModel(UIName uiName) { return GetUnLockChapter(static_cast<int>(uiName)); }
  static int GetUnLockChapter(int modle);
};

/// A notice about a feature that has opened.
struct Static_UnlockTips_t : TableRow {
  COLUMN(int, Id);
  COLUMN(int, UnlockChapter);
  COLUMN(int, UnlockWave);
  COLUMN(std::string, Des);
  TABLE_KEY("UnlockTips", Id)
};

class StaticUnlockTips : public StaticTable<Static_UnlockTips_t, int> {
 public:
  static const Row* GetUnLockTips(int id) { return Find(id); }
};

/// A tip shown while a scene loads.
struct Static_Tips_t : TableRow {
  COLUMN(std::string, Id);
  COLUMN(std::string, Text);
  COLUMN(int, OpenMod);  ///< A `UIName` that must be open.
  TABLE_KEY("Tips", Id)
};

class StaticTips : public StaticTable<Static_Tips_t, std::string> {
 public:
  /// Any tip about a feature that is open at that progress code; empty if there is none.
  static std::string GetRandomTip(int unlockChapter);
};
