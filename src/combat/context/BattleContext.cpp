/*
 * Drives the battle from the scene's callbacks and keeps its state. Creation publishes the
 * instance and makes the entity root; after StartBattle, each frame updates that root with scaled
 * time until the battle is paused or ends. Units enter and leave through the team lists, and a
 * removal during a running battle also decides whether a side has been wiped out. ResetBattle
 * swaps the root for a new one, so pointers to entities must not be kept across it.
 */
#include "combat/context/BattleContext.h"

#include "combat/ai/AIComponent.h"
#include "combat/core/MasterEntity.h"
#include "combat/units/BehaviorComponent.h"
#include "combat/units/UnitEntity.h"
#include "combat/units/UnitViewComponent.h"

namespace Vy::Combat {

BattleContext::BattleContext()
    : mAIComponentType(Class<AIComponent>::Of<DefaultAIComponent>()),
      mBehaviorComponentType(Class<BehaviorComponent>::Of<BehaviorComponent>()) {}

void BattleContext::Describe(Schema<BattleContext>& s) {
  s.Field("mIsAIEnable", &BattleContext::mIsAIEnable);
  s.Field("mTimeScale", &BattleContext::mTimeScale);
  s.Field("OnEnemyClear", &BattleContext::OnEnemyClear);
  s.Field("OnSelfClear", &BattleContext::OnSelfClear);
  s.Action("StartBattle", &BattleContext::StartBattle);
  s.Action("PasueBattle", &BattleContext::PasueBattle);
  s.Action("ResumeBattle", &BattleContext::ResumeBattle);
  s.Action("RevertBattle", &BattleContext::RevertBattle);
  s.Action("EndBattle", &BattleContext::EndBattle);
  s.Action("ResetBattle", &BattleContext::ResetBattle);
}

void BattleContext::OnCreate() {
  mBattleRoot = GetNode();
  Instance = this;
  MasterEntity::Create();
}

void BattleContext::OnUpdate() {
  // This skips the base class's update as well as the entities while the battle isn't running.
  if (!IsRunning()) return;
  CustomBehaviour::OnUpdate();
  Entity::Master()->Update(TimeDelta());
}

void BattleContext::OnFixedUpdate() {
  if (IsRunning()) OnFixedStep.Invoke(FixedDeltaTime());
}

void BattleContext::OnDestroy() {
  // The entities go first, while Instance is still set for whatever their destruction runs.
  MasterEntity::Destroy();
  Instance = nullptr;
}

void BattleContext::StartBattle() {
  if (mGameStatus != BattleStatus::None) return;
  mGameStatus = BattleStatus::Running;
  // AllUnits returns a copy, so a view's start callback can change the team lists without
  // upsetting this loop.
  for (const UnitEntity* unit : AllUnits()) {
    if (unit->mUnitViewComponent) unit->mUnitViewComponent->OnGameStart();
  }
}

void BattleContext::ResumeBattle() {
  if (mGameStatus == BattleStatus::Pasue) mGameStatus = BattleStatus::Running;
}

void BattleContext::ResetBattle() {
  MasterEntity::Destroy();
  // The lists hold plain pointers, so they have to be emptied together with the entities they
  // point to.
  mSelfTeamList.clear();
  mEnemyTeamList.clear();
  mPlayerUnit = nullptr;
  mGameStatus = BattleStatus::None;
  MasterEntity::Create();
}

void BattleContext::AddUnitEntity(UnitEntity* unit) {
  if (!Entity::IsVaild(unit)) return;
  // Nothing looks for duplicates: a unit added twice is listed twice, though ForgetUnit takes out
  // both entries.
  if (unit->mGroupType == GroupType::SelfTeam) mSelfTeamList.push_back(unit);
  if (unit->mGroupType == GroupType::EnemyTeam) mEnemyTeamList.push_back(unit);
}

void BattleContext::RemoveUnitEntity(UnitEntity* unit) {
  // The unit leaves the lists before any event, so listeners see the teams without it.
  ForgetUnit(unit);
  if (!IsRunning()) return;
  // The root is taken before the event because a listener may call ResetBattle, after which
  // Master() would give the new root and the check below could not notice the change.
  const Entity* root = Entity::Master();
  OnUnitDead.Invoke(unit);
  // After a listener's reset the teams are empty, but nobody has lost.
  if (root->IsDisposed()) return;
  // The own team is tested first, so when both lists are empty the battle counts as lost.
  if (mSelfTeamList.empty()) {
    Log::Debug("失败");
    // The status changes before the event, so listeners already find the battle over, and further
    // removals raise nothing.
    mGameStatus = BattleStatus::GameOver;
    OnSelfClear.Invoke();
  } else if (mEnemyTeamList.empty()) {
    Log::Debug("敌人死亡");
    OnEnemyClear.Invoke();
  }
}

void BattleContext::ForgetUnit(UnitEntity* unit) {
  std::erase(mSelfTeamList, unit);
  std::erase(mEnemyTeamList, unit);
  if (mPlayerUnit == unit) mPlayerUnit = nullptr;
}

}  // namespace Vy::Combat
