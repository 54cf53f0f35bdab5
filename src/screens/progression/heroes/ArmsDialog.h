#pragma once

#include <functional>
#include <vector>

#include "data/Enums.h"
#include "engine/render/Sprite.h"
#include "ui/BaseDialog.h"

class Image;
class Text;
class Toggle;

/// The toggle of one weapon type.
class ArmsTypeItem : public Component {
 public:
  static void Describe(Schema<ArmsTypeItem>& s);

  /// `action` runs whenever the player switches it on.
  void Init(WeaponType weaponType, bool isChosen, std::function<void(WeaponType)> action);
  void ButtonClick();

 private:
  void ShowState();

  Ref<Toggle> mToggle;
  Ref<Image> mArmTypeImg;
  Ref<Image> mArmBg;
  /// The chosen background, then the normal one.
  std::vector<SpritePtr> mSprites;

  std::function<void(WeaponType)> mRefreshAction;
  WeaponType mCurrentWeaponType = WeaponType::None;
};

/// What each type of weapon is good for, beginning with "WeaponType" (an int).
class ArmsDialog : public BaseDialog {
 public:
  static void Describe(Schema<ArmsDialog>& s);
  void OnStart() override;

 private:
  void InitUI(WeaponType weaponType);

  Ref<Image> mArmsNameIcon;
  Ref<Text> mDesTxt;
  Ref<ArmsTypeItem> mArmTypeTemplate;
  /// Carries the toggle group.
  Ref<Node> mArmTypeParent;
};
