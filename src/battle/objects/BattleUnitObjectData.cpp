// A fighter's making, its frame and its movement.

#include "battle/objects/BattleUnitObjectData.h"

#include "battle/flow/BattleManager.h"
#include "battle/objects/BattleMath.h"
#include "battle/objects/BattlePlayerObjectData.h"
#include "battle/objects/BattleSkillData.h"
#include "battle/scene/BattleScene.h"
#include "battle/views/BattleBaseObjectUnit.h"
#include "data/tables/BattleTables.h"
#include "skills/executions/BattleExecution.h"
#include "util/Utils.h"

void BattleUnitObjectData::Init() {
  BattleBaseObjectData::Init();
  mCurBattleUnitState = BattleUnitState::IDLE;
  mAttributeComponent = std::make_shared<AttributeComponent>();
  mAttributeComponent->Init();
  // `mUnitId` has to be set by now, as it alone decides between an enemy from the table and a bare
  // fighter.
  if (const Static_Enemy_t* row = StaticEnemy::GetEnemy(mUnitId)) {
    InitEnemy(*row);
  } else {
    AddBaseAttackSkillById("NormalAttack");
  }
}

void BattleUnitObjectData::InitEnemy(const Static_Enemy_t& row) {
  mUnitName = row.Name;
  mUnitTitle = row.Title;
  mUnitMod = row.Mod;
  mEnemyType = static_cast<EnemyBaseType>(row.Type);
  InitEnemyAttributes(row);

  // The AI comes before the skills, because each slot that could be made is also put in its list.
  // The base attack is added outside the loop and so does not join that list here.
  mBattleBaseAI = BattleBaseAI::Create(row.AI, *this);
  for (const std::string& id : Utils::ParseList<std::string>(row.SkillList)) {
    if (BattleSkillPtr slot = AddSkillById(id, 1)) mBattleBaseAI->mAiSkillList.push_back(std::move(slot));
  }
  AddBaseAttackSkillById(row.BaseAttack);
}

void BattleUnitObjectData::InitEnemyAttributes(const Static_Enemy_t& row) {
  using enum AttributeType;
  AttributeComponent& attributes = *mAttributeComponent;
  attributes.SetBaseAbilityByType(MaxHp, mChapterHpValueScale * row.HP);
  // Reads `MaxHp` back, so it has to follow the line above; the enemy starts with full HP.
  attributes.SetBaseAbilityByType(Hp, Attribute(MaxHp));
  attributes.SetBaseAbilityByType(MaxMp, 1);
  attributes.SetBaseAbilityByType(Mp, 1);
  attributes.SetBaseAbilityByType(Attack, mChapterAttackValueScale * row.Atk);
  attributes.SetBaseAbilityByType(MoveSpeed, mChapterSpeedValueScale * row.Speed);
  attributes.SetBaseAbilityByType(Shape, row.Shape);
  for (const AttributeType kind :
       {CritProbability, CommonDamageReduce, LowerEnemyDamageReduce, EliteEnemyDamageReduce, BossEnemyDamageReduce}) {
    attributes.SetBaseAbilityByType(kind, 0);
  }
}

void BattleUnitObjectData::OnRemoved() {
  // Only the work under way is dropped. Attributes and slots stay readable for whoever still holds
  // this model.
  mCurAction = nullptr;
  mBattleExecutionList.clear();
}

void BattleUnitObjectData::BattleUpdate(float dt) {
  // During the entrance, or the wait for it, the AI, the slots and the executions all stand still.
  if (mIsComing || mIsWaitComing) return;
  UpdateAI(dt);
  UpdateSkillList(dt);
  UpdateExecutionList(dt);
  UpdateAlwaysSkill();
}

void BattleUnitObjectData::UpdateAI(float dt) {
  // Holds back the AI and its action only; `BattleUpdate` still goes on to the skills and
  // executions.
  if (mIsStatic || mIsDead || mIsHide) return;
  if (mBattleBaseAI && mCampType == BattleObjectCampType::ENEMY) mBattleBaseAI->BattleUpdate(dt);
  // Steps after the AI, so an action started in this frame also gets its first step in it.
  if (mCurAction) mCurAction->BattleUpdate(dt);
}

void BattleUnitObjectData::UpdateMoveToTarget(float dt, Vec2 target) {
  const float angle = DirectionTo(Pos(), target);
  ChangeDirectionByAngle(angle);
  // The step is not cut to the distance left: speed 3 and a `dt` of 0.5 give 1.5 even when the
  // target is 1 away, so the caller decides when to stop.
  ChangePosWithOutZ(UnitVector(angle) * (GetMoveSpeed() * dt));
  SetMoveStatus(true);
}

void BattleUnitObjectData::UpdateMoveToPlayer(float dt) {
  UpdateMoveToTarget(dt, BattleManager::Instance->mPlayerData->Pos());
}

void BattleUnitObjectData::CheckPosBoundary() {
  BattleManager& battle = *BattleManager::Instance;
  // A fighter that is being thrown may leave the bounds; it is brought back on the first check
  // after that state ends. Height is kept in either case.
  if (mCurBattleUnitState != BattleUnitState::HIT_FLY) {
    const Vec2 kept = mIsPlayer ? battle.mScene->ClampToHeroArea(Pos()) : battle.mScene->ClampToBattlefield(Pos());
    mPos = {kept, mPos.z};
  }
  // Comes after the clamping, so that the grid records the final place. The hero is not entered,
  // which is why `AttackInRange` uses the grid only for the player's bullets.
  if (!mIsPlayer) battle.mEnemyGrid.NoteMove(*this);
}

void BattleUnitObjectData::SetMoveStatus(bool moving) {
  if (mBattleBaseObjectUnit) mBattleBaseObjectUnit->SetMoveStatus(moving);
}

void BattleUnitObjectData::PlayAction(const std::string& trigger) {
  if (mBattleBaseObjectUnit) mBattleBaseObjectUnit->SetCommonTrigger(trigger);
}
