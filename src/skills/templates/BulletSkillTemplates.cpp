/*
 * Ties the fields of two skill templates to their names in the data, and tells whether a burst or
 * compound template can be used. The compound check looks at the follow-up and then hands on to
 * the burst check, which ends in the common one.
 */
#include "skills/templates/BulletSkillTemplates.h"

void SkillConfig_ShanowMagic::Describe(Schema<SkillConfig_ShanowMagic>& s) {
  s.Base<SkillConfig_Common>();
  // The one optional entry, so a skill may be loaded without it.
  s.Optional("mShadowMagicRes", &SkillConfig_ShanowMagic::mShadowMagicRes);
  s.Field("mMagicActionName", &SkillConfig_ShanowMagic::mMagicActionName);
  s.Field("mMagicActionTime", &SkillConfig_ShanowMagic::mMagicActionTime);
  s.Field("mMagicNeedTime", &SkillConfig_ShanowMagic::mMagicNeedTime);
  s.Field("mMagicKeyTime", &SkillConfig_ShanowMagic::mMagicKeyTime);
}

void SkillConfig_ContagionSystem::Describe(Schema<SkillConfig_ContagionSystem>& s) {
  s.Base<BurstSkillConfig>();
  s.Field("mCanContagionMinNumByLevel", &SkillConfig_ContagionSystem::mCanContagionMinNumByLevel);
  s.Field("mCanContagionMinNumFormulaType", &SkillConfig_ContagionSystem::mCanContagionMinNumFormulaType);
}

// Returns the first fault found. The empty test must come first because front() on an empty list
// is undefined. Just the first recipe is examined, as it is the one fired.
std::string BurstSkillConfig::FindFault() const {
  if (mBullets.empty()) return "it has no bullet recipe";
  const bool needsCreator = mBullets.front().mIsSurroundMode || mBullets.front().mIsDestroyWithCreater;
  if (needsCreator && !NamesCreator()) return "its bullets depend on a creator that it does not give them";
  return SkillConfig_Common::FindFault();
}

std::string CompoundSkillConfig::FindFault() const {
  // An empty list is passed over here and reported by the burst check.
  if (!mBullets.empty() && mBullets.front().mBullets.empty()) return "its first recipe has no follow-up";
  return BurstSkillConfig::FindFault();
}
