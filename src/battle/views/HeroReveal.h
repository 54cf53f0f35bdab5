#pragma once

#include <vector>

#include "battle/objects/BattleTypes.h"
#include "engine/core/Ref.h"
#include "engine/widgets/Group.h"

class BattleBaseObjectUnit;

/// The fade that keeps the hero in sight, told apart from a fade that a view has of its own.
class HeroFade : public Group {
 public:
  static void Describe(Schema<HeroFade>& s) { s.Base<Group>(); }

 private:
  friend class HeroReveal;
  /// Whether it covered the hero this step, and whether it is among the fades that run.
  bool mIsCovering = false;
  bool mIsRunning = false;
};

/// Keeps the hero in sight: whatever is drawn in front of the hero and over its body, a crowd of enemies or a large
/// effect, fades while it covers the hero and comes back once it no longer does.
class HeroReveal {
 public:
  /// How much of a covering view still shows when it is the only one, and how long it takes to fade to that or back.
  /// Several over the hero fade further, so that the hero shows through them all as through one.
  static constexpr float kCoveringAlpha = 0.35f;
  static constexpr float kFadeSeconds = 0.2f;

  /// Eases each view toward its strength for where it stands now.
  void Update(const BattleBaseObjectUnit& hero, const std::vector<BattleViewPtr>& views, float seconds);
  /// Switched off, every view shows at full strength and none is looked at.
  void SetEnabled(bool enabled);
  /// How many views are fading now, or held faded.
  size_t FadesRunning() const { return mFades.size(); }

 private:
  /// Only the fades that are on their way or held down: a view at full strength that covers nothing has none here.
  std::vector<Ref<HeroFade>> mFades;
  bool mIsEnabled = true;
};

/// Where the view draws, roughly, in the world: a fighter from its feet to twice the height of its body's middle,
/// anything else around its place.
Rect DrawnArea(const BattleBaseObjectUnit& view);
