/*
 * Checks the game's content in two stages that share one `Report`. `Run` first loads every table,
 * and any finding there ends the run, since the topics would otherwise work on incomplete data.
 * After that the topics run in the order of `kTopics`, either all or just those named.
 */
#include "tools/check/ContentCheck.h"

#include <algorithm>
#include <stdexcept>

#include "data/StaticDataInterface.h"
#include "data/tables/StaticTable.h"

// Declared at global scope, so the definitions must stand outside `ContentCheck`. A new topic
// needs both a declaration here and a row in `kTopics`.
void CheckConstants(Report& report);
void CheckItems(Report& report);
void CheckHeroes(Report& report);
void CheckChapters(Report& report);
void CheckRunBuild(Report& report);
void CheckGuide(Report& report);
void CheckLessons(Report& report);
void CheckTasks(Report& report);
void CheckFeatures(Report& report);
void CheckRanking(Report& report);
void CheckPictures(Report& report);
void CheckSkills(Report& report);
void CheckTemplates(Report& report);
void CheckWaves(Report& report);
void CheckLayouts(Report& report);

namespace ContentCheck {
namespace {

constexpr Topic kTopics[] = {
    {"constants", CheckConstants},
    {"items", CheckItems},
    {"heroes", CheckHeroes},
    {"chapters", CheckChapters},
    {"build", CheckRunBuild},
    {"guide", CheckGuide},
    {"lessons", CheckLessons},
    {"tasks", CheckTasks},
    {"features", CheckFeatures},
    {"ranking", CheckRanking},
    {"pictures", CheckPictures},
    {"skills", CheckSkills},
    {"templates", CheckTemplates},
    {"waves", CheckWaves},
    {"layouts", CheckLayouts},
};

/// The loader lets a missing table and a dropped row pass; the check does not.
void LoadTable(const StaticDataInterface::Table& table, Report& report) {
  try {
    table.init();
  } catch (const TableError& error) {
    // What the table failed on is the one finding for it; the checks below would only add to the
    // same fault. Exceptions of other types pass on to the caller.
    report.Add({.reason = error.what()});
    return;
  }
  const std::string file = Report::TableFile(table.name);
  if (table.count() == 0) report.Add({.file = file, .reason = "the table is missing or has no rows"});
  CSVReader reader;
  // The text is parsed a second time here to learn which lines the reader dropped; the finding
  // gives the line number as its row.
  reader.LoadCSVFile(ReadTableText(table.name));
  for (const int line : reader.DroppedLines()) {
    report.Add({.file = file, .row = std::to_string(line), .reason = "dropped: it has too few or too many cells"});
  }
}

}  // namespace

std::span<const Topic> Topics() { return kTopics; }

std::vector<Finding> Run(const std::vector<std::string>& only) {
  for (const std::string& name : only) {
    // Names are tested before any loading, so a misspelt topic fails at once and can't pass as a
    // run without findings.
    if (std::ranges::count(kTopics, name, &Topic::name) == 0) throw std::invalid_argument("no such topic: " + name);
  }
  Report report;
  for (const auto& table : StaticDataInterface::Tables()) LoadTable(table, report);
  if (!report.Findings().empty()) return report.Findings();

  for (const Topic& topic : kTopics) {
    // An empty list selects every topic.
    if (only.empty() || std::ranges::count(only, topic.name) > 0) topic.check(report);
  }
  return report.Findings();
}

}  // namespace ContentCheck
