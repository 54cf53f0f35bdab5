// A fighter's skill slots and the executions that they start.

#include <ranges>

#include "battle/flow/BattleManager.h"
#include "battle/objects/BattleBulletObjectData.h"
#include "battle/objects/BattleMath.h"
#include "battle/objects/BattlePlayerObjectData.h"
#include "battle/objects/BattleSkillData.h"
#include "skills/executions/BattleSkillExecution.h"
#include "skills/templates/SkillDataObject.h"

namespace {

// Searches from the back, so of several matching slots the one added last wins. Gives null if none
// matches.
template <class Test>
BattleSkillPtr FindLast(const std::vector<BattleSkillPtr>& slots, Test test) {
  for (const BattleSkillPtr& slot : std::views::reverse(slots)) {
    if (test(*slot)) return slot;
  }
  return nullptr;
}

BattleSkillPtr FindLastOfTrigger(const std::vector<BattleSkillPtr>& slots, EventTriggerBaseType trigger) {
  return FindLast(slots, [&](const BattleSkillData& slot) { return slot.mTriggerType == trigger; });
}

}  // namespace

// Null if Init refuses the id; callers have to check before they use or store the slot.
BattleSkillPtr BattleUnitObjectData::CreateSlot(const std::string& id) {
  auto slot = std::make_shared<BattleSkillData>();
  return slot->Init(id, *this) ? slot : nullptr;
}

BattleSkillPtr BattleUnitObjectData::AddSkillById(const std::string& id, int level) {
  BattleSkillPtr slot = CreateSlot(id);
  if (!slot) return nullptr;
  slot->mLevel = level;
  // A unique skill that is already held is not added again, but the new slot is still returned. A
  // result other than null therefore does not prove that the slot is in the list.
  if (!slot->mIsUnique || !IsHaveSkillById(id)) mBattleSkillDataList.push_back(slot);
  // The list may have gained a later slot for the active skill, so the choice is made anew.
  PresetSpecialSkill();
  return slot;
}

void BattleUnitObjectData::AddBaseAttackSkillById(const std::string& id) {
  mBaseAttackSkill = CreateSlot(id);
  if (mBaseAttackSkill) mBattleSkillDataList.push_back(mBaseAttackSkill);
}

// Takes away one slot, the latest with both this id and this level; other copies stay. Its casts,
// bullets and related unit are recalled first.
void BattleUnitObjectData::RemoveSkillById(const std::string& id, int level) {
  const BattleSkillPtr slot = FindLast(
      mBattleSkillDataList, [&](const BattleSkillData& held) { return held.mSkillId == id && held.mLevel == level; });
  if (!slot) return;

  RecallSkill(*slot);
  // Compares pointers, so only this very slot goes. The local pointer keeps it alive until the
  // method returns.
  std::erase(mBattleSkillDataList, slot);
  PresetSpecialSkill();
}

void BattleUnitObjectData::RecallSkill(const BattleSkillData& slot) {
  for (const SkillExecutionPtr& cast : mBattleExecutionList) {
    // Slots are told apart by address, so casts from another slot with the same id run on.
    if (cast->mBattleSkillData.get() == &slot) cast->BreakExecution();
  }
  BattleManager& battle = *BattleManager::Instance;
  for (const BattleBulletPtr& bullet : battle.GetAppointCampBulletList(mCampType)) {
    if (bullet->mSkillKey == slot.mUniqueKey) bullet->End();
  }
  if (slot.mRelationUnitKey != BattleSkillData::kNoRelation) battle.DestroyUnitByKey(slot.mRelationUnitKey);
  // Positions are dealt out anew only if the number of spirits differs from the one last noted,
  // for example 2 after 3.
  if (const int spirits = battle.GetSpiritNum(); spirits != mAlreadyHaveSpiritNum) {
    mAlreadyHaveSpiritNum = spirits;
    battle.ResetSpiritPositionId();
  }
}

