#include <fstream>

#include "engine/platform/Settings.h"
#include "services/analytics/DataAnalyticsManager.h"
#include "tests/support/GameTest.h"

namespace {

using Analytics = GameTest;

TEST_F(Analytics, EventsAreWrittenAsJsonLinesOfTextsOnceAFileIsSet) {
  DataAnalyticsManager& analytics = *DataAnalyticsManager::Instance;
  analytics.KeyButtonClick("unheard");
  Settings::Set("analytics_file", "events.jsonl");
  analytics.BattleWave(3, 7, 80, "tabby", 5'000'000'000);
  analytics.Task(TaskKind::Achievement, "7", "say \"喵\"\n");
  analytics.LevelFinished(3, false, 7);

  std::ifstream file(options.dataFolder / "events.jsonl");
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) lines.push_back(line);
  EXPECT_THAT(
      lines, testing::ElementsAre(R"({"event":"custom_event_battle_wave","params":{"waveId":"3007","time":"80",)"
                                  R"("roleId":"tabby","fightPower":"5000000000","growth_deepevent":"1"}})",
                                  R"({"event":"brisko_game_task","params":{"tasktype":"未知类型","taskid":"未知类型7",)"
                                  R"("taskname":"say \"喵\"\n","taskresult":"1"}})",
                                  R"({"event":"level_fail","params":{"level":"3","wave":"7"}})"));
}

}  // namespace
