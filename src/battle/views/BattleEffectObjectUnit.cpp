/*
 * Begins effects and pick-ups, from a template name or from a given object. Both ways meet in
 * InitEffect, which makes the model for the type, registers it and binds the view. The spirit and
 * turret units then write their config into that model, so they must be initialised first, and
 * with the matching type, because Data casts without a check.
 */
#include "battle/views/BattleEffectObjectUnit.h"

#include "battle/flow/BattleManager.h"
#include "battle/objects/Companions.h"
#include "battle/objects/PickUps.h"
#include "battle/scene/BattleScene.h"
#include "engine/motion/Animator.h"

namespace {

/// Just in front of its base.
constexpr float kGunDepth = -0.001f;

std::shared_ptr<BattleEffectObjectData> MakeModel(EffectUnitType type) {
  switch (type) {
    case EffectUnitType::BOX: return std::make_shared<BattleEffectBoxData>();
    case EffectUnitType::ITEM: return std::make_shared<BattleEffectItemData>();
    case EffectUnitType::TURRET: return std::make_shared<BattleEffectTurretData>();
    case EffectUnitType::SPIRIT: return std::make_shared<BattleEffectSpiritData>();
    case EffectUnitType::MYSTICAL_TREASURE: return std::make_shared<BattleEffectMysticalTreasureData>();
    case EffectUnitType::REWARD_ITEM: return std::make_shared<BattleEffectRewardData>();
    case EffectUnitType::EXP: return std::make_shared<BattleEffectExpData>();
    default: return std::make_shared<BattleEffectObjectData>();
  }
}

}  // namespace

void BattleEffectObjectUnit::InitByEffectName(const std::string& name, float angle, float scale, EffectUnitType type) {
  InitEffect(TakeFromPool(kEffectTemplateFolder + name, nullptr, scale), angle, type);
  // The model exists only once InitEffect has run, so its id cannot be set earlier.
  Data().mEffectId = name;
}

void BattleEffectObjectUnit::InitByEffectObj(Node* look, float angle, float scale, EffectUnitType type, bool isPool) {
  // The pool key is the look's name, so looks that share a name also share their spare objects.
  Node* obj = isPool ? TakeFromPool(look->name, look, scale)
                     : Instantiate(look, BattleManager::Instance->mScene->BattleRootObject());
  obj->SetScale(scale);
  InitEffect(obj, angle, type);
}

void BattleEffectObjectUnit::InitEffect(Node* obj, float angle, EffectUnitType type) {
  const std::shared_ptr<BattleEffectObjectData> effect = MakeModel(type);
  effect->mEffectType = type;
  BattleManager::Instance->AddBattleObjectData(effect);
  Init(effect, obj, 0);
  mAnimator = obj->GetComponent<Animator>();
  // Init turns the object to 0, so the angle has to be set after it.
  SetRotation(angle);
}

void BattleEffectSpiritUnit::SetSpiritConfig(const SpiritConfig& config) {
  auto& spirit = Data<BattleEffectSpiritData>();
  spirit.mSpiritConfig = config;
  spirit.mCanExistTime = config.mDurationTime;
}

void BattleEffectTurretUnit::SetTurretGunObject(Node* look) {
  // The gun is a child of the base and so moves and scales with it.
  mTurretGunObject = Instantiate(look, mObj);
  mTurretGunObject->SetLocalPosition(Vec3(0, 0, kGunDepth));
  mTurretGunAnimator = mTurretGunObject->GetComponentInChildren<Animator>();
}

void BattleEffectTurretUnit::SetTurretConfig(const TurretConfig& config, BattleUnitPtr owner) {
  auto& turret = Data<BattleEffectTurretData>();
  turret.mCreater = std::move(owner);
  turret.mTurretConfig = config;
  // Both directions start out equal, so the gun has no turn to make at first.
  turret.mCurTurretGunDir = config.mGunStartDir;
  turret.mTarTurretGunDir = config.mGunStartDir;
  turret.mCanExistTime = config.mDurationTime;
  turret.mAttackTimer = config.mShootSpeed;
  ApplyScale();
}

void BattleEffectTurretUnit::StartShootAnim() {
  if (mTurretGunAnimator) mTurretGunAnimator->SetTrigger("Attack");
}

void BattleEffectTurretUnit::BattleUpdate(float dt) {
  BattleEffectObjectUnit::BattleUpdate(dt);
  if (mTurretGunObject) mTurretGunObject->SetAngle(Data<BattleEffectTurretData>().mCurTurretGunDir);
  ApplyScale();
}

void BattleEffectTurretUnit::ApplyScale() {
  const auto& turret = Data<BattleEffectTurretData>();
  const float scale = turret.GetScale(turret.mTurretConfig.mTurretScale);
  // mCurScale starts at 0, so the first other scale is applied. While the turret is hidden the new
  // scale is not recorded either: setting it would make the object visible, and recording it alone
  // would make the first call after the hiding skip it.
  if (scale == mCurScale || turret.mIsHide) return;
  mCurScale = scale;
  mObj->SetScale(scale);
}