BattleSkillPtr BattleUnitObjectData::GetSkillDataById(const std::string& id) const {
  return FindLast(mBattleSkillDataList, [&](const BattleSkillData& slot) { return slot.mSkillId == id; });
}

void BattleUnitObjectData::PresetSpecialSkill() {
  mSpecialSkill = FindLastOfTrigger(mBattleSkillDataList, EventTriggerBaseType::ActiveUseSkill);
}

void BattleUnitObjectData::PresetAceSkill() {
  mAceSkill = FindLastOfTrigger(mBattleSkillDataList, EventTriggerBaseType::ActiveUseAce);
  // The rage that the ace needs becomes the base of the maximum, so a full gauge is what the ace
  // costs. Without an ace the maximum is left alone.
  if (mAceSkill) mAttributeComponent->SetBaseAbilityByType(AttributeType::MaxRage, mAceSkill->mNeedRage);
}

void BattleUnitObjectData::AddBattleExecution(SkillExecutionPtr execution) {
  execution->StartExecution();
  mBattleExecutionList.push_back(std::move(execution));
}

void BattleUnitObjectData::UpdateSkillList(float dt) {
  for (const BattleSkillPtr& slot : mBattleSkillDataList) slot->BattleUpdate(dt);
}

void BattleUnitObjectData::UpdateExecutionList(float dt) {
  // By index: an execution that kills may start others, which join this pass.
  for (size_t i = 0; i < mBattleExecutionList.size(); ++i) mBattleExecutionList[i]->BattleUpdate(dt);
  // Finished executions are dropped only after the pass, since erasing within it would shift the
  // indices and skip a neighbour.
  std::erase_if(mBattleExecutionList, [](const SkillExecutionPtr& execution) { return execution->mIsFinish; });
}

void BattleUnitObjectData::UpdateAlwaysSkill() {
  if (mIsDead || mIsHide) return;
  for (const BattleSkillPtr& slot : mBattleSkillDataList) {
    if (slot->mTriggerType != EventTriggerBaseType::Always || !slot->CanUse()) continue;
    AddBattleExecution(slot->CreateExecution());
    slot->CoolDown();
  }
}

// Unlike AddBattleExecution, this neither starts the execution nor puts it on the list. It is kept
// in `mCurAction`, in place of the previous one, so UpdateExecutionList does not step it.
void BattleUnitObjectData::StartAction(BattleSkillData& slot, TriggerData parameters) {
  slot.CoolDown();
  mCurAction = slot.CreateExecution(std::make_shared<TriggerData>(std::move(parameters)));
}

void BattleUnitObjectData::StartSkillById(const std::string& id, TriggerData parameters) {
  if (const BattleSkillPtr slot = GetSkillDataById(id)) StartAction(*slot, std::move(parameters));
}

// Does not ask whether the slot is ready; CanBaseAttack answers that beforehand. A fighter without
// a base attack does nothing.
void BattleUnitObjectData::StartBaseAttack(TriggerData parameters) {
  if (mBaseAttackSkill) StartAction(*mBaseAttackSkill, std::move(parameters));
}

// A finished action stays in `mCurAction` until the next one replaces it, so the pointer alone
// does not tell.
bool BattleUnitObjectData::IsHaveExecuteAction() const { return mCurAction && !mCurAction->mIsFinish; }

bool BattleUnitObjectData::CanBaseAttack() const { return mBaseAttackSkill && mBaseAttackSkill->CanUse(); }

bool BattleUnitObjectData::IsPlayerInBaseAttackRange() const {
  // A fighter without a base attack is out of range at any distance.
  return mBaseAttackSkill && IsPlayerInSkillRange(mBaseAttackSkill->mSkillData->SkillCheckRange);
}

bool BattleUnitObjectData::IsPlayerInSkillRange(float range) const {
  return PlanarDistance(BodyPos(), BattleManager::Instance->mPlayerData->BodyPos()) <= range;
}
