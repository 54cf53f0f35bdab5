/*
 * Plain records for attribute numbers: a value, a change with its operator, and a number that is
 * either a constant or the outcome of a formula. They hold data only.
 */
#pragma once

#include <vector>

#include "combat/CombatTypes.h"
#include "combat/attributes/AttributeType.h"
#include "util/MathHelper.h"

namespace Vy::Combat {

DESCRIBED_ENUM(NumberValueType, ConstantNumber, BuiltInFormula);
DESCRIBED_ENUM(BuiltInFormulaType, S1, S1XAttack, B1XAttack, S1XMaxHp, B1XMaxHp);

struct AttributeValue {
  static void Describe(Schema<AttributeValue>& s);

  // The member has the same name as its enum, so the type is written with its namespace; inside
  // the struct the short name means the member.
  Vy::Combat::AttributeType AttributeType{};
  int Value = 0;
};

/// A change that a buff makes while it lasts.
struct AttributeModify {
  static void Describe(Schema<AttributeModify>& s);

  AttributeType NumericType{};
  ::OperatorType OperatorType = ::OperatorType::Increase;
  int Value = 0;
};

/// A number that `ExecData::GetNumber` works out.
struct NumberValue {
  static void Describe(Schema<NumberValue>& s);

  Vy::Combat::NumberValueType NumberValueType{};
  float ConstantNumber = 0;
  Vy::Combat::BuiltInFormulaType BuiltInFormulaType{};
  std::vector<float> FormulaParameterList;
};

}  // namespace Vy::Combat
