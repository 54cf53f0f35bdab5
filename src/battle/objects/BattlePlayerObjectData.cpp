// The hero's making, its frame, levels, MP and snapshot.

#include "battle/objects/BattlePlayerObjectData.h"

#include "battle/flow/BattleConfigData.h"
#include "battle/flow/BattleManager.h"
#include "battle/objects/BattleSkillData.h"
#include "battle/scene/BattleScene.h"
#include "battle/scene/BattleShowInfoManager.h"
#include "battle/views/BattleBaseObjectUnit.h"
#include "data/Constant.h"
#include "data/rules/HeroRules.h"
#include "data/tables/BattleTables.h"
#include "data/tables/ChapterTables.h"
#include "data/tables/HeroTables.h"
#include "ui/DialogManager.h"
#include "util/Utils.h"

using enum AttributeType;

namespace {

/// What a hero has until its battle info says otherwise.
constexpr std::pair<AttributeType, float> kBareHero[] = {{Hp, 100},
                                                         {MaxHp, 100},
                                                         {Attack, 10},
                                                         {Mp, 300},
                                                         {MaxMp, 300},
                                                         {MpRecovery, 20},
                                                         {DrawLineStartConsumeMp, 10},
                                                         {DrawLineDistanceConsumeMp, 5},
                                                         {DrawLineTimeConsumeMp, 100},
                                                         {Shape, 1}};

/// Up to this chapter, drawing costs half.
constexpr int kLastBeginnerChapter = 1;
constexpr float kBeginnerCostChange = -0.5f;
constexpr float kRagePerSecond = 5;
/// `DrawLineDistanceConsumeMp` is the price of this length.
constexpr float kPricedLength = 10;
/// A revived hero stands up among those who felled it, and needs a moment to get away.
constexpr float kReviveGuardSeconds = 2;

constexpr char kTryOutSkill[] = "ChangeRoleSkill1";
/// Half of the try-out's strength stays, to carry the player through the rest of the tutorial.
constexpr float kTryOutAttackGain = 20;
constexpr float kTryOutAttackLoss = 10;

}  // namespace

void BattlePlayerObjectData::Init() {
  BattleUnitObjectData::Init();
  mIsPlayer = true;
  for (const auto& [kind, value] : kBareHero) mAttributeComponent->SetBaseAbilityByType(kind, value);
}

// The info is stored first because GetInitialActiveTalent finds the weapon through its role ID.
// The skills of the info and of the weapon all start at level 1.
void BattlePlayerObjectData::InitByBattleRoleInfo(BattleRoleInfoPtr info) {
  mBattleRoleInfo = std::move(info);
  InitAttributes(*mBattleRoleInfo);
  for (const std::string& id : mBattleRoleInfo->skillIDs) AddSkillById(id, 1);
  if (const std::string skills = GetInitialActiveTalent(); skills != "0") {
    for (const std::string& id : Utils::ParseList<std::string>(skills)) AddSkillById(id, 1);
  }
  PresetAceSkill();
}

void BattlePlayerObjectData::InitAttributes(const BattleRoleInfo& info) {
  AttributeComponent& attributes = *mAttributeComponent;
  for (const AttributeType kind : kAttributeKinds) {
    attributes.SetBaseAbilityByType(kind, GameFunction::GetRoleBattleInfoMaxAttribute(kind, info.attributes));
  }
  // The loop above has written each kind from the info, so these lines must follow it: they fill
  // HP and MP to the maxima just set and start level, experience and body size afresh.
  attributes.SetBaseAbilityByType(Hp, Attribute(MaxHp));
  attributes.SetBaseAbilityByType(Mp, Attribute(MaxMp));
  attributes.SetBaseAbilityByType(Shape, 1);
  attributes.SetBaseAbilityByType(CurLevel, 1);
  attributes.SetBaseAbilityByType(CurExp, 0);
  attributes.SetBaseAbilityByType(MaxExp, StaticChapterLevelExp::GetChapterLevelExp(1));
  attributes.SetBaseAbilityByType(RageRecoveryTime, kRagePerSecond);
  if (BattleManager::Instance->mCurSelectChapter <= kLastBeginnerChapter) {
    for (const AttributeType cost : {DrawLineTimeConsumeMp, DrawLineDistanceConsumeMp, DrawLineStartConsumeMp}) {
      attributes.ChangePercentAbilityByType(cost, kBeginnerCostChange);
    }
  }
}

