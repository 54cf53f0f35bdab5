// Wave scripts, and that they fit the enemies that each wave gives them.
#include <map>
#include <nlohmann/json.hpp>

#include "data/tables/BattleTables.h"
#include "data/tables/ChapterTables.h"
#include "engine/core/Math.h"
#include "engine/scene/Resources.h"
#include "tools/check/Report.h"

namespace {

using Json = nlohmann::json;

/// What the table must know of a script.
struct ScriptNeeds {
  // The highest place that the script names, not the number of different ones: a script that names
  // only places 1 and 3 needs three enemies.
  int enemyKinds = 0;
  /// The places, from 1, of the enemies that can come as the boss.
  std::vector<int> bossPlaces;
};

/// A script may write a number as a text.
float NumberAt(const Json& object, const char* key) {
  // A missing key gives a null value, which ends as 0 below. The callers refuse 0, so an absent
  // number is reported like a wrong one.
  const Json value = object.value(key, Json());
  if (value.is_string()) return Utils::FloatParseByString(value.get<std::string>());
  return value.is_number() ? value.get<float>() : 0;
}

/// Returns the places of the enemies that the execution can spawn.
std::vector<int> CheckExecution(const Cell& script, const Json& execution) {
  // An ExecuteType that is missing becomes an empty text and is reported. One that is not a text
  // makes the JSON library throw, which ReadScript catches.
  const std::string type = execution.value("ExecuteType", "");
  script.Expect(type == "RandomEnemy" || type == "AppointEnemy", fmt::format("\"{}\" is no ExecuteType", type));
  if (type == "RandomEnemy") {
    script.Expect(NumberAt(execution, "EnemyCreateSpeed") > 0, "a stream needs an EnemyCreateSpeed");
    script.Expect(NumberAt(execution, "ExecuteDurationTime") > 0, "a stream needs an ExecuteDurationTime");
  }
  std::vector<int> places;
  for (const Json& candidate : execution.value("EnemyList", Json::array())) {
    places.push_back(ToInt(NumberAt(candidate, "EnemyId")));
    // A place below 1 is reported but stays in the list, so whoever uses the places as an index
    // has to test them again, as CheckWaves does.
    script.Expect(places.back() >= 1, "an EnemyId counts from 1");
  }
  script.Expect(!places.empty(), "an execution has no EnemyList");
  return places;
}

ScriptNeeds CheckScript(const Cell& script, const Json& wave) {
  ScriptNeeds needs;
  const Json executions = wave.value("ExecuteList", Json::array());
  // The default needs ask for no enemies and name no boss, so a script without executions causes
  // no further reports about the waves that use it.
  if (!script.Expect(!executions.empty(), "has no ExecuteList")) return needs;
  for (const Json& execution : executions) {
    // The largest place over all executions: lists with the places 1, 2 and 4, 1 give 4.
    for (const int place : CheckExecution(script, execution)) needs.enemyKinds = std::max(needs.enemyKinds, place);
  }
  if (wave.value("WaveTypeId", "") == "Boss") {
    script.Expect(executions.front().value("ExecuteType", "") == "AppointEnemy", "a boss must be appointed");
    // Only the first execution provides the boss; bosses that later ones might spawn are not
    // examined.
    needs.bossPlaces = CheckExecution(script, executions.front());
  }
  return needs;
}

ScriptNeeds ReadScript(Report& report, const std::string& name) {
  const std::string file = "StreamingAssets/" + name + ".json";
  const Cell script(report, {file}, "");
  const std::optional<std::string> text = Resources::ReadFile(file);
  if (!script.Expect(text.has_value(), "is named by CSV/ChapterWave.csv but missing")) return {};
  try {
    // Parsing errors and values of the wrong type both derive from Json::exception, so either ends
    // as one failure on this file with empty needs.
    return CheckScript(script, Json::parse(*text));
  } catch (const Json::exception& error) {
    script.Fail(error.what());
    return {};
  }
}

}  // namespace

void CheckWaves(Report& report) {
  std::map<std::string, ScriptNeeds> scripts;
  for (const auto& wave : StaticChapterWave::GetAllDatas()) {
    // Many waves may name one script. Keeping the result, even an empty one after a failure, has
    // each file read and reported only once.
    if (!scripts.contains(wave.WaveMod)) scripts[wave.WaveMod] = ReadScript(report, wave.WaveMod);
    const ScriptNeeds& needs = scripts[wave.WaveMod];
    const Cell enemies = CELL(wave, Enemys).AtLeast(needs.enemyKinds);
    for (const int place : needs.bossPlaces) {
      // Places count from 1 and pieces from 0, hence the subtraction below. A place outside the
      // list is skipped, since CheckExecution or AtLeast has already dealt with it.
      if (place < 1 || place > enemies.Size()) continue;
      const Static_Enemy_t* boss = StaticEnemy::Find(enemies.Pieces()[place - 1]);
      // An ID that finds no enemy is let through here, so that this message is only about enemies
      // that exist but are of another type.
      enemies.Expect(!boss || boss->Type == static_cast<int>(EnemyBaseType::Boss), "a boss wave needs a boss");
    }
  }
}
