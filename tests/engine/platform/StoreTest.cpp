/*
 * Tests the key-value store through its own calls and, from outside, through a separate SQLite
 * connection or the raw bytes of its files. A typical test sets values, flushes them, calls Start
 * to begin again from what is on disk, and reads the values back. Others first put a locked,
 * damaged or differently built file in the data folder and check what Start or Flush makes of it.
 * The tests share options, and change its folder or settings before the Start that should see
 * them.
 */
#include "engine/platform/Store.h"

#include <sqlite3.h>
#include <sys/stat.h>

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
  // The temporary stream is closed at the end of the statement, so the content is in the file when
  // Write returns. An existing file is replaced.
  void Write(const std::string& name, const std::string& content) { std::ofstream(options.dataFolder / name) << content; }

  // A file that cannot be opened reads as an empty string.
  std::string Read(const std::string& name) {
    std::ifstream stream(options.dataFolder / name);
    return {std::istreambuf_iterator<char>(stream), {}};
  }

  void RunSql(const std::string& sql) { Sql(sql); }

  /// The first column of the last row.
  std::string Sql(const std::string& sql) {
    // This connection is separate from the store's, so a lock that the store still held would make
    // a write here fail. SQLite creates store.db if it does not exist yet, but not its folder.
    sqlite3* database = nullptr;
    sqlite3_open((options.dataFolder / "store.db").c_str(), &database);
    std::string result;
    // Without captures the lambda converts to the plain function pointer that sqlite3_exec takes,
    // so the result travels through the void pointer. It runs once per row and overwrites the row
    // before; NULL becomes an empty string.
    const auto keep = [](void* into, int, char** values, char**) {
      *static_cast<std::string*>(into) = values[0] ? values[0] : "";
      return 0;
    };
    EXPECT_EQ(sqlite3_exec(database, sql.c_str(), keep, &result, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
    sqlite3_close(database);
    return result;
  }
};

TEST_F(StoreTest, KeepsWhatWasFlushedAndNothingElse) {
  // The length is given because the text holds a zero byte, at which a plain C string would end: 3
  // bytes for the cat, 26 up to the dashes, 1 zero and 3 for "end" make 33.
  const std::string awkward("猫'); DROP TABLE settings;--\0end", 33);
  Store::SetString(awkward, awkward);
  Store::SetString("empty", "");
  Store::SetInt("int", -7);
  Store::SetFloat("float", 0.1f);
  Store::SetInt("gone", 1);
  ASSERT_TRUE(Store::Flush());
  Store::DeleteKey("gone");
  ASSERT_TRUE(Store::Flush());
  // Set after the last flush, so the game started next must still read -7.
  Store::SetInt("int", 8);

  Start();
  EXPECT_EQ(Store::GetString(awkward), awkward);
  // A stored empty string differs from a missing key, which would give "missing".
  EXPECT_EQ(Store::GetString("empty", "missing"), "");
  EXPECT_EQ(Store::GetInt("int"), -7);
  EXPECT_EQ(Store::GetFloat("float"), 0.1f);
  // The text of a float is no integer, so the caller's default comes back.
  EXPECT_EQ(Store::GetInt("float", 5), 5);
  EXPECT_FALSE(Store::HasKey("gone"));
}

TEST_F(StoreTest, AFailedFlushWritesNothingAndLosesNothing) {
  // FAIL stops the statement but leaves the transaction open and earlier rows in place. If "a"
  // goes in before "b" is refused, the count of 0 below holds only because Flush undoes it.
  RunSql("CREATE TRIGGER refuse BEFORE INSERT ON settings WHEN NEW.key = 'b' BEGIN SELECT RAISE(FAIL, 'full'); END");
  Allow("could not be saved");
  Store::SetInt("a", 1);
  Store::SetInt("b", 2);
  EXPECT_FALSE(Store::Flush());
  EXPECT_EQ(Store::LastFault(), Store::Fault::kDamaged);
  EXPECT_EQ(Sql("SELECT count(*) FROM settings"), "0");

  // Nothing is set again from here on: the two values have to stay pending through both failures
  // until the third flush writes them.
  EXPECT_FALSE(Store::Flush());
  RunSql("DROP TRIGGER refuse");
  EXPECT_TRUE(Store::Flush());
  Start();
  EXPECT_EQ(Store::GetInt("a"), 1);
  EXPECT_EQ(Store::GetInt("b"), 2);
}

TEST_F(StoreTest, AFileHeldByAnotherProgramIsToldApartFromAFullDisk) {
  Allow("could not be saved");
  sqlite3* other = nullptr;
  sqlite3_open((options.dataFolder / "store.db").c_str(), &other);
  // EXCLUSIVE takes the lock at once instead of at the first write, so the flush below meets a
  // file in use.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  Store::SetInt("a", 1);
  EXPECT_FALSE(Store::Flush());
  EXPECT_EQ(Store::LastFault(), Store::Fault::kInUse);
  // Closing the connection rolls its transaction back and releases the lock.
  sqlite3_close(other);
  EXPECT_TRUE(Store::Flush());
}

TEST_F(StoreTest, AStoreOfAnotherShapeIsRebuiltWithAllItsKeys) {
  // Each holds the keys "save" and "n".
  const std::string rows = "INSERT INTO settings(key, value) VALUES('save', 'ab'), ('n', 7);";
  // Each shape differs from a plain two-column table in a way that matters later: a further column
  // that must be filled, a length limit, no row ids, values that must be unique, a trigger that
  // refuses inserts, or a view in place of a table. The fourth has no column types, so its 7 stays
  // an integer, while TEXT columns turn it into '7'; GetInt must read both.
  const std::string shapes[] = {
      "CREATE TABLE settings(key TEXT PRIMARY KEY, value TEXT NOT NULL, extra TEXT NOT NULL);"
      "INSERT INTO settings VALUES('save', 'ab', ''), ('n', 7, '')",
      "CREATE TABLE settings(key TEXT PRIMARY KEY, value TEXT NOT NULL CHECK(length(value) < 3));" + rows,
      "CREATE TABLE settings(key TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID;" + rows,
      "CREATE TABLE settings(key, value); CREATE UNIQUE INDEX one ON settings(value);" + rows,
      "CREATE TABLE settings(key TEXT PRIMARY KEY, value TEXT NOT NULL);" + rows +
          "CREATE TRIGGER t BEFORE INSERT ON settings BEGIN SELECT RAISE(FAIL, 'no'); END",
      "CREATE TABLE kept(key TEXT, value TEXT); INSERT INTO kept VALUES('save', 'ab'), ('n', 7);"
      "CREATE VIEW settings AS SELECT * FROM kept",
  };
  for (const std::string& shape : shapes) {
    SCOPED_TRACE(shape);
    ForgetPlayer();
    std::filesystem::create_directories(options.dataFolder);
    RunSql(shape);
    const std::string before = Read("store.db");
    Start();
    EXPECT_EQ(Store::GetString("save"), "ab");
    EXPECT_EQ(Store::GetInt("n"), 7);
    // All keys were carried over, so the rebuild does not count as damage, although the old file
    // is set aside under a "damaged" name.
    EXPECT_FALSE(Store::DamagedFileKept());
    // With 14 characters this breaks the limit of the second shape, so it can be saved only in a
    // rebuilt table.
    Store::SetString("save", "a longer value");
    Store::SetString("new", "");
    EXPECT_TRUE(Store::Flush());
    Start();
    EXPECT_EQ(Store::GetString("save"), "a longer value");
    EXPECT_TRUE(Store::HasKey("new") && Store::HasKey("n"));
    EXPECT_TRUE(Read("store.db.damaged-1") == before);
    // A second file would mean that the next Start had rebuilt the store once more.
    EXPECT_FALSE(std::filesystem::exists(options.dataFolder / "store.db.damaged-2"));
  }
}

TEST_F(StoreTest, WhatStandsInTheWayOfARebuildIsNamedAndTheStoreKept) {
  ForgetPlayer();
  std::filesystem::create_directories(options.dataFolder);
  RunSql("CREATE TABLE settings(key, value, extra); INSERT INTO settings VALUES('save', 'ab', '')");
  const std::string before = Read("store.db");
  const auto inTheWay = options.dataFolder / "store.db.rebuilt";
  std::filesystem::create_directories(inTheWay);
  // The file inside makes the folder one that is not empty, which is what the message reports.
  Write("store.db.rebuilt/left", "");
  EXPECT_THAT([&] { Start(); }, ThrowsMessage<std::runtime_error>(inTheWay.string() +
                                                                  ": is a folder that is not empty, and is in the way "
                                                                  "of rebuilding the store"));
  EXPECT_TRUE(Read("store.db") == before);
  std::filesystem::remove_all(inTheWay);
  Start();
  EXPECT_EQ(Store::GetString("save"), "ab");
}

TEST_F(StoreTest, DamagedFilesAreSetAsideUntouched) {
  Allow("the store is damaged");
  // The long value makes the file larger than the 20000 bytes kept below, so the cut copy starts
  // like a real database but lacks its later pages.
  Store::SetString("save", std::string(50000, 'x'));
  Store::Flush();
  const std::string cutShort = Read("store.db").substr(0, 20000);
  for (const std::string& damaged : {std::string("this is not a database"), cutShort}) {
    // The game is stopped before its file is replaced.
    Stop();
    Write("store.db", damaged);
    Start();
    EXPECT_FALSE(Store::HasKey("save"));
    EXPECT_TRUE(Store::DamagedFileKept());
    Store::SetInt("fresh", 1);
    EXPECT_TRUE(Store::Flush());
  }
  // The numbers follow the order of the rounds, and the second round must not overwrite what the
  // first set aside.
  EXPECT_EQ(Read("store.db.damaged-1"), "this is not a database");
  EXPECT_TRUE(Read("store.db.damaged-2") == cutShort);
}

TEST_F(StoreTest, ASecondCopyOfTheGameIsRefused) {
  const auto program = Application::ProgramFolder() / "inkclaw";
  // The shell sends the error output to "said" in the data folder, where Read finds it. That text
  // is the real proof, since a program that could not be started would also give a nonzero status.
  const std::string command = fmt::format("'{0}' --data-dir '{1}' 2> '{1}/said'", program.string(), options.dataFolder.string());
  EXPECT_NE(std::system(command.c_str()), 0);
  EXPECT_THAT(Read("said"), HasSubstr("another copy of the game"));
}

TEST_F(StoreTest, QuittingStoresWhatItsListenersWrite) {
  // The listener adds one to what is stored. A result of 0 would mean that quitting did not save
  // it, and 2 that the second Quit ran it again.
  Application::Quitting().Listen(Node::Create("Saver"), [] { Store::SetInt("quits", Store::GetInt("quits") + 1); });
  Quit();
  Quit();
  Start();
  EXPECT_EQ(Store::GetInt("quits"), 1);
}

TEST_F(StoreTest, WhatIsNoFileIsRefusedAtOnceWithItsPath) {
  // Opening a pipe can block until somebody writes to it, and reading /dev/zero never ends, so the
  // kind of file has to be checked before its content is read. The link is followed: the message
  // names the device.
  const std::pair<std::function<void(const std::filesystem::path&)>, std::string> kinds[] = {
      {[](const auto& path) { std::filesystem::create_directory(path); }, "is a folder, not a file"},
      {[](const auto& path) { mkfifo(path.c_str(), 0600); }, "is a named pipe, not a file"},
      {[](const auto& path) { std::filesystem::create_symlink("/dev/zero", path); }, "is a device, not a file"},
  };
  for (const char* name : {"store.db", "store.db-journal", "settings.json"}) {
    for (const auto& [make, said] : kinds) {
      // The brackets build a std::string first; two plain character pointers cannot be added.
      SCOPED_TRACE(name + (" " + said));
      ForgetPlayer();
      std::filesystem::create_directories(options.dataFolder);
      make(options.dataFolder / name);
      const std::string path = (options.dataFolder / name).string();
      EXPECT_THAT([&] { Start(); }, ThrowsMessage<std::runtime_error>(path + ": " + said));
    }
  }
  // This comes last because the cases above need a real data folder.
  options.dataFolder = "";
  EXPECT_THAT([&] { Start(); }, ThrowsMessage<std::runtime_error>(HasSubstr("\"\": the path is empty")));
}

TEST_F(StoreTest, OptionsOverrideTheSettingsFileAndABadFileIsRefused) {
  Write("settings.json", R"({"notch": 90, "adverts": "fail"})");
  options.settings["adverts"] = "card";
  Start();
  // The notch comes from the file: 1920 - 90 = 1830. "adverts" is in both places, and the option
  // wins.
  EXPECT_EQ(Screen::SafeArea().Height(), 1830);
  EXPECT_EQ(Settings::Get("adverts"), "card");

  Write("settings.json", "{");
  EXPECT_THAT([&] { Start(); }, ThrowsMessage<std::runtime_error>(HasSubstr("settings.json")));
}

}  // namespace
