#pragma once

#include <string>

#include "engine/core/Component.h"

class Animator;
class BattleBaseObjectUnit;
class Group;
class Image;
class Skeleton;
class Text;

/// The texts and banners over the fight. They run on the engine's clock, untouched by slow motion and pauses.
class BattleShowInfoManager : public Component {
 public:
  static inline Ref<BattleShowInfoManager> Instance;

  static void Describe(Schema<BattleShowInfoManager>& s);
  void OnCreate() override { Instance = this; }

  /// A floating number over the fighter. Does nothing outside the battle scene.
  static void ShowDamage(const BattleBaseObjectUnit& unit, int damage, bool crit);

  /// The combo counter of a dash, with its damage bonus.
  void ChangeHitPaintNum(int num);
  void DisappearHitPaintNum();
  /// The banner of the ace with that skill id.
  void AppearSkillPaintName(const std::string& name);
  /// The banner of a boss's defeat.
  void AppearKillPaintName();
  void ShowWaveMsg(const std::string& s);
  /// The notice of a newly unlocked talent.
  void AppearUnlockSkill(const std::string& skillId);

 private:
  void ShowDamageAt(Vec2 position, int damage, bool crit);
  void AppearHitPaintNum();
  void DisappearSkillPaintName();

  Ref<Node> mDamageTemplate;
  Ref<Node> mRootObject;
  /// Numbers fly off to the left and to the right in turn.
  bool mShowDamageRight = false;

  Ref<Node> mHitGroupObject;
  Ref<Node> mHitNumObject;
  Ref<Node> mHitNumSpecialObject;
  Ref<Text> mTextHitNum;
  Ref<Image> mImageHitString;
  Ref<Text> mTextDamageNum;
  Ref<Text> mTextDamageTitle;
  Ref<Group> mHitNumFadeGroup;

  Ref<Animator> mSkillGroupObject;
  Ref<Image> mSkillName;
  Ref<Image> mSkillHead;
  Ref<Skeleton> mKillGroupObject;
  Ref<Node> mWaveGroupObject;
  Ref<Text> mTextWave;
  Ref<Node> mUnlockSkillGroupObject;
  Ref<Image> mUnlockSkillBack;
  Ref<Image> mUnlockSkillIcon;
};
