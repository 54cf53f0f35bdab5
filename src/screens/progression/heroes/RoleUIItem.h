#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"

class Image;
class Text;
struct Static_Role_t;

/// A hero's card: its figure, its fragments, and the button to unlock or level it once they suffice.
class RoleUIItem : public Component {
 public:
  using SelectAction = std::function<void(const std::string& id)>;
  static void Describe(Schema<RoleUIItem>& s);

  /// `id` must have a row.
  void Init(const std::string& id, SelectAction callBack);
  /// Repaints everything; the highlight goes to the hero on duty.
  void UpdateUI();
  /// Refreshes the buttons and marks and takes the highlight away.
  void HideAllExceptFramAndIsWar();
  void ShowRed(bool isShow) { mRedObj->SetActive(isShow); }

  void ButtonClick();
  void BtnsClick(const std::string& name);

 private:
  const Static_Role_t& Role() const;
  void JudgeInteractive();
  void IsShowFrameObjUI();
  /// Makes this the page's hero, with the card brought up to date.
  void Select();
  void Unlock();

  Ref<Image> mRoleBack;
  Ref<Node> mLightObj;
  Ref<Image> mRoleImg;
  /// The shadow that stands for a hero not owned.
  Ref<Image> mRoleHideImg;
  Ref<Text> mFragmentTxt;
  Ref<Node> mFragmentEnoughObj;
  Ref<Image> mFragmentSliderNoEnough;
  Ref<Image> ArmsTypeImg;
  Ref<Node> mIsFightImgObj;
  Ref<Node> mFragmentObj;
  Ref<Node> mUnLockBtnObj;
  Ref<Node> mUnLockImgObj;
  Ref<Node> mUpLvBtnObj;
  Ref<Node> mRedObj;

  SelectAction SetCurretnAction;
  std::string mRoleID;
};