std::string BattlePlayerObjectData::GetModID() const {
  const Static_Role_t* role = StaticRole::GetRole(mBattleRoleInfo->roleID);
  return role ? role->ModID : "";
}

WeaponType BattlePlayerObjectData::GetWeaponType() const {
  const Static_Role_t* role = StaticRole::GetRole(mBattleRoleInfo->roleID);
  return role ? static_cast<WeaponType>(role->WeaponType) : WeaponType::None;
}

std::string BattlePlayerObjectData::GetInitialActiveTalent() const {
  const Static_WeaponType_t* weapon = StaticWeaponType::GetWeapon(GetWeaponType());
  return weapon ? weapon->InitialSkill : "";
}

void BattlePlayerObjectData::BattleUpdate(float time) {
  // Counted before the freeze test, so the protection after a revive runs out even while the hero
  // is frozen.
  UpdateReviveGuard(time);
  // A freeze holds back the rest of the frame, MP and rage included. The frame that uses it up is
  // skipped too: 0.01 left and a step of 0.02 give 0, and the hero acts again on the next.
  if (mStaticTime > 0) {
    mStaticTime = std::max(0.f, mStaticTime - time);
    return;
  }
  BattleUnitObjectData::BattleUpdate(time);
  if (mCurBattleUnitState == BattleUnitState::LINE_ATTACK) mIsAce ? UpdateAce(time) : UpdateLineAttack(time);

  const BattleState state = BattleManager::Instance->mBattleState;
  // While a line is drawn or run, no level is gained here and no MP comes back; experience that is
  // already enough waits for a later frame.
  if (state != BattleState::DRAW && state != BattleState::LINE_ATTACK) {
    if (CanLevelUp()) LevelUp();
    if (GetCurMp() != GetMaxMp()) RecoveryMp(GetMpRecovery() * time);
  }
  UpdateRageRecovery(time);
  UpdateFreeDrawing(time);
  mNoMpPaintTimer = std::max(0.f, mNoMpPaintTimer - time);
}

void BattlePlayerObjectData::UpdateFreeDrawing(float time) {
  // This attribute is a countdown in seconds, and drawing is free while it is above 0.
  mAttributeComponent->ChangeBaseAbilityByType(InfiniteMpTime, -time);
  if (Attribute(InfiniteMpTime) < 0) {
    mAttributeComponent->SetBaseAbilityByType(InfiniteMpTime, 0);
    // The fixed part has to go as well: with the base alone reset, what it adds would count as
    // free time again.
    mAttributeComponent->SetFixedAbilityByType(InfiniteMpTime, 0);
  }
  if (!mBattleBaseObjectUnit) return;
  if (Attribute(InfiniteMpTime) > 0) {
    mBattleBaseObjectUnit->StartInfiniteMpAnim();
  } else {
    mBattleBaseObjectUnit->EndInfiniteMpAnim();
  }
}

void BattlePlayerObjectData::UpdateReviveGuard(float time) {
  // Leaving early matters: `mIsInvincible` is cleared once, when the guard itself runs out, so
  // invincibility set elsewhere is not wiped each frame.
  if (mReviveGuardTime <= 0) return;
  mReviveGuardTime = std::max(0.f, mReviveGuardTime - time);
  if (mReviveGuardTime == 0) mIsInvincible = false;
}

