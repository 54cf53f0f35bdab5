/*
 * Fills talent and treasure records from their table rows, keeps the skill list and takes the
 * snapshot of a running battle. The records copy the row's values and keep the id, by which
 * StaticData finds the row again. Discounts and selling prices come from the attributes of the
 * current hero, so BattleManager::Instance must exist when they are worked out. Skills are kept as
 * boxed values, and GetSkills must ask for the very types that AddSkill puts in.
 */
#include "model/state/BattleData.h"

#include "battle/flow/BattleManager.h"
#include "battle/objects/BattlePlayerObjectData.h"
#include "data/tables/BattleTables.h"
#include "data/tables/ChapterTables.h"
#include "engine/core/Log.h"
#include "model/state/AttributeComponent.h"
#include "model/state/UserModel.h"
#include "util/RandomHelper.h"

namespace {

// Both keys are part of the stored format; with another name, GetSkills would no longer recognise
// skills saved before.
constexpr const char* kSkillId = "SkillId";
constexpr const char* kSkillLevel = "SkillLevel";
constexpr int kChanceScale = 10000;

/// 0 outside a battle.
float HeroAttribute(AttributeType kind) {
  const auto& hero = BattleManager::Instance->mPlayerData;
  return hero ? hero->mAttributeComponent->GetAbilityByType(kind) : 0;
}

}  // namespace

void BattleTalentData::Init(const std::string& id) {
  mTalentId = id;
  mCurTalentLevel = 1;
  const Static_ChapterAbility_t* row = StaticData();
  // An unknown id leaves the record with its id, level 1 and the defaults.
  if (!row) return Log::Error("ChapterAbility has no row {}", id);
  mTalentType = row->SkillType;
  mMaxTalentLevel = row->MaxLevel;
  mTalentName = row->Name;
  mTalentDescribe = row->Describe;
  mTalentIcon = row->Icon;
  mTalentExclusiveWeapon = row->ExclusiveWeapon;
  mTalentQuality = row->Quality;
  mTalentWeight = row->Weight;
  mTalentClass = row->Type;
}

const Static_ChapterAbility_t* BattleTalentData::StaticData() const {
  return StaticChapterAbility::GetChapterAbility(mTalentId);
}

void BattleTreasureData::Init(const std::string& id, int level) {
  mTreasureId = id;
  mCurTreasureLevel = level;
  const Static_ChapterTreasure_t* row = StaticData();
  if (!row) return Log::Error("ChapterTreasure has no row {}", id);
  mTreasureName = row->Name;
  mTreasureDescribe = row->Describe;
  mTreasureIcon = row->Icon;
  mTreasureQuality = row->Quality;
  mTreasureWeight = row->Weight;
  mTreasureType = row->Type;
  const int draw = RandomHelper::RandomRange(1, kChanceScale);
  // A probability of 0.05 becomes 500, so draws up to 500 win. At 0 no draw from 1 upward does.
  mIsDiscount = HeroAttribute(AttributeType::DiscountProbability) * kChanceScale >= draw;
  // The number is the factor that remains, not the part taken off: 0.8 turns a price of 50 into
  // 40. The result is stored, so the price stays the same until Init rolls again.
  mDiscountNum = mIsDiscount ? HeroAttribute(AttributeType::DiscountValue) : 1;
  mTreasureCostMoney = ToInt(mDiscountNum * row->Price);
}

int BattleTreasureData::GetSellMoney() const {
  // Starts from the discounted price, not the table's: a treasure priced at 40 sells for 20 at a
  // factor of 0.5. Without a hero it is 0.
  return ToInt(HeroAttribute(AttributeType::TreasureSellDiscount) * mTreasureCostMoney);
}

const Static_ChapterTreasure_t* BattleTreasureData::StaticData() const {
  return StaticChapterTreasure::GetChapterTreasure(mTreasureId);
}

void BattlePlayerSaveData::AddSkill(const std::string& id, int level) {
  // The boxes hold a std::string and an int, both of which can be stored in a box.
  mBattleSkillDataList.push_back({{kSkillId, id}, {kSkillLevel, level}});
}

std::vector<BattlePlayerSaveData::Skill> BattlePlayerSaveData::GetSkills() const {
  std::vector<Skill> skills;
  for (const auto& entry : mBattleSkillDataList) {
    // The pointer form of any_cast answers null for a box of another type instead of throwing.
    const auto* id = std::any_cast<std::string>(entry.Find(kSkillId));
    const auto* level = std::any_cast<int>(entry.Find(kSkillLevel));
    // A malformed entry still gets its place, so indexes match the stored list; callers must check
    // for an empty id.
    skills.push_back(id && level ? Skill{*id, *level} : Skill{});
  }
  return skills;
}

void UserModel::UpdateChapterUpdateWave(int index, BattlePlayerObjectData& data, int birthTimes) {
  // Replaces the whole snapshot; a member not named here would return to its default, not keep its
  // old value.
  mBattleData = {.mIsFighting = true,
                 .mAlreadyRebirthNum = birthTimes,
                 .waveIndex = index,
                 .mBattlePlayerSaveData = data.GetSaveData(),
                 .mTotalTime = BattleManager::Instance->mTotalTime,
                 .mFreeRefreshTalentNum = BattleManager::Instance->mFreeRefreshTalentNum};
  mDataIsChanged = true;
}
