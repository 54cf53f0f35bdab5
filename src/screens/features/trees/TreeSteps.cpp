/*
 * Turns the raw step table into levels, trees and bonus texts. Step indices count breakthroughs as
 * well as levels, so `LevelAt` translates an index first and `TreeAt` builds on its result. The
 * functions keep no state: the caller passes the index in.
 */
#include "screens/features/trees/TreeSteps.h"

#include <array>
#include <cmath>

#include "data/tables/FeatureTables.h"
#include "data/tables/BattleTables.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "util/Utils.h"

namespace TreeSteps {
namespace {

constexpr float kHundred = 100;

// Types and values are parallel lists. A step not yet taken still creates its line, with nothing
// added, so the player also sees attributes still to be raised.
void AddStep(const Static_TreasureTree_t& step, bool isTaken, std::vector<BonusLine>& lines) {
  const auto codes = Utils::ParseList<int>(step.AttributeType);
  const auto values = Utils::ParseList<float>(step.AttributeUp);
  if (codes.size() != values.size()) return Log::Error("tree step {} needs a value for each attribute", step.LevelIndex);
  for (size_t i = 0; i < codes.size(); ++i) {
    auto line = std::ranges::find(lines, codes[i], &BonusLine::ID);
    if (line == lines.end()) line = lines.insert(line, {codes[i], 0, step.ParseTags, step.Describe});
    if (isTaken) line->value += values[i];
  }
}

}  // namespace

std::string BonusLine::Text() const {
  // A sum of floats can fall just short of the whole number that it stands for.
  constexpr float kTolerance = 0.001f;
  const bool isPercent = parseTag == kPercent;
  // 0.125 as a percentage becomes 12.5 and shows "+12%"; a sum of 11.9999 is lifted over 12 and
  // shows 12.
  const int shown = ToInt(std::floor((isPercent ? value * kHundred : value) + kTolerance));
  return fmt::format("{}{}{}", value > 0 ? "+" : "", shown, isPercent ? "%" : "");
}

bool IsBreakthrough(int levelIndex) {
  const auto* step = StaticTreasureTree::GetTreasureTree(levelIndex);
  return step && !StaticTreasureTree::Contains(step->LevelID);
}

int LevelAt(int levelIndex) {
  // Only one step is taken back, so a breakthrough must directly follow an ordinary level.
  const auto* step = StaticTreasureTree::GetTreasureTree(IsBreakthrough(levelIndex) ? levelIndex - 1 : levelIndex);
  return step ? step->LevelID : 0;
}

// Rounds down to whole trees: 23 steps with 3 breakthroughs leave 20 levels, hence 4 trees.
int TreeCount() { return (StaticTreasureTree::GetCount() - StaticTreasureTree::GetBreachCount()) / kLevelsPerTree; }

// Levels 1 to 5 give tree 1 and level 6 gives tree 2; level 0 is treated as 1.
int TreeAt(int levelIndex) { return (std::max(LevelAt(levelIndex), 1) - 1) / kLevelsPerTree + 1; }

int FirstLevelOf(int tree) { return (tree - 1) * kLevelsPerTree + 1; }

std::string BonusText(const Static_TreasureTree_t& step) {
  const auto value = Utils::TryParse<float>(step.AttributeUp);
  // Seven significant digits hide float noise, so 0.05 reads "+5%".
  if (value && step.ParseTags == kPercent) return fmt::format("{:+.7g}%", *value * kHundred);
  if (value && step.ParseTags == kPlainNumber) return fmt::format("{:+.7g}", *value);
  return {};
}

std::pair<std::string, std::string> LanternNumerals(int level) {
  // The digit 0 is drawn as ten, which makes 13 read "ten, three" and 20 "two, ten".
  constexpr std::array kNumerals = {"十", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
  constexpr int kTen = 10;
  const char* units = kNumerals.at(level % kTen);
  if (level <= kTen) return {units, ""};
  const int tens = level / kTen;
  // 35 gives "三" and "五"; 7 has already returned as a single numeral.
  return {kNumerals.at(tens == 1 ? 0 : tens % kTen), units};
}

std::vector<BonusLine> SumBonuses(int levelIndex) {
  std::vector<BonusLine> lines;
  for (const auto& step : StaticTreasureTree::GetAllDatas()) {
    if (step.ParseTags != kNoNumber) AddStep(step, step.LevelIndex <= levelIndex, lines);
  }
  for (BonusLine& line : lines) {
    const auto* attribute = StaticAttribute::Find(line.ID);
    if (!attribute) continue;
    // The base value is added once for each line, after the steps are summed.
    line.value += attribute->BasicsValue;
    line.des = attribute->Remark;
  }
  return lines;
}

}  // namespace TreeSteps
