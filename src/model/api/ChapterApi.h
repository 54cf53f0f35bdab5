#pragma once

#include "model/api/ApiTypes.h"

class BattlePlayerObjectData;

/// A chapter battle from entry to loot.
namespace ApiHelper {

/// Pays the chapter's stamina, sets the run context and opens the fight. The caller loads the battle scene.
void EntryGamelevel(int chapterID, const Callback& callBack = {});

/// Records the wave of the open fight, raising the player's progress when it is a new best.
void UpdateFightChapterMonstoerWave(int wave);

/// Notes the skills that this run unlocks by reaching `wave` for the first time.
void UpdateFightWaveBySkillIDs(int wave);

/// Adds the record itself, not a copy, to the pending loot.
void AddChapterDrop(const GoodsInfoPtr& goodsInfo);

/// Takes the snapshot that an interrupted battle resumes from; `birthTimes` is the number of revives used.
void UpdateChapterWave(int waveIndex, BattlePlayerObjectData& data, int birthTimes);

/// Marks the snapshot as no longer resumable.
void CancelBattleInfo();

/// Settles the chapter of the run context after `time` seconds of battle: progress, boxes and first-clear award.
void ExitGameLevel(int waveIndex, int time, const Callback& callBack = {});

/// Grants the pending loot `multiple` times (one-time entries once) and empties it.
void ReceiveChapterDropReward(int multiple, const Callback& callBack = {});

/// Opens the progress box earned at the progress code `boxID`.
void ReceiveChapterBox(int boxID, const GoodsCallback& callBack = {});

/// Adds signed seconds to the auto-fight time bank.
void UpdateFightAutoTime(float time);

void UpdateIsOpenAutoFight(bool key);

}  // namespace ApiHelper
