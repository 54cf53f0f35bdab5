#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

class Image;

/// An equipment level as up to five stars, whose colour changes after every five levels.
class Stars : public Component {
 public:
  static void Describe(Schema<Stars>& s);

  /// Lights the stars from the left.
  void SetStars(int level) { Show(level, false); }
  /// Keeps the lit stars in the middle.
  void SetStarsStatic(int level) { Show(level, true); }
  void CloseStars() { Show(0, false); }

 private:
  void Show(int level, bool centred);

  /// One picture for each tier.
  std::vector<SpritePtr> mStars;
  std::vector<Ref<Image>> mChildStars;
  /// From one star to the next.
  float mPitch = 26;
};
