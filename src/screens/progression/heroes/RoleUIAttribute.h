#pragma once

#include <string>

#include "engine/core/Component.h"

class Image;
class Text;

/// A hero's attack and health, with the buttons to its special skill and its weapon type.
class RoleUIAttribute : public Component {
 public:
  static void Describe(Schema<RoleUIAttribute>& s);

  void Init(const std::string& id);
  void ButtonClick(const std::string& type);

 private:
  Ref<Text> mAttackTxt;
  Ref<Text> mHpTxt;
  /// The special skill's icon.
  Ref<Image> mUpRight;
  Ref<Image> mWeaponTypeImg;

  std::string mStundId;
  std::string mCurrentRoleId;
};
