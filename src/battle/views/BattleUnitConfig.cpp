/*
 * Gives the schema a name for each part of a unit's config, such as its bars, rings, speech bubble
 * and effects. What a unit may lack is entered with Optional, the rest with Field.
 */
#include "battle/views/BattleUnitConfig.h"

#include "engine/motion/Animator.h"
#include "engine/motion/Trail.h"
#include "engine/widgets/Group.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "ui/skins/SkeletonSkinControllers.h"

void BattleUnitConfig::Describe(Schema<BattleUnitConfig>& s) {
  s.Field("mBodyCenterPos", &BattleUnitConfig::mBodyCenterPos);
  // Entered with Field because the view's UpdateFacing reads this object's scale without a null
  // check whenever the unit has a config.
  s.Field("mUprightObject", &BattleUnitConfig::mUprightObject);
  s.Field("mNeedPaintHp", &BattleUnitConfig::mNeedPaintHp);
  s.Field("mHpBarObject", &BattleUnitConfig::mHpBarObject);
  s.Field("mHpBarValue1", &BattleUnitConfig::mHpBarValue1);
  s.Field("mHpBarValue2", &BattleUnitConfig::mHpBarValue2);
  s.Field("mHpBarAlphaGroup", &BattleUnitConfig::mHpBarAlphaGroup);
  s.Field("mHpBarPaintPos", &BattleUnitConfig::mHpBarPaintPos);
  s.Field("mNeedPaintMp", &BattleUnitConfig::mNeedPaintMp);
  // The parts of the MP bar are optional, unlike those of the HP bar above, while the flag
  // mNeedPaintMp is a plain field.
  s.Optional("mMpBarObject", &BattleUnitConfig::mMpBarObject);
  s.Optional("mMpBarValue1", &BattleUnitConfig::mMpBarValue1);
  s.Optional("mMpBarValue2", &BattleUnitConfig::mMpBarValue2);
  s.Optional("mMpBarValue3", &BattleUnitConfig::mMpBarValue3);
  s.Optional("mMpBarValue4", &BattleUnitConfig::mMpBarValue4);
  s.Field("mNeedPaintCoordinate", &BattleUnitConfig::mNeedPaintCoordinate);
  s.Optional("mNormalRingObject", &BattleUnitConfig::mNormalRingObject);
  s.Optional("mCanUseRingObject", &BattleUnitConfig::mCanUseRingObject);
  s.Optional("mAceTriangleObject", &BattleUnitConfig::mAceTriangleObject);
  s.Field("mTalkObject", &BattleUnitConfig::mTalkObject);
  s.Field("mTalkAlphaGroup", &BattleUnitConfig::mTalkAlphaGroup);
  s.Field("mTextTalk", &BattleUnitConfig::mTextTalk);
  // Code that uses one of the optional parts from here on has to allow for null.
  s.Optional("mEffectAnimator", &BattleUnitConfig::mEffectAnimator);
  s.Optional("mSkeletonSkinAnimatorController", &BattleUnitConfig::mSkeletonSkinAnimatorController);
  s.Optional("mSmokeObject", &BattleUnitConfig::mSmokeObject);
  s.Optional("mDashTrail", &BattleUnitConfig::mDashTrail);
  s.Optional("mGuardObject", &BattleUnitConfig::mGuardObject);
}
