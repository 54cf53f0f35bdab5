#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

class Group;
class Image;
class ScrollBar;
class Text;

/// One talent on the track, with the level that it comes at.
class TalentItemUI : public Component {
 public:
  static void Describe(Schema<TalentItemUI>& s);

  void Init(int currentLevel, int limitLevel, const std::string& talentId);
  void HideHorizontal() { mTalenObjHide->SetActive(false); }

 private:
  Ref<Text> mLabelTxt;
  Ref<Text> mLvLimitTxt;
  /// The notch in the track, which the two ends do without.
  Ref<Node> mTalenObjHide;
  Ref<Group> mCanvasGroup;
};

/// A hero's talents along a track that is linear in its level, from the first talent's level to the last one's.
class RoleUITalent : public Component {
 public:
  static void Describe(Schema<RoleUITalent>& s);

  /// Where a level lies on the track of these talent levels, from 0 to 1.
  static float PlaceOf(int level, const std::vector<int>& talentLevels);
  /// The highest talent level already reached; `level` itself when there is none.
  static int GetMinAchieveTalent(int level, const std::vector<int>& talentLevels);

  void Init(const std::string& id);

 private:
  void ShowTalents(const std::vector<std::string>& talents, int level, const std::vector<int>& talentLevels);

  Ref<TalentItemUI> mtalentItemTemplate;
  Ref<Node> mtalentParent;
  /// Its handle marks the last talent reached.
  Ref<ScrollBar> mSlider;
  /// Filled up to the last talent reached, and up to the hero's level.
  Ref<Image> mAchieveImg;
  Ref<Image> mCurrentAchieveImg;

  std::vector<Ref<TalentItemUI>> mTalents;
};