void BattlePlayerObjectData::Onhurt(const BattleHurtData& hData) {
  // A hit that does not land neither shakes the field nor pays MP and rage.
  if (!IsEnableAttacked()) return;
  BattleUnitObjectData::Onhurt(hData);
  BattleManager::Instance->mScene->StartShake();
  // The percentage is a fraction of the maximum: 5 fixed and 0.02 of 300 pay 11 MP.
  RecoveryMp(Attribute(MpOnhurtAddFixed) + Attribute(MpOnhurtAddPercent) * Attribute(MaxMp));
  RecoveryRageByOnhurt();
}

void BattlePlayerObjectData::ReBirth() {
  mAttributeComponent->SetBaseAbilityByType(Hp, Attribute(MaxHp));
  mIsDead = false;
  mCurBattleUnitState = BattleUnitState::IDLE;
  // The time and the flag belong together, since UpdateReviveGuard lifts the flag when this time
  // reaches 0.
  mReviveGuardTime = kReviveGuardSeconds;
  mIsInvincible = true;
  if (mBattleBaseObjectUnit) mBattleBaseObjectUnit->ReBirth();
  // Fallen in mid-dash, it would stay proof against bullets, and the enemies frozen, under the combo of that dash.
  if (!mCanBulletHurt) {
    ReturnToIdle();
    SetShape(1);
    if (BattleShowInfoManager::Instance) BattleShowInfoManager::Instance->DisappearHitPaintNum();
  }
}

void BattlePlayerObjectData::RecoveryHpAtWaveStart() {
  RecoveryHp(GetMaxHp() * Attribute(HpRecoveryPercentWaveStart) + Attribute(HpRecoveryFixedWaveStart));
}

void BattlePlayerObjectData::AddChangeRoleEffect() {
  AddSkillById(kTryOutSkill, 1);
  ChangeAttributeByType(AttackPct, kTryOutAttackGain);
}

void BattlePlayerObjectData::CancelChangeRoleEffect() {
  RemoveSkillById(kTryOutSkill, 1);
  ChangeAttributeByType(AttackPct, -kTryOutAttackLoss);
}

bool BattlePlayerObjectData::CanLevelUp() const {
  // A maximum of 0 marks the last level; without this test any experience would pass as enough and
  // the hero would go on levelling up.
  if (GetMaxExp() <= 0 || GetCurExp() < GetMaxExp()) return false;
  // A second level waits until the choice for the first is made, or its choice would be lost.
  const BattleManager& battle = *BattleManager::Instance;
  return !battle.mIsPause && !battle.mIsGameFinish &&
         !DialogManager::Instance->IsDialogExist(Constant::SelectTalentDialog);
}

void BattlePlayerObjectData::LevelUp() {
  // The level goes up first because ResetCurLevelExp looks up the next threshold by it.
  mAttributeComponent->ChangeBaseAbilityByType(CurLevel, 1);
  ResetCurLevelExp();
  BattleManager::Instance->UpdateGuideTaskProccess(GuideTaskType::LEVEL, ToInt(Attribute(CurLevel)), true);
  BattleManager::Instance->StartSelectTalent(true);
}

void BattlePlayerObjectData::ResetCurLevelExp() {
  // The old threshold is taken off before it is replaced, and the surplus is kept: 130 of 100
  // leaves 30 towards the next level.
  SetCurExp(GetCurExp() - GetMaxExp());
  const int level = ToInt(Attribute(CurLevel));
  mAttributeComponent->SetBaseAbilityByType(MaxExp, StaticChapterLevelExp::GetChapterLevelExp(level));
}

void BattlePlayerObjectData::ConsumeMp(float num) {
  if (BattleManager::Instance->mIsGuideInfiniteMp || Attribute(InfiniteMpTime) > 0) return;
  mAttributeComponent->ChangeBaseAbilityByType(Mp, -num);
  // A cost above what is left is not refused but empties the bar: 8 out of 5 leaves 0. A caller
  // that must refuse has to ask first, as with isHaveMpToStartDrawLine.
  if (GetCurMp() < 0) mAttributeComponent->SetBaseAbilityByType(Mp, 0);
}

