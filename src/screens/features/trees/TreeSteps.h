#pragma once

#include <string>
#include <utility>
#include <vector>

struct Static_TreasureTree_t;

/// What the tree screens work out from the table. `levelIndex` is the last step taken, 0 before the first.
namespace TreeSteps {

inline constexpr int kLevelsPerTree = 5;

/// The values of the column `ParseTags`.
enum ParseTag { kPercent = 1, kPlainNumber = 2, kNoNumber = 3 };

/// All that the tree gives to one attribute.
struct BonusLine {
  int ID = 0;
  float value = 0;
  int parseTag = 0;
  std::string des;

  /// The value rounded down, as in "+12%".
  std::string Text() const;
};

/// False for a step that does not exist.
bool IsBreakthrough(int levelIndex);
/// The highest level taken; a breakthrough leaves it as it was.
int LevelAt(int levelIndex);
int TreeCount();
/// The tree of that highest level, from 1 at the bottom.
int TreeAt(int levelIndex);
int FirstLevelOf(int tree);

/// The bonus of one step, as in "+5%"; empty when it has no number to show.
std::string BonusText(const Static_TreasureTree_t& step);
/// The two places of a level on its lantern; the second may be empty.
std::pair<std::string, std::string> LanternNumerals(int level);
/// A line for every attribute that the tree can raise, with its base value and the steps taken.
std::vector<BonusLine> SumBonuses(int levelIndex);

}  // namespace TreeSteps
