#pragma once

#include <string>

#include "ui/BaseDialog.h"

class Animator;
class Image;
class Text;
struct Static_Role_t;

/// Compares the owned hero "id" with its next level and sells that level. It stays open, and runs "callback" after
/// each level gained.
class UpRoleLevelDialog : public BaseDialog {
 public:
  static void Describe(Schema<UpRoleLevelDialog>& s);

  void UpLvBtnClick();
  void OnStart() override;

 private:
  void Init();
  void ShowFigures(const Static_Role_t& role, int level, int next);
  /// At the maximum level there is nothing to compare with.
  void ShowCurrentFiguresAlone();
  void ShowPrice(const Static_Role_t& role);
  void OnLevelGained();
  void PlayEffect();

  Ref<Image> mRoleIcon;
  Ref<Image> mRoleBgIcon;
  Ref<Text> mCurrentLvTxt;
  Ref<Text> mNextLvTxt;
  Ref<Text> mCurrentAttackTxt;
  Ref<Text> mNextAttackTxt;
  Ref<Text> mCurrentHpTxt;
  Ref<Text> mNextHpTxt;
  Ref<Text> mTalentTxt;
  Ref<Text> mFramentTxt;
  Ref<Image> mFramentImg;
  Ref<Text> mGlodTxt;
  Ref<Animator> mUpLvAnim;
  /// The inner-power points.
  Ref<Text> mMartialArtsTxt;

  std::string mCurrentRoleId;
  int64_t mCurrentFight = 0;
};
