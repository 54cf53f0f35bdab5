/*
 * Keeps one skill slot's cool-down and dash distance and makes its executions. `Init` must succeed
 * first, because the other methods use the loaded skill and the owner without a check. After that,
 * time and distance run down separately: `BattleUpdate` lowers what `CoolDown` sets, and
 * `CheckFinishNeedMoveDis` spends the distance and refills it from `GetCurTriggerNeedMoveDis`.
 */
#include "battle/objects/BattleSkillData.h"

#include "battle/flow/BattleManager.h"
#include "skills/executions/BattleSkillExecution.h"
#include "skills/templates/SkillDataObject.h"
#include "ui/AudioManager.h"

namespace {

/// The skills whose spacing along the dash talents can change, and the attribute that does it.
constexpr std::pair<std::string_view, AttributeType> kIntervalAttributes[] = {
    {"BianPao", AttributeType::BianPaoInterval},
    {"DiHuo", AttributeType::DiHuoInterval},
    {"BladeSystemSuiRenZhan", AttributeType::BladeSystemXuRenZhanInterval},
    {"FireSystemBianPao", AttributeType::FireSystemBianPaoInterval},
    {"FireSystemDragon", AttributeType::FireSystemDragonInterval},
};

}  // namespace

bool BattleSkillData::Init(const std::string& id, BattleUnitObjectData& owner) {
  mSkillData = SkillDataObject::LoadForBattle(id);
  if (!mSkillData) return false;
  mSkillId = id;
  mOwner = &owner;
  mCooldownTime = mSkillData->AwakeColdTime;
  mTriggerType = mSkillData->TriggerType;
  // Must follow the id and the owner, since the distance is looked up by both.
  mNeedMoveDis = GetCurTriggerNeedMoveDis();
  mNeedRage = mSkillData->mNeedRage;
  mNeedItemId = mSkillData->mNeedItemId;
  mSkillUsePriority = mSkillData->mSkillUsePriority;
  mIsUnique = mSkillData->mIsSkillUnique;
  mUniqueKey = BattleManager::Instance->uniqueSkillKey++;
  return true;
}

// Stops at exactly 0, which `CanUse` tests for with `==`.
void BattleSkillData::BattleUpdate(float dt) { mCooldownTime = std::max(0.f, mCooldownTime - dt); }

void BattleSkillData::CoolDown() {
  if (!mSkillData->mSkillAudioClip.empty()) AudioManager::Instance->PlaySound(mSkillData->mSkillAudioClip, true);
  mCooldownTime = mSkillData->ColdTime;
}

float BattleSkillData::GetCoolDownPercent() const {
  return mSkillData->ColdTime > 0 ? Clamp01(1 - mCooldownTime / mSkillData->ColdTime) : 1;
}

float BattleSkillData::GetCurTriggerNeedMoveDis() const {
  for (const auto& [id, interval] : kIntervalAttributes) {
    // The attribute is a fraction of the base: a distance of 4 with -0.25 becomes 3.
    if (id == mSkillId) return mSkillData->mTriggerNeedMoveDis * (1 + mOwner->Attribute(interval));
  }
  return mSkillData->mTriggerNeedMoveDis;
}

bool BattleSkillData::CheckFinishNeedMoveDis(float dis) {
  mNeedMoveDis -= dis;
  // With 0.5 left, an interval of 3 and a step of 0.75, the rest is -0.25 and the next wait 2.75.
  if (mNeedMoveDis > 0) return false;
  // The overshoot counts toward the next firing.
  mNeedMoveDis += GetCurTriggerNeedMoveDis();
  return true;
}

SkillExecutionPtr BattleSkillData::CreateExecution(TriggerDataPtr parameters) {
  const auto& config = mSkillData->SkillTemplateConfig;
  SkillExecutionPtr execution = Vy::Combat::SkillAttribute::Of(*config)->ExcutionType();
  execution->mSkillConfig = std::static_pointer_cast<const PhasedSkillConfig>(config);
  execution->mSkillLevel = mLevel;
  execution->mBattleSkillData = shared_from_this();
  execution->mCreater = mOwner;
  execution->parameters = parameters ? std::move(parameters) : std::make_shared<TriggerData>();
  // Runs last, once every field above is filled in.
  execution->Init();
  return execution;
}
