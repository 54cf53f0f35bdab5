/*
 * Describes the settings that say how a unit, a point or a direction is to be found, and creates
 * the nested finders that a chosen type needs. The finders form a ring: a direction can hold
 * positions, a position an offset, and an offset a direction. The setters therefore create nested
 * finders on demand and pass their own reason down, so a whole chain shares one reason. Choosing a
 * type through SetType rather than by writing the field is what makes sure that its finders exist.
 */
#include "combat/context/Finders.h"

namespace Vy::Combat {

namespace {

template <class Finder>
void Provide(std::shared_ptr<Finder>& finder, ActionExcutionReason reason) {
  // An existing finder is kept with its settings, so choosing the same type again loses nothing.
  if (!finder) finder = std::make_shared<Finder>(reason);
}

}  // namespace

void UnitFinder::Describe(Schema<UnitFinder>& s) {
  s.Base<ExcutionReason>();
  s.Field("mBehaviorSelectUnitType", &UnitFinder::mBehaviorSelectUnitType);
  s.Field("mSkillReleaseSelectUnitType", &UnitFinder::mSkillReleaseSelectUnitType);
  s.Field("mBuffSelectUnitType", &UnitFinder::mBuffSelectUnitType);
}

void OffsetPositionFinder::Describe(Schema<OffsetPositionFinder>& s) {
  s.Base<ExcutionReason>();
  s.Field("Enable", &OffsetPositionFinder::Enable);
  s.Field("mOffsetDirectionFinder", &OffsetPositionFinder::mOffsetDirectionFinder);
  s.Field("mOffsetLength", &OffsetPositionFinder::mOffsetLength);
}

void OffsetPositionFinder::SetEnable(bool enable) {
  // Setting the value it already has returns here and keeps the direction finder. A real change,
  // on or off, replaces it with a fresh one, so earlier direction settings are lost.
  if (std::exchange(Enable, enable) == enable) return;
  mOffsetDirectionFinder = std::make_shared<DirectionFinder>(mReason);
}

void PositionFinder::Describe(Schema<PositionFinder>& s) {
  s.Base<ExcutionReason>();
  s.Field("mPositionFinderType", &PositionFinder::mPositionFinderType);
  s.Field("mCustomPosition", &PositionFinder::mCustomPosition);
  s.Field("mUnitFinder", &PositionFinder::mUnitFinder);
  s.Field("mViewPointType", &PositionFinder::mViewPointType);
  s.Field("mOffsetPositionFinder", &PositionFinder::mOffsetPositionFinder);
}

void PositionFinder::SetType(PositionFinderType type) {
  mPositionFinderType = type;
  // Only this type needs a unit finder. Changing to another type leaves the finder in place, and
  // changing back finds its settings again.
  if (type == PositionFinderType::UnitPosition) Provide(mUnitFinder, mReason);
}

void DirectionFinder::Describe(Schema<DirectionFinder>& s) {
  s.Base<ExcutionReason>();
  s.Field("Enable", &DirectionFinder::Enable);
  s.Field("mDirectionType", &DirectionFinder::mDirectionType);
  s.Field("mUnitFinder", &DirectionFinder::mUnitFinder);
  s.Field("mPositionFinderStart", &DirectionFinder::mPositionFinderStart);
  s.Field("mPositionFinderEnd", &DirectionFinder::mPositionFinderEnd);
  s.Field("mAngelOffset", &DirectionFinder::mAngelOffset);
}

void DirectionFinder::SetType(DirectionType type) {
  mDirectionType = type;
  if (type == DirectionType::UnitDirection) Provide(mUnitFinder, mReason);
  // A direction between two points needs both ends, and each is filled in separately, so one that
  // is already set survives.
  if (type == DirectionType::TwoDotDirection) {
    Provide(mPositionFinderStart, mReason);
    Provide(mPositionFinderEnd, mReason);
  }
}

void DamageRangeConfig::Describe(Schema<DamageRangeConfig>& s) {
  s.Field("mDamageRangeType", &DamageRangeConfig::mDamageRangeType);
  s.Field("mMaxRange", &DamageRangeConfig::mMaxRange);
  s.Field("mMinRange", &DamageRangeConfig::mMinRange);
  s.Field("mAttackDirectionConfig", &DamageRangeConfig::mAttackDirectionConfig);
  // This is the full opening of a Sector, half of it to each side of the facing: 60 reaches 30
  // each way. The other range types don't use it when targets are gathered.
  s.Field("mAngel", &DamageRangeConfig::mAngel);
  s.Field("mAttackedPointEffect", &DamageRangeConfig::mAttackedPointEffect);
  s.Field("mAttackedUnitEffect", &DamageRangeConfig::mAttackedUnitEffect);
}

}  // namespace Vy::Combat
