#include "engine/platform/Store.h"

#include <sqlite3.h>

#include <fstream>

#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Settings.h"
#include "tests/support/GameTest.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class StoreTest : public GameTest {
 protected:
  void Write(const std::string& name, const std::string& content) { std::ofstream(options.dataFolder / name) << content; }

  std::string Read(const std::string& name) {
    std::ifstream stream(options.dataFolder / name);
    return {std::istreambuf_iterator<char>(stream), {}};
  }

  void RunSql(const char* sql) {
    sqlite3* database = nullptr;
    sqlite3_open((options.dataFolder / "store.db").c_str(), &database);
    EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(database);
  }
};

TEST_F(StoreTest, KeepsWhatWasFlushedAndNothingElse) {
  const std::string awkward("猫'); DROP TABLE settings;--\0end", 33);
  Store::SetString(awkward, awkward);
  Store::SetString("empty", "");
  Store::SetInt("int", -7);
  Store::SetFloat("float", 0.1f);
  Store::SetInt("gone", 1);
  ASSERT_TRUE(Store::Flush());
  Store::DeleteKey("gone");
  ASSERT_TRUE(Store::Flush());
  Store::SetInt("int", 8);

  Start();
  EXPECT_EQ(Store::GetString(awkward), awkward);
  EXPECT_EQ(Store::GetString("empty", "missing"), "");
  EXPECT_EQ(Store::GetInt("int"), -7);
  EXPECT_EQ(Store::GetFloat("float"), 0.1f);
  EXPECT_EQ(Store::GetInt("float", 5), 5);
  EXPECT_FALSE(Store::HasKey("gone"));
}

TEST_F(StoreTest, AFailedFlushWritesNothingAndLosesNothing) {
  RunSql("CREATE TRIGGER refuse BEFORE INSERT ON settings WHEN NEW.key = 'b' BEGIN SELECT RAISE(FAIL, 'full'); END");
  Allow("could not be saved");
  Store::SetInt("a", 1);
  Store::SetInt("b", 2);
  EXPECT_FALSE(Store::Flush());
  Start();
  EXPECT_FALSE(Store::HasKey("a"));

  Store::SetInt("b", 2);
  EXPECT_FALSE(Store::Flush());
  RunSql("DROP TRIGGER refuse");
  EXPECT_TRUE(Store::Flush());
  Start();
  EXPECT_EQ(Store::GetInt("b"), 2);
}

TEST_F(StoreTest, DamagedFilesAreSetAsideUntouched) {
  Allow("the store is damaged");
  Store::SetString("save", std::string(50000, 'x'));
  Store::Flush();
  const std::string cutShort = Read("store.db").substr(0, 20000);
  for (const std::string& damaged : {std::string("this is not a database"), cutShort}) {
    Stop();
    Write("store.db", damaged);
    Start();
    EXPECT_FALSE(Store::HasKey("save"));
    Store::SetInt("fresh", 1);
    EXPECT_TRUE(Store::Flush());
  }
  EXPECT_EQ(Read("store.db.damaged-1"), "this is not a database");
  EXPECT_TRUE(Read("store.db.damaged-2") == cutShort);
}

TEST_F(StoreTest, ASecondCopyOfTheGameIsRefused) {
  const auto program = Application::ProgramFolder() / "inkclaw";
  const std::string command = fmt::format("'{0}' --data-dir '{1}' 2> '{1}/said'", program.string(), options.dataFolder.string());
  EXPECT_NE(std::system(command.c_str()), 0);
  EXPECT_THAT(Read("said"), HasSubstr("another copy of the game"));
}

TEST_F(StoreTest, QuittingStoresWhatItsListenersWrite) {
  Application::Quitting().Listen(Node::Create("Saver"), [] { Store::SetInt("quits", Store::GetInt("quits") + 1); });
  Quit();
  Quit();
  Start();
  EXPECT_EQ(Store::GetInt("quits"), 1);
}

TEST_F(StoreTest, AStoreThatCannotBeOpenedIsRefusedWithTheReason) {
  Stop();
  std::filesystem::remove(options.dataFolder / "store.db");
  std::filesystem::create_directory(options.dataFolder / "store.db");
  EXPECT_THAT([&] { Start(); },
              ThrowsMessage<std::runtime_error>(HasSubstr("store.db: unable to open database file (Is a directory)")));
}

TEST_F(StoreTest, OptionsOverrideTheSettingsFileAndABadFileIsRefused) {
  Write("settings.json", R"({"notch": 90, "adverts": "fail"})");
  options.settings["adverts"] = "card";
  Start();
  EXPECT_EQ(Screen::SafeArea().Height(), 1830);
  EXPECT_EQ(Settings::Get("adverts"), "card");

  Write("settings.json", "{");
  EXPECT_THAT([&] { Start(); }, ThrowsMessage<std::runtime_error>(HasSubstr("settings.json")));
}

}  // namespace
