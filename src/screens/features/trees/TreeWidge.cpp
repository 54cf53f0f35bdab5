/*
 * Passes a page's settings on to its lanterns, animator and fade.
 */
#include "screens/features/trees/TreeWidge.h"

#include "engine/motion/Animator.h"
#include "engine/widgets/Group.h"
#include "screens/features/trees/RewardItem.h"

void TreeWidge::Describe(Schema<TreeWidge>& s) {
  s.Field("mAnimator", &TreeWidge::mAnimator);
  s.Field("mCloud", &TreeWidge::mCloud);
  s.Field("mGroup", &TreeWidge::mGroup);
  s.Field("mList", &TreeWidge::mList);
}

// Alpha moves by at most the frame's time, so fading from 1 to 0.2 takes 0.8 seconds.
void TreeWidge::OnLateUpdate() { mGroup->alpha = MoveTowards(mGroup->alpha, mTargetAlpha, Clock::DeltaTime()); }

void TreeWidge::UpdateLantern(int firstLevel) {
  for (int i = 0; i < Count(mList); ++i) mList[i]->Init(firstLevel + i);
}

// The animator's flag is inverted: true means at rest.
void TreeWidge::SetAnimator(bool isCurrent) { mAnimator->SetBool("SetBool", !isCurrent); }
