#pragma once

#include <unordered_map>
#include <vector>

#include "battle/objects/BattleTypes.h"
#include "engine/core/Ref.h"

class BattleBaseObjectUnit;
class Group;
class Node;

/// Keeps the hero in sight: whatever is drawn in front of the hero and over its body, a crowd of enemies or a large
/// effect, fades while it covers the hero and comes back once it no longer does.
class HeroReveal {
 public:
  /// How much of a covering view still shows, and how long it takes to fade to that or back.
  static constexpr float kCoveringAlpha = 0.35f;
  static constexpr float kFadeSeconds = 0.2f;

  /// Eases each view toward its strength for where it stands now.
  void Update(const BattleBaseObjectUnit& hero, const std::vector<BattleViewPtr>& views, float seconds);
  /// Switched off, every view shows at full strength and none is looked at.
  void SetEnabled(bool enabled);

 private:
  struct Fade {
    Ref<Group> group;
    /// Whether its view was among this step's.
    bool isSeen = false;
  };
  /// The fades that this added to views, by the views' nodes.
  std::unordered_map<const Node*, Fade> mFades;
  bool mIsEnabled = true;
};
