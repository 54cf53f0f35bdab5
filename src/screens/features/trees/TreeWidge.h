#pragma once

#include <vector>

#include "engine/core/Component.h"

class Animator;
class Group;
class RewardItem;

/// One page of the stack: a tree with five lanterns, and the cloud on which the next tree stands.
class TreeWidge : public Component {
 public:
  static void Describe(Schema<TreeWidge>& s);

  void OnLateUpdate() override;

  void UpdateLantern(int firstLevel);
  /// Fades the page to that alpha.
  void SetGroup(float num) { mTargetAlpha = num; }
  /// Only the current tree sways.
  void SetAnimator(bool isCurrent);
  void SetCloud(bool isShow) { mCloud->SetActive(isShow); }

 private:
  Ref<Animator> mAnimator;
  Ref<Node> mCloud;
  Ref<Group> mGroup;
  std::vector<Ref<RewardItem>> mList;
  float mTargetAlpha = 1;
};
