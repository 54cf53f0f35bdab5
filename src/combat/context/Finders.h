#pragma once

// Authored records that name a unit, a place, a direction or an area of a run without knowing the run.

#include "combat/CombatTypes.h"
#include "combat/effects/EffectConfig.h"

namespace Vy::Combat {

DESCRIBED_ENUM(BehaviorSelectUnitType, ExcutorUnit, TargetUnit);
DESCRIBED_ENUM(SkillReleaseSelectUnitType, ReleaseUnit, AttackedUnit);
DESCRIBED_ENUM(BuffSelectUnitType, BindUnit, TriggerUnit);
DESCRIBED_ENUM(PositionFinderType, Custom, Input, UnitPosition);
DESCRIBED_ENUM(DirectionType, InputDirection, UnitDirection, TwoDotDirection);
DESCRIBED_ENUM(DamageRangeType, Single, Circle, Sector);

struct DirectionFinder;

/// Its reason says which of the three choices counts.
struct UnitFinder : ExcutionReason {
  using ExcutionReason::ExcutionReason;
  static void Describe(Schema<UnitFinder>& s);

  /// Set by code; it goes before the choices.
  Ref<UnitEntity> mSpecifyUnit;
  BehaviorSelectUnitType mBehaviorSelectUnitType{};
  SkillReleaseSelectUnitType mSkillReleaseSelectUnitType{};
  BuffSelectUnitType mBuffSelectUnitType{};
};

/// A step of some length in some direction.
struct OffsetPositionFinder : ExcutionReason {
  using ExcutionReason::ExcutionReason;
  static void Describe(Schema<OffsetPositionFinder>& s);

  /// Switches it; a change of the switch starts its direction afresh.
  void SetEnable(bool enable);

  bool Enable = false;
  std::shared_ptr<DirectionFinder> mOffsetDirectionFinder;
  float mOffsetLength = 0;
};

struct PositionFinder : ExcutionReason {
  static void Describe(Schema<PositionFinder>& s);
  explicit PositionFinder(ActionExcutionReason reason = ActionExcutionReason::None)
      : ExcutionReason(reason), mOffsetPositionFinder(reason) {}

  /// Sets the type and adds the finder that it needs, if that is missing.
  void SetType(PositionFinderType type);

  PositionFinderType mPositionFinderType{};
  Vec3 mCustomPosition;
  std::shared_ptr<UnitFinder> mUnitFinder;
  ViewPointType mViewPointType = ViewPointType::Body;
  OffsetPositionFinder mOffsetPositionFinder;
};

struct DirectionFinder : ExcutionReason {
  using ExcutionReason::ExcutionReason;
  static void Describe(Schema<DirectionFinder>& s);

  /// Sets the type and adds the finders that it needs, if they are missing.
  void SetType(DirectionType type);

  bool Enable = false;
  DirectionType mDirectionType{};
  std::shared_ptr<UnitFinder> mUnitFinder;
  std::shared_ptr<PositionFinder> mPositionFinderStart;
  std::shared_ptr<PositionFinder> mPositionFinderEnd;
  /// Degrees.
  float mAngelOffset = 0;
};

/// An area of effect: one unit, a ring, or a sector of a ring.
struct DamageRangeConfig {
  static void Describe(Schema<DamageRangeConfig>& s);
  explicit DamageRangeConfig(ActionExcutionReason reason = ActionExcutionReason::None)
      : mAttackDirectionConfig(reason) {}

  DamageRangeType mDamageRangeType{};
  float mMaxRange = 0;
  float mMinRange = 0;
  DirectionFinder mAttackDirectionConfig;
  /// A sector's opening in degrees; 0 is the whole ring.
  float mAngel = 0;
  EffectConfig mAttackedPointEffect;
  EffectConfig mAttackedUnitEffect;
};

/// Whether content has a finder that it needs. The lack is logged.
template <class Finder>
bool IsGiven(const Finder* finder) {
  if (!finder) Log::Error("a {} is missing", NameOfType(typeid(Finder)));
  return finder != nullptr;
}

}  // namespace Vy::Combat
