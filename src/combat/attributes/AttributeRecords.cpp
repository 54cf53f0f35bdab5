/*
 * Each record lists its fields to a schema as a name and a member pointer, with no checks or
 * conversions. The names are plain strings, so renaming a member leaves the name that the schema
 * sees unchanged.
 */
#include "combat/attributes/AttributeRecords.h"

namespace Vy::Combat {

void AttributeValue::Describe(Schema<AttributeValue>& s) {
  s.Field("AttributeType", &AttributeValue::AttributeType);
  s.Field("Value", &AttributeValue::Value);
}

void AttributeModify::Describe(Schema<AttributeModify>& s) {
  s.Field("NumericType", &AttributeModify::NumericType);
  s.Field("OperatorType", &AttributeModify::OperatorType);
  s.Field("Value", &AttributeModify::Value);
}

void NumberValue::Describe(Schema<NumberValue>& s) {
  s.Field("NumberValueType", &NumberValue::NumberValueType);
  s.Field("ConstantNumber", &NumberValue::ConstantNumber);
  s.Field("BuiltInFormulaType", &NumberValue::BuiltInFormulaType);
  s.Field("FormulaParameterList", &NumberValue::FormulaParameterList);
}

}  // namespace Vy::Combat
