/*
 * Checks that a level formula applies its step once per level above the first: at level 3, 3
 * doubles twice to 12.
 */
#include <gtest/gtest.h>

#include "skills/templates/LevelFormula.h"

TEST(LevelFormulaTest, StepsOnceForEachLevelAboveTheFirst) {
  EXPECT_EQ(ValueAtLevel(2.f, 0.5f, FormulaType::Addition, 1), 2);
  EXPECT_EQ(ValueAtLevel(2.f, 0.5f, FormulaType::Addition, 4), 3.5f);
  EXPECT_EQ(ValueAtLevel(3, 2, FormulaType::Multiplication, 3), 12);
  EXPECT_EQ(ValueAtLevel(3, 2, FormulaType::None, 3), 3);
}
