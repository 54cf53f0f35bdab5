/*
 * Walks the step list each frame and hands a step that may begin to the guide manager, which takes
 * one at a time. The manager's CheckGuide makes the main decision; this code adds the running
 * game's switch and the test that the target can be touched. Steps that enter their group in the
 * middle are held back briefly and tested again.
 */
#include "guide/GuideCtrl.h"

#include "battle/flow/RunningManager.h"
#include "data/tables/GuideTables.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/widgets/PointerEvents.h"
#include "guide/GuideManager.h"

namespace {

bool IsWithinReach(const Node* target) {
  // The topmost node at the target's centre must belong to the target; without a target or a hit
  // the answer is false.
  const Node* hit = target ? PointerEvents::TopHit(PointerEvents::ScreenRect(*target).Center()) : nullptr;
  return hit && hit->IsUnder(target);
}

}  // namespace

void GuideItem::Describe(Schema<GuideItem>& s) {
  s.Field("mGuideID", &GuideItem::mGuideID);
  s.Field("mGuideGroupID", &GuideItem::mGuideGroupID);
  s.Field("mGuideInx", &GuideItem::mGuideInx);
  s.Field("mTriggerCommand", &GuideItem::mTriggerCommand);
  s.Field("mFinishedCommand", &GuideItem::mFinishedCommand);
  s.Field("mDelayTime", &GuideItem::mDelayTime);
  s.Field("mMaskTouchDelayTime", &GuideItem::mMaskTouchDelayTime);
  s.Field("mGuideType", &GuideItem::mGuideType);
  s.Field("mGuideShape", &GuideItem::mGuideShape);
  s.Field("mGuideTipsPosition", &GuideItem::mGuideTipsPosition);
  s.Optional("mClickImage", &GuideItem::mClickImage);
  s.Field("mWaitsForTarget", &GuideItem::mWaitsForTarget);
  s.Field("mNeedsProp", &GuideItem::mNeedsProp);
  s.Field("mNeedsCount", &GuideItem::mNeedsCount);
  s.Field("mIsTempArea", &GuideItem::mIsTempArea);
  s.Optional("mSceneFixSprite", &GuideItem::mSceneFixSprite);
  s.Field("mEnablePass", &GuideItem::mEnablePass);
  s.Field("mIsMaskBlack", &GuideItem::mIsMaskBlack);
  s.Field("mClickGuideContineType", &GuideItem::mClickGuideContineType);
  s.Field("mIsShowHand", &GuideItem::mIsShowHand);
  s.Field("mHandAngle", &GuideItem::mHandAngle);
  s.Optional("mDrawStart", &GuideItem::mDrawStart);
  s.Optional("mDrawEnd", &GuideItem::mDrawEnd);
  s.Field("mOnGuideStart", &GuideItem::mOnGuideStart);
  s.Field("mOnGuideEnd", &GuideItem::mOnGuideEnd);
}

const Static_Guide_t* GuideItem::GuideData() const { return StaticGuide::GetGuideData(mGuideID); }

void GuideCtrl::Describe(Schema<GuideCtrl>& s) { s.Field("mGuideList", &GuideCtrl::mGuideList); }

bool GuideCtrl::MayBegin(const GuideItem& step) const {
  // CheckGuide comes after the null tests and before the reach test, so it may record a group as
  // finished even when the target is out of reach.
  return RunningManager::Instance && RunningManager::Instance->IsActiveGuide && GuideManager::Instance &&
         GuideManager::Instance->CheckGuide(step) && (!step.mWaitsForTarget || IsWithinReach(step.mClickImage));
}

void GuideCtrl::OnUpdate() {
  // A step that can open its group from the middle lets an earlier one have the first chance.
  constexpr float kLateEntryDelay = 0.05f;
  CustomBehaviour::OnUpdate();
  for (const GuideItem& step : mGuideList) {
    if (!MayBegin(step)) continue;
    if (!step.GuideData()->IsBegin || step.GuideData()->Index == 1) {
      GuideManager::Instance->AddGuide(step, this);
      continue;
    }
    StartSchedulerOnce(
        [this, &step] {
          // Another step may have been admitted meanwhile, so all conditions are tested again. The
          // callback holds a reference into mGuideList, whose elements must stay in place until it
          // runs.
          if (MayBegin(step)) GuideManager::Instance->AddGuide(step, this);
        },
        kLateEntryDelay);
  }
}