float BattlePlayerObjectData::MpPerLength(bool isAutoFight) const {
  // The surcharge is a factor, so 1 means none. At a cost of 5 per 10 units, one unit costs 0.5,
  // or 0.6 with a factor of 1.2.
  const float surcharge = isAutoFight ? BattleConfigData::Instance->mAutoFightAdditionalConsumeMp : 1;
  return GetDrawLineDistanceConsumeMp() / kPricedLength * surcharge;
}

void BattlePlayerObjectData::UpdateDrawLineDistanceConsumeMp(float dis, bool isAutoFight) {
  // The length counts even when drawing is free, because IsAceLine goes by it.
  mAlreadyDrawLineDis += dis;
  ConsumeMp(MpPerLength(isAutoFight) * dis);
}

float BattlePlayerObjectData::GetCurMpCanDrawMaxDis(bool isAutoFight) const {
  const float price = MpPerLength(isAutoFight);
  // 300 MP at 0.5 a unit reach 600. A price of 0 sets no bound, and the test avoids dividing by
  // it.
  return price > 0 ? Attribute(Mp) / price : std::numeric_limits<float>::max();
}

std::shared_ptr<BattlePlayerSaveData> BattlePlayerObjectData::GetSaveData() {
  auto data = std::make_shared<BattlePlayerSaveData>();
  // The table is shared, so it keeps changing with the battle after this call; InitBySaveData
  // therefore has to reset the body size and check for death.
  data->mAttributeComponent = mAttributeComponent;
  data->mBattleTalentDataList = mBattleTalentDataList;
  data->mBattleTreasureDataList = mBattleTreasureDataList;
  for (const BattleSkillPtr& slot : mBattleSkillDataList) data->AddSkill(slot->mSkillId, slot->mLevel);
  data->mShopTreasureDataList = BattleManager::Instance->mCanSelectTreasureDataList;
  data->mTreasureMoney = BattleManager::Instance->mTreasureMoney;
  return data;
}

// Talents and treasures are assigned directly and run no effects here; the attributes come from
// the stored table, or stay as InitByBattleRoleInfo left them if there is none. The shop offers
// and coins of the snapshot are not read here.
void BattlePlayerObjectData::InitBySaveData(const std::shared_ptr<BattlePlayerSaveData>& data) {
  mBattleTalentDataList = data->mBattleTalentDataList;
  mBattleTreasureDataList = data->mBattleTreasureDataList;
  if (data->mAttributeComponent) mAttributeComponent = data->mAttributeComponent;
  // The table may have been stored in mid-dash, with the body grown.
  mAttributeComponent->SetBaseAbilityByType(Shape, 1);
  RestoreSkills(*data);
  // Or while the revive was on offer.
  if (Attribute(Hp) <= 0) Dead();
}

void BattlePlayerObjectData::RestoreSkills(const BattlePlayerSaveData& data) {
  // The hero has its starting skills already: an entry claims one of those before it adds a slot.
  std::vector<BattleSkillPtr> unclaimed = mBattleSkillDataList;
  // If the hero starts with one skill A and the snapshot holds A at 3 and A at 1, the first entry
  // raises the starting slot to 3 and the second adds a slot at 1.
  for (const BattlePlayerSaveData::Skill& skill : data.GetSkills()) {
    const auto own = std::ranges::find(unclaimed, skill.id, &BattleSkillData::mSkillId);
    if (own == unclaimed.end()) {
      AddSkillById(skill.id, skill.level);
    } else {
      (*own)->mLevel = skill.level;
      // A claimed slot leaves the list, or a second entry of the same id would overwrite its level
      // instead of getting a slot of its own.
      unclaimed.erase(own);
    }
  }
}
