// The hero's arrival in a battle, and the snapshot from which an open run is resumed.

#include <algorithm>
#include <cmath>

#include "battle/flow/BattleManager.h"
#include "battle/objects/BattlePlayerObjectData.h"
#include "data/rules/HeroRules.h"
#include "data/tables/ChapterTables.h"
#include "model/api/ChapterApi.h"
#include "model/state/AttributeComponent.h"
#include "model/state/UserModel.h"
#include "skills/build/RunBuild.h"
#include "skills/templates/SkillDataObject.h"

namespace {

bool IsKnownSkill(const BattlePlayerSaveData::Skill& skill) {
  // The id becomes part of a resource path.
  const bool isPlainName = !skill.id.empty() && skill.id.find_first_of("/\\.") == std::string::npos;
  // The name test comes first, so an id with a slash, a backslash or a dot never reaches the
  // loader.
  return isPlainName && SkillDataObject::LoadForBattle(skill.id);
}

bool IsKnownTalent(const BattleTalentPtr& talent) {
  // The pointer is tested before it is read. The maximum is bounded as well as the level, so a
  // talent that passes has 1 <= level <= maximum <= kLevelCount.
  return talent && talent->StaticData() && talent->mCurTalentLevel >= 1 &&
         talent->mCurTalentLevel <= talent->mMaxTalentLevel && talent->mMaxTalentLevel <= LevelCells::kLevelCount;
}

bool IsKnownTreasure(const BattleTreasurePtr& treasure) {
  return treasure && treasure->StaticData() && treasure->mCurTreasureLevel >= 1 &&
         treasure->mCurTreasureLevel <= kMaxTreasureLevel;
}

/// The game's own sums leave every part a number and the hero at a level that a run reaches: the last level of the
/// table is left at the next one, which then takes no more experience.
bool IsKnownAttributeTable(const AttributeComponent& attributes) {
  // Value() is tested beside its parts because finite parts can still overflow to infinity when
  // they are combined.
  const auto isNumber = [](const AttributeData& entry) {
    return std::isfinite(entry.mBaseValue) && std::isfinite(entry.mFixedValue) && std::isfinite(entry.mPercentValue) &&
           std::isfinite(entry.mFinalFixedValue) && std::isfinite(entry.mFinalPercentValue) &&
           std::isfinite(entry.Value());
  };
  if (!std::ranges::all_of(attributes.mAttributeList, isNumber)) return false;
  // The rows need not be sorted by level. With a highest row of 30, levels 1 to 31 pass; an empty
  // table would leave levels 1 and 2.
  int lastLevel = 1;
  for (const Static_ChapterLevelExp_t& row : StaticChapterLevelExp::GetAllDatas())
    lastLevel = std::max(lastLevel, row.Level);
  const float level = attributes.GetAbilityByType(AttributeType::CurLevel);
  return level >= 1 && level <= static_cast<float>(lastLevel + 1);
}

bool IsSound(const BattleData& snapshot, int waveCount) {
  const BattlePlayerSaveData* hero = snapshot.mBattlePlayerSaveData.get();
  // The wave index counts from 0, so of 20 waves 19 is the last that passes. The null tests must
  // precede the next statement, which dereferences both the hero and his attributes.
  if (snapshot.waveIndex < 0 || snapshot.waveIndex >= waveCount || !hero || !hero->mAttributeComponent) return false;
  return IsKnownAttributeTable(*hero->mAttributeComponent) && std::ranges::all_of(hero->GetSkills(), IsKnownSkill) &&
         std::ranges::all_of(hero->mBattleTalentDataList, IsKnownTalent) &&
         std::ranges::all_of(hero->mBattleTreasureDataList, IsKnownTreasure) &&
         std::ranges::all_of(hero->mShopTreasureDataList, IsKnownTreasure);
}

}  // namespace

// Must run after InitBattleProcessData, which sets the mMaxWave tested here and resets the
// mCurWave overwritten here. In the tower the saved wave thus replaces the one computed from the
// chosen stage.
void BattleManager::TakeOverSavedRun() {
  const BattleData& snapshot = UserModel::Instance->mBattleData;
  if (!snapshot.mIsFighting) return;
  if (!IsSound(snapshot, mMaxWave)) {
    Log::Warning("The saved run does not fit this battle, which starts afresh");
    // InitPlayer tests only mIsFighting before it dereferences the saved hero, so a rejected
    // snapshot must no longer be marked as fighting when that runs.
    ApiHelper::CancelBattleInfo();
    return;
  }
  mIsContinueBattleWave = true;
  mCurWave = snapshot.waveIndex;
  mAlreadyRebirthNum = snapshot.mAlreadyRebirthNum;
  mTotalTime = snapshot.mTotalTime;
  mFreeRefreshTalentNum = snapshot.mFreeRefreshTalentNum;
}

BattleRoleInfoPtr BattleManager::GetCurRoleBattleInfo() const {
  return CurBattleMode == ChapterLevelType::ClimbTower ? GameFunction::GetRoleBattleIfnoOnTraise(mCurSelectChapter)
                                                       : GameFunction::GetRoleBattleInfo();
}

std::shared_ptr<BattlePlayerObjectData> BattleManager::InitPlayer() {
  mPlayerData = std::make_shared<BattlePlayerObjectData>();
  mPlayerData->Init();
  mPlayerData->mCampType = BattleObjectCampType::PLAYER;
  mPlayerData->InitByBattleRoleInfo(GetCurRoleBattleInfo());
  mPlayerData->DealAllBattlefielsEffect();
  AddBattleObjectData(mPlayerData);

  const BattleData& snapshot = UserModel::Instance->mBattleData;
  if (snapshot.mIsFighting) {
    // The saved state goes on last, over a hero already built from his role info and the
    // battlefield effects.
    mPlayerData->InitBySaveData(snapshot.mBattlePlayerSaveData);
    mTreasureMoney = snapshot.mBattlePlayerSaveData->mTreasureMoney;
    mCanSelectTreasureDataList = snapshot.mBattlePlayerSaveData->mShopTreasureDataList;
  } else {
    // Read after the role info and the battlefield effects are applied, so that what they do to
    // this attribute counts.
    mTreasureMoney = ToInt(mPlayerData->Attribute(AttributeType::TreasureInitialMoney));
    mCanSelectTreasureDataList = GetRefreshTreasureList();
  }
  return mPlayerData;
}

void BattleManager::SaveBattleInfo() {
  // The hero is dereferenced below, so InitPlayer must have run before the first save that gets
  // past this test.
  if (IsTutorial() || mIsGameFinish) return;
  ApiHelper::UpdateChapterWave(CompletedWaves(), *mPlayerData, mAlreadyRebirthNum);
}
