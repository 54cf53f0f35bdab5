#pragma once

#include <vector>

#include "data/AttributeType.h"

template <class T>
class Schema;

/// One attribute kind of one fighter, in its five parts.
struct AttributeData {
  int mType = 0;
  float mBaseValue = 10;
  float mFixedValue = 0;
  float mPercentValue = 1;
  float mFinalFixedValue = 0;
  float mFinalPercentValue = 1;

  float Value() const { return ((mBaseValue + mFixedValue) * mPercentValue + mFinalFixedValue) * mFinalPercentValue; }

  static void Describe(Schema<AttributeData>& s);
};

/// The table of all the numbers of a fighter. A code that has no entry reads 0 and is changed by no write.
class AttributeComponent {
 public:
  /// Makes one entry for each kind, in ascending order.
  void Init();

  /// A kind code gives the composed value, a part code that part.
  float GetAbilityByType(AttributeType code) const;
  /// A kind code addresses its base part.
  void SetAbilityByType(AttributeType code, float num);
  void ChangeAbilityByType(AttributeType code, float num);

  // These take kind codes only.
  void SetBaseAbilityByType(AttributeType kind, float value);
  void SetFixedAbilityByType(AttributeType kind, float value);
  void SetPercentAbilityByType(AttributeType kind, float value);
  void ChangeBaseAbilityByType(AttributeType kind, float value);
  void ChangeFixedAbilityByType(AttributeType kind, float value);
  void ChangePercentAbilityByType(AttributeType kind, float value);

  static void Describe(Schema<AttributeComponent>& s);

  std::vector<AttributeData> mAttributeList;
};
