/*
 * Moves a drop through its states: out to a scattered point, at rest, on to the hero, and then its
 * effect. StartAnim sets it going, and UpdateAI handles one state a step, with a timer that
 * restarts at each change. The kinds differ in when their rest ends, what freezes them and what
 * they do on arrival. Element items stay outside this cycle: they lie still and raise an event
 * when the hero touches them.
 */
#include "battle/objects/PickUps.h"

#include "battle/flow/BattleConfigData.h"
#include "battle/flow/CurrentBattle.h"
#include "battle/objects/BattleMath.h"
#include "data/Constant.h"
#include "data/tables/ChapterTables.h"
#include "guide/GuideManager.h"
#include "skills/build/RunBuild.h"
#include "ui/DialogManager.h"
#include "util/RandomHelper.h"

namespace {

/// How far a drop flies on each axis, at most.
constexpr float kScatter = 3;
constexpr float kRestTime = 3;
constexpr float kCheckPause = 0.2f;
constexpr float kItemTouchRange = 2;
const Vec2 kTutorialOrbPos{3.85f, 0};

}  // namespace

// `mStartPos` must be set beforehand, since both the target and the first position come from it.
void BattlePickUpData::StartAnim() {
  mTargetPos.x = mStartPos.x + RandomHelper::RandomRange(-kScatter, kScatter);
  mTargetPos.y = mStartPos.y + RandomHelper::RandomRange(-kScatter, kScatter);
  if (RestsInsideBattlefield()) mTargetPos = Scene().ClampToBattlefield(mTargetPos);
  SetPosWithOutZ(mStartPos);
  Enter(PickUpState::FlyingOut);
}

void BattlePickUpData::Enter(PickUpState state) {
  mBoxState = state;
  mBattleEffectTimer = 0;
}

void BattlePickUpData::UpdateAI(float dt) {
  if (IsFrozen()) return;
  switch (mBoxState) {
    case PickUpState::FlyingOut: FlyTo(mTargetPos, dt, PickUpState::Resting); break;
    case PickUpState::Resting:
      if (Rest(dt)) Enter(PickUpState::FlyingToHero);
      break;
    // The hero's position is read afresh at each step, so the drop follows a moving hero.
    case PickUpState::FlyingToHero: FlyTo(Hero().Pos(), dt, PickUpState::Arrived); break;
    case PickUpState::Arrived:
      // The state is Done before the effect runs, so a later step cannot bring the effect about a
      // second time.
      Enter(PickUpState::Done);
      End();
      Arrive();
      break;
    case PickUpState::Unplaced:
    case PickUpState::Done: break;
  }
}

void BattlePickUpData::FlyTo(Vec2 point, float dt, PickUpState next) {
  const float step = mFlySpeed * dt;
  // At speed 10 a step of 0.1 seconds covers 1 unit, so a drop 0.8 away is set right on the point
  // instead of overshooting. A distance of 0 also ends here and is never normalized.
  if (step < PlanarDistance(Pos(), point)) {
    ChangePosWithOutZ(Normalized(point - Pos()) * step);
  } else {
    SetPosWithOutZ(point);
    Enter(next);
  }
}

bool BattlePickUpData::Rest(float dt) {
  // The exchange uses up the recall: it ends one rest and is then cleared. Such a drop does not
  // leave by time.
  if (mIsNeedReturn) return std::exchange(mIsReturning, false);
  mBattleEffectTimer += dt;
  return mBattleEffectTimer > kRestTime;
}

bool BattlePickUpData::IsCheckDue(float dt) {
  // The clamp below brings the time to exactly 0, which this test relies on. With steps of 0.1 and
  // a pause of 0.2, one call in three is due, starting with the first.
  const bool isDue = checkTime == 0;
  checkTime = isDue ? kCheckPause : std::max(0.f, checkTime - dt);
  return isDue;
}

bool BattlePickUpData::IsHeroInRange() const {
  const float bonus = Hero().Attribute(AttributeType::PickUpRangeAdd);
  return PlanarDistance(Pos(), Hero().Pos()) <= (1 + bonus) * BattleConfigData::Instance->mDefaultPickUpRange;
}

bool BattleEffectBoxData::Rest(float dt) {
  // The pause is tested first, so the distance to the hero is measured only when a check is due.
  return IsCheckDue(dt) && (mIsNeedGet ? IsHeroInRange() : BattlePickUpData::Rest(dt));
}

void BattleEffectBoxData::Arrive() {
  if (mBoxQuality == kTreasureMoneyQuality) Battle().ChangeTreasureMoney(mGetNum);
}

void BattleEffectExpData::StartAnim(bool isGuide) {
  BattlePickUpData::StartAnim();
  // Replaces the scattered target that the base has just picked; the flight itself has not moved
  // yet.
  if (isGuide) mTargetPos = kTutorialOrbPos;
}

bool BattleEffectExpData::Rest(float dt) {
  // An orb to be recalled looks for the recall at each step, without the pause. Otherwise it waits
  // for the hero to come near, however long that takes.
  return mIsNeedReturn ? BattlePickUpData::Rest(dt) : IsCheckDue(dt) && IsHeroInRange();
}

void BattleEffectExpData::Arrive() {
  BattleManager& battle = Battle();
  if (battle.mIsGuide) {
    GuideManager::Instance->FinishedCommand(GuideCommand::FinishGetExpGuide);
    battle.EndBulletTime();
    battle.mScene->ResumeCameraScaleSize();
  }
  Hero().ChangeCurExp(1 + Hero().Attribute(AttributeType::GetExpAdd));
  battle.mScene->StartGetExpAnim();
}

bool BattleEffectMysticalTreasureData::IsFrozen() const { return mIsStatic || Battle().mIsPause; }

void BattleEffectMysticalTreasureData::Arrive() {
  BattleManager& battle = Battle();
  const auto* row = StaticChapterMysticalTreasure::GetChapterMysticalTreasure(mMysticalTreasureId);
  if (!row || battle.mIsGameFinish) return;

  if (static_cast<MysticalTreasureType>(row->Type) == MysticalTreasureType::GUIDE_TALENT) {
    battle.Pause();
    battle.mCanSelectTalentDataList = battle.GetGuideCanObtainTalent(kTalentOfferCount);
    // The usual offer is dropped if its dialog is already there or the hero has no talent left to
    // level up. The guide's offer above has no such condition.
    DialogManager::Instance->CreateDialog(Constant::SelectTalentDialog);
  } else if (!DialogManager::Instance->IsDialogExist(Constant::MysticalTreasureDialog) &&
             !Hero().IsNotHaveCanLevelUpTalent()) {
    battle.Pause();
    DialogManager::Instance->CreateDialog(Constant::MysticalTreasureDialog,
                                          {{"MysticalTreasureId", mMysticalTreasureId}});
  }
}

void BattleEffectItemData::UpdateAI(float dt) {
  if (mIsPicked || mNeedDisappear) {
    End();
    return;
  }
  mCanExistTime = std::max(0.f, mCanExistTime - dt);
  // The item is removed only by the next update, so a touch in the step in which its time runs out
  // still counts.
  mNeedDisappear = mCanExistTime == 0;
  if (PlanarDistance(Pos(), Hero().Pos()) > kItemTouchRange) return;
  mIsPicked = true;
  Hero().mEventComponent.TriggerEvent(EventTriggerBaseType::GetItem, {.ItemId = mEffectId, .ItemPos = Pos()});
}
