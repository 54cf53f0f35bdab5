/*
 * Gives the build tests short calls that hand the hero talents and treasures and turn the owned
 * lists into "id:level" names. Learn and Master feed SelectOneTalent, Gain feeds GetOneTreasure,
 * and both Listed overloads keep the order of the list they read, so a test can compare order as
 * well as content.
 */
#pragma once

#include "data/tables/BattleTables.h"
#include "data/tables/ChapterTables.h"
#include "skills/build/RunBuild.h"
#include "tests/support/BattleTest.h"
#include "ui/DialogManager.h"

/// A quiet battle whose hero is handed talents and treasures of the shipped tables.
class BuildTest : public BattleTest {
 protected:
  using Names = std::vector<std::string>;

  /// Takes the talent level by level.
  static void Learn(const std::string& id, int level = 1) {
    // Levels are offered one after another because a talent that is not yet owned starts at level
    // 1 whatever level is offered.
    for (int next = 1; next <= level; ++next) Hero().SelectOneTalent(MakeTalent(id, next));
  }
  static void Master(const Names& ids) {
    for (const std::string& id : ids) Learn(id, StaticChapterAbility::Find(id)->MaxLevel);
  }
  static void Gain(const Names& ids, int level = 1) {
    for (const std::string& id : ids) Hero().GetOneTreasure(MakeTreasure(id, level));
  }

  /// Each as "id:level".
  static Names Listed(const BattleTalentList& talents) {
    Names names;
    for (const auto& talent : talents)
      names.push_back(fmt::format("{}:{}", talent->mTalentId, talent->mCurTalentLevel));
    return names;
  }
  static Names Listed(const BattleTreasureList& treasures) {
    Names names;
    for (const auto& one : treasures) names.push_back(fmt::format("{}:{}", one->mTreasureId, one->mCurTreasureLevel));
    return names;
  }

  static bool IsOpen(const std::string& dialog) { return DialogManager::Instance->IsDialogExist(dialog); }
};
