#pragma once

#include <string>

#include "engine/core/Component.h"

class Group;
class Image;

/// The large picture of one kind of weapon at the forge.
class WeaponTemp : public Component {
 public:
  static void Describe(Schema<WeaponTemp>& s);

  Node& DrawAreaRect() const;
  /// Shows or hides the drawing area, and sets the alpha of the upper picture.
  void SetState(bool isShow, float alpha);
  /// Shows a painted picture, a frame later. One that cannot be read changes nothing.
  void SetWeaponIcon(const std::string& path);

  /// The drawing area.
  Ref<Group> mDrawAreaC_g;
  /// The ink lines and the grip, over the paint.
  Ref<Group> mUpWeaponCG;
  /// Where it hangs once it is finished.
  Vec2 mResultPosition;

 private:
  Routine LoadPicture(std::string path);

  Ref<Image> mWeaponChangeImg;
};
