/*
 * Adds a model's animator and configuration to the base view. `FindModelParts` fills both
 * references, after the unit is made and again after each model change, and the other methods test
 * them before use. Type requests go through `StateFor` to become animator state names, while
 * timing questions are handed to the configuration.
 */
#include "combat/views/GameUnitView.h"

#include "combat/context/BattleContext.h"
#include "combat/views/AnimationConfig.h"
#include "engine/contact/Collider.h"
#include "engine/contact/NavigationAgent.h"
#include "engine/motion/Animator.h"
#include "skills/templates/CombatAssets.h"

namespace Vy::Combat {

// The base logs and makes no unit when data is missing, hence the early return. The parts must be
// found before the radius is read, because `GetRaduis` would otherwise give the base value of 1.
void GameUnitView::InitUnit() {
  UnitViewBase::InitUnit();
  if (!mUnitEntity) return;
  FindModelParts();
  if (NavigationAgent* agent = GetNavigationAgent()) agent->radius = GetRaduis();
  if (auto* capsule = GetComponent<CapsuleCollider>()) capsule->radius = GetRaduis();
}

void GameUnitView::UpdateMode(const Node* unitMode, float unitModeScale) {
  UnitViewBase::UpdateMode(unitMode, unitModeScale);
  // The base destroys the old model, so references into it have to be looked up again.
  FindModelParts();
}

void GameUnitView::FindModelParts() {
  mAnimator = mModelRoot ? mModelRoot->GetComponentInChildren<Animator>() : nullptr;
  mAnimationConfig = GetComponentInChildren<AnimationConfig>();
}

float GameUnitView::GetRaduis() const {
  if (!mAnimationConfig || !mUnitData) return UnitViewBase::GetRaduis();
  // A model radius of 0.5 at scale 2 gives 1.
  return mAnimationConfig->mModeRadius * mUnitData->UnitModeScale;
}

Node* GameUnitView::GetPointObject(ViewPointType point) const {
  return mAnimationConfig ? mAnimationConfig->GetModelPoint(point) : GetNode();
}

void GameUnitView::PlayAnimation(AnimationType type, float speed) {
  SetAnimationSpeed(speed);
  if (mAnimator) mAnimator->Play(EnumName(StateFor(type)));
}

// Without a configuration the defaults become `Attack` and `Release`, the same values that
// `AnimationConfig` starts with.
AnimationType GameUnitView::StateFor(AnimationType type) const {
  if (mAnimationConfig) return mAnimationConfig->ConvertAnimationType(type);
  if (type == AnimationType::DefaultAttack) return AnimationType::Attack;
  return type == AnimationType::DefaultRelease ? AnimationType::Release : type;
}

void GameUnitView::SetAnimationSpeed(float speed) {
  // The product is stored, so a later change of `mTimeScale` shows only after another call. Scale
  // 0.5 with speed 2 plays at 1.
  if (mAnimator) mAnimator->speed = BattleContext::Instance->mTimeScale * speed;
}

// No configuration gives 0, while a configuration lacking the entry gives 1.
float GameUnitView::GetAnimTotalTime(AnimationType type) const {
  return mAnimationConfig ? mAnimationConfig->GetAnimTotalTime(type) : 0;
}

float GameUnitView::GetAnimKeyPointTime(AnimationType type) const {
  return mAnimationConfig ? mAnimationConfig->GetAnimKeyPointTime(type) : 0;
}

float GameUnitView::GetAnimKeyPointLeftTime(AnimationType type) const {
  return mAnimationConfig ? mAnimationConfig->GetAnimKeyPointLeftTime(type) : 0;
}

// Goes through `OnDelete`, so a dead unit loses its agent and capsule while the animator goes on
// with the death state.
void GameUnitView::OnDead() {
  PlayAnimation(AnimationType::Dead, 1);
  OnDelete();
}

void GameUnitView::OnDelete() {
  if (NavigationAgent* agent = GetNavigationAgent()) agent->SetEnabled(false);
  if (auto* capsule = GetComponent<CapsuleCollider>()) capsule->SetEnabled(false);
}

void GameUnitView::SetVisiable(bool isShow) {
  if (mModelRoot) mModelRoot->SetActive(isShow);
}

}  // namespace Vy::Combat
