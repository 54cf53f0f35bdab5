/*
 * Checks the file into which analytics events can be written, one JSON object to a line, and the
 * names that are refused for it. The file is chosen by the analytics_file setting, relative to the
 * data folder. A bad name is tried in two ways: set while the game runs, where the event must
 * leave the existing files alone, and given at the start, where the start must fail with a reason.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "engine/platform/Settings.h"
#include "services/analytics/DataAnalyticsManager.h"
#include "tests/support/GameTest.h"

namespace {

using Analytics = GameTest;

TEST_F(Analytics, EventsAreWrittenAsJsonLinesOfTextsOnceAFileIsSet) {
  DataAnalyticsManager& analytics = *DataAnalyticsManager::Instance;
  // Sent before a file is set, so it must be missing from the lines below.
  analytics.KeyButtonClick("unheard");
  Settings::Set("analytics_file", "events.jsonl");
  // Chapter 3 and wave 7 become the waveId 3007, that is 3 * 1000 + 7. The fight power does not
  // fit into 32 bits and must arrive whole.
  analytics.BattleWave(3, 7, 80, "tabby", 5'000'000'000);
  // This kind is reported as 未知类型, which also goes in front of the ID. The quotes and the line
  // break must be escaped, or one event would spill over two lines.
  analytics.Task(TaskKind::Achievement, "7", "say \"喵\"\n");
  analytics.LevelFinished(3, false, 7);

  // The game is still running here, so the events must reach the file without waiting for a
  // shutdown.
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

std::string Read(const std::filesystem::path& file) {
  // A file that is missing or cannot be opened reads as an empty text.
  std::ifstream stream(file);
  return {std::istreambuf_iterator<char>(stream), {}};
}

// A pipe would hold the start for ever; the settings, the store and a painted picture would be spoilt.
TEST_F(Analytics, AFileThatIsNoneOrIsTheGamesOwnIsRefusedAtTheStartAndNeverWritten) {
  const std::filesystem::path folder = options.dataFolder;
  std::filesystem::create_directories(folder / "RecastingEquip");
  std::filesystem::create_directory(folder / "folder");
  // The link may point at nothing for now, since a symbolic link does not need its target. The
  // hard links below do, which is why they wait until the store exists.
  std::filesystem::create_symlink("store.db", folder / "link");
  ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);
  // A reader that is there already, so that a write into the pipe does not wait but shows.
  const int pipe = open((folder / "pipe").c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(pipe, 0);
  for (const char* kept : {"settings.json", "store.db.damaged-1", "RecastingEquip/1equip.png"}) {
    std::ofstream(folder / kept) << "{}";
  }
  // The same files under other names, in the data folder and out of it.
  Start();
  ASSERT_TRUE(std::filesystem::exists(folder / "store.db"));
  std::filesystem::create_hard_link(folder / "settings.json", folder / "settings copy");
  std::filesystem::create_hard_link(folder / "store.db", folder / "folder" / "store copy");
  std::filesystem::create_hard_link(folder / "RecastingEquip/1equip.png", folder / "picture copy");
  // Each name comes with the reason expected in the error. The journal does not exist, so it has
  // to be recognised by its name, while the hard links have harmless names and must be recognised
  // as the same files.
  const std::pair<std::string, const char*> refused[] = {
      {"pipe", "is a named pipe, not a file"},
      {"folder", "is a folder, not a file"},
      {"settings.json", "is a file of the game's own"},
      {"store.db", "is a file of the game's own"},
      {"store.db-journal", "is a file of the game's own"},
      {"store.db.damaged-1", "is a file of the game's own"},
      {"link", "is a file of the game's own"},
      {"../" + folder.filename().string() + "/store.db", "is a file of the game's own"},
      {"RecastingEquip/1equip.png", "is a file of the game's own"},
      {"settings copy", "is a file of the game's own"},
      {"folder/store copy", "is a file of the game's own"},
      {"picture copy", "is a file of the game's own"},
  };
  for (const auto& [name, said] : refused) {
    SCOPED_TRACE(name);
    Start();
    // Read after the start, so that the comparison sees just what the event changes and not what
    // starting wrote.
    const std::string store = Read(folder / "store.db");
    Settings::Set("analytics_file", name);
    DataAnalyticsManager::Instance->LevelFinished(3, false, 7);
    char unread = 0;
    // An empty pipe gives 0 without a writer and -1 with one, because the descriptor does not
    // block. A result of 1 would mean that the event got into the pipe.
    EXPECT_LE(read(pipe, &unread, 1), 0);
    EXPECT_EQ(Read(folder / "store.db"), store);
    for (const char* kept : {"settings.json", "store.db.damaged-1", "RecastingEquip/1equip.png"}) {
      EXPECT_EQ(Read(folder / kept), "{}") << kept;
    }
    EXPECT_FALSE(std::filesystem::exists(folder / "store.db-journal"));
    options.settings["analytics_file"] = name;
    EXPECT_THAT([&] { Start(); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(
                                      fmt::format("analytics_file {}: {}", (folder / name).string(), said))));
    // Left in place, the refused name would make the next round's first Start throw.
    options.settings.erase("analytics_file");
  }
  close(pipe);
}

}  // namespace
