#pragma once

#include "engine/core/Enum.h"

/// How a number of a skill grows with the skill's level.
DESCRIBED_ENUM(FormulaType, None, Addition, Multiplication);

/// `value` at `level`: `step` is added or multiplied once for each level above the first.
template <class Number>
constexpr Number ValueAtLevel(Number value, Number step, FormulaType formula, int level) {
  for (int reached = 1; reached < level; ++reached) {
    if (formula == FormulaType::Addition) value += step;
    if (formula == FormulaType::Multiplication) value *= step;
  }
  return value;
}
