#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/motion/Tween.h"

class Image;

/// The row of sockets that shows a level, each with a gem that lights it. Levels beyond the row are not shown.
class LevelPips : public Component {
 public:
  static void Describe(Schema<LevelPips>& s);

  /// A socket for every level there is, lit up to `level`, whose own gem blinks.
  void ShowTalentLevel(int level, int maxLevel);
  /// Only the lit ones, centred.
  void ShowTreasureLevel(int level);

 private:
  /// `middle` is the position in the row that comes to lie at the centre.
  void Arrange(int sockets, int lit, float middle);

  std::vector<Ref<Node>> mLevelList;
  std::vector<Ref<Image>> mLevelValueList;
  float mSpacing = 44;
  Tween mBlink;
};
