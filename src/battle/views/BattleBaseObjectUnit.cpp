// What every view does: it keeps its scene object where its model is.

#include "battle/views/BattleBaseObjectUnit.h"

#include "battle/flow/BattleManager.h"
#include "battle/objects/BattleUnitObjectData.h"
#include "battle/scene/BattleScene.h"
#include "battle/views/BattleUnitConfig.h"
#include "engine/motion/MotionSpeed.h"

// The model is shared and can outlive its view, so its pointer back to the view has to be cleared.
BattleBaseObjectUnit::~BattleBaseObjectUnit() { Unpair(); }

void BattleBaseObjectUnit::Init(BattleObjectPtr data, Node* obj, float needAppear) {
  mBaseObjectData = std::move(data);
  mBaseObjectData->mBattleBaseObjectUnit = this;
  // Set before BindObject, which reads it to choose the animation speed and to decide whether to
  // bind a fighter's parts.
  mFighter = mBaseObjectData->AsFighter();
  BindObject(obj);
  mNeedAppearTimer = needAppear;
  // Hide stores the bound object's scale, so it has to follow BindObject. A negative time hides
  // the object with no countdown, until Display is called.
  if (needAppear != 0) Hide();
  SetRotation(0);
}

void BattleBaseObjectUnit::BindObject(Node* obj) {
  mObj = obj;
  mMotionSpeed = obj->GetOrAddComponent<MotionSpeed>();
  UpdateAnimSpeed();
  if (mFighter) BindFighter();
}

Node* BattleBaseObjectUnit::TakeFromPool(const std::string& key, Node* look, float scale) {
  mObjectPoolData = BattleManager::Instance->mScene->GetObjectByKeyInPool(key, look);
  mObjectPoolData->mObject->SetScale(scale);
  return mObjectPoolData->mObject;
}

void BattleBaseObjectUnit::UpdateMode(Node* obj) {
  // The new object takes over parent, place and scale while the old one still exists.
  obj->SetParent(mObj->Parent());
  obj->SetLocalPosition(mObj->LocalPosition());
  obj->SetScale(mObj->Scale());
  mObj->Destroy();
  BindObject(obj);
  DressHero();
}

void BattleBaseObjectUnit::SelfDestroy() {
  Unpair();
  if (mObjectPoolData) {
    // The pointer is cleared as the entry goes back, so a second call cannot return an object that
    // someone else may have taken since.
    std::exchange(mObjectPoolData, nullptr)->Destory();
  } else if (mObj) {
    mObj->Destroy();
  }
  mObj = nullptr;
}

void BattleBaseObjectUnit::Unpair() {
  if (mBaseObjectData) mBaseObjectData->mBattleBaseObjectUnit = nullptr;
}

void BattleBaseObjectUnit::Hide() {
  // A second Hide must not store the scale again: it would store 0, and Display would then bring
  // back an object of no size.
  if (std::exchange(mBaseObjectData->mIsHide, true)) return;
  mBeforeHideScale = mObj->Scale();
  mObj->SetScale(0);
}

void BattleBaseObjectUnit::Display() {
  if (!std::exchange(mBaseObjectData->mIsHide, false)) return;
  mFighter ? ChangeShape() : mObj->SetScale(mBeforeHideScale);
}

void BattleBaseObjectUnit::BattleUpdate(float dt) {
  UpdatePos();
  if (mNeedAppearTimer > 0) {
    // Clamped so that the test for 0 below is exact: 0.05 seconds left and a step of 0.1 give 0,
    // not -0.05.
    mNeedAppearTimer = std::max(0.f, mNeedAppearTimer - dt);
    if (mNeedAppearTimer == 0) Display();
    return;
  }
  if (mBattleUnitConfig) UpdateGauges(dt);
  mObj->SetActive(mBaseObjectData->mIsActive && IsShown());
  if (!mBaseObjectData->mIsActive) return;
  if (mFighter) UpdateFighter(dt);
  UpdateAnimSpeed();
  UpdateFacing();
}

void BattleBaseObjectUnit::UpdatePos() {
  if (BattleManager::Instance->mBattleState == BattleState::BATTLE_START) return;
  const Vec3& position = mBaseObjectData->mPos;
  // `position` is a reference to the model's own field, so the line below reads what the reset has
  // left there.
  if (std::isnan(position.x) || std::isnan(position.y) || std::isnan(position.z)) mBaseObjectData->SetPos({});
  mObj->SetLocalPosition(position);
}

void BattleBaseObjectUnit::UpdateAnimSpeed() {
  // Those cut down by the dash fall at once, though the rest stand frozen.
  const bool isFalling = mFighter && (mFighter->mCurBattleUnitState == BattleUnitState::DEAD ||
                                      mFighter->mCurBattleUnitState == BattleUnitState::HIT_FLY);
  mMotionSpeed->speed = mBaseObjectData->mIsStatic && !isFalling ? 0 : BattleManager::Instance->TimeScale();
}

void BattleBaseObjectUnit::UpdateFacing() {
  // Templates face left.
  const float sign = mBaseObjectData->mCurDirection == BattleObjectDirectionType::LEFT ? 1 : -1;
  const Vec3 scale = mObj->Scale();
  // Only the sign changes: facing right with a scale of 2, the product is -2 and x becomes -2; on
  // the next frame it is positive and nothing is done.
  if (scale.x * sign < 0) mObj->SetScale({-scale.x, scale.y, scale.z});
  if (mBattleUnitConfig && mBattleUnitConfig->mUprightObject->Scale().x != sign) {
    mBattleUnitConfig->mUprightObject->SetScale({sign, 1, 1});
  }
}
