#pragma once

#include "combat/CombatTypes.h"
#include "ui/CustomBehaviour.h"

namespace Vy::Combat {

struct DamageRangeConfig;

/// The one place that shows the player what happens in a fight. The static entries do nothing in a scene without it,
/// and a subclass gives the texts their looks.
class ShowBattleInfo : public CustomBehaviour {
 public:
  static inline Ref<ShowBattleInfo> Instance;

  static void Describe(Schema<ShowBattleInfo>& s);
  void OnCreate() override { Instance = this; }
  void OnDestroy() override { Instance = nullptr; }

  static void ShowDamage(UnitEntity* unit, int damage, bool isCrit);
  static void ShowMiss(UnitEntity* unit);
  /// Only with `mIsShowSkillName`.
  static void ShowSkillName(UnitEntity* unit, const SkillDataObject& skill);
  /// Shows nothing: the marker is an aid for authors, who call `_showDamageRange` themselves.
  static void ShowDamageRange(const Vec3& /*position*/, float /*rotation*/, const DamageRangeConfig& /*area*/,
                              float /*showTime*/) {}

  /// Marks a circle or sector for `showTime` seconds, or for the default time when that is 0 or less.
  void _showDamageRange(const Vec3& position, float rotation, const DamageRangeConfig& area, float showTime);

  bool mIsShowDamageRange = false;
  bool mIsShowSkillName = false;
  /// The marker of an area with radius 1; it has a `SpriteRenderer`.
  Ref<Node> mShowTemplate;
  float mDefaultShowTime = 0.2f;

 protected:
  virtual void _showDamage(UnitEntity* /*unit*/, int /*damage*/, bool /*isCrit*/) {}
  virtual void _showMiss(UnitEntity* /*unit*/) {}
  virtual void _showSkillName(UnitEntity* /*unit*/, const SkillDataObject& /*skill*/) {}
};

}  // namespace Vy::Combat
