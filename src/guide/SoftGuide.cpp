/*
 * Polls a scene's list of soft hints and shows an accepted one as a tapping hand. The controller
 * only offers hints; `GuideManager` decides. The display node hides itself from its own update
 * once a press is released.
 */
#include "guide/SoftGuide.h"

#include "engine/platform/Input.h"
#include "guide/GuideHand.h"
#include "guide/GuideManager.h"

void UnforceGuideItem::Describe(Schema<UnforceGuideItem>& s) {
  s.Optional("mPositionObj", &UnforceGuideItem::mPositionObj);
}

void UnforceGuideCtrl::Describe(Schema<UnforceGuideCtrl>& s) { s.Field("mList", &UnforceGuideCtrl::mList); }

void UnforceGuideCtrl::OnStart() {
  constexpr float kPollInterval = 2;
  StartScheduler([this] { Poll(); }, kPollInterval, kForever);
}

void UnforceGuideCtrl::Poll() const {
  for (const UnforceGuideItem& hint : mList) {
    // The first hint accepted ends the round, so the order of `mList` is the priority.
    if (GuideManager::Instance->CheckUnforceGuide(hint)) return;
  }
}

void GuideUnforceNode::Describe(Schema<GuideUnforceNode>& s) { s.Field("mHand", &GuideUnforceNode::mHand); }

void GuideUnforceNode::Init(const UnforceGuideItem& hint) {
  // Without a place to point at, the node is left as it was.
  if (!hint.mPositionObj) {
    Log::Warning("软引导未设置显示位置");
    return;
  }
  SetActive(true);
  mHand->TapAt(hint.mPositionObj->Position());
}

void GuideUnforceNode::StopGuide() {
  mHand->EndGuide();
  SetActive(false);
}

void GuideUnforceNode::OnUpdate() {
  if (Input::WasReleased()) StopGuide();
}
