#include "engine/platform/Store.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <charconv>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/platform/DataFile.h"

namespace fs = std::filesystem;

namespace Store {
namespace {

using Values = std::map<std::string, std::string>;

/// The one table, as the game has always made it. SQLite keeps this text, so it also tells a file of ours.
constexpr const char* kTable = "CREATE TABLE settings(key TEXT PRIMARY KEY, value TEXT NOT NULL)";
constexpr const char* kTableIndex = "sqlite_autoindex_settings_1";

/// What SQLite and the system said when a statement failed.
struct StoreError : std::runtime_error {
  StoreError(const std::string& message, int code, int systemError)
      : std::runtime_error(message), code(code), systemError(systemError) {}
  int code;
  int systemError;
};

/// The file is no database, or not ours, as opposed to one that merely cannot be reached now.
struct DamageError : StoreError {
  using StoreError::StoreError;
};

Fault FaultOf(const StoreError& error) {
  const int code = error.code & 0xff;
  if (code == SQLITE_IOERR || code == SQLITE_CANTOPEN || code == SQLITE_FULL) {
    switch (error.systemError) {
      case ENOSPC:
      case EFBIG:
      case EDQUOT: return Fault::kFull;
      case EROFS:
      case EACCES:
      case EPERM: return Fault::kReadOnly;
      default: break;
    }
  }
  switch (code) {
    case SQLITE_FULL: return Fault::kFull;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_CANTOPEN: return Fault::kReadOnly;
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return Fault::kInUse;
    case SQLITE_IOERR: return Fault::kDevice;
    default: return Fault::kDamaged;
  }
}

/// Keeps other copies of the game out of a folder. The system releases it even after a crash.
class FolderLock {
 public:
  explicit FolderLock(const fs::path& folder) : mDescriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (mDescriptor < 0) throw std::runtime_error(fmt::format("cannot use {}: {}", folder.string(), strerror(errno)));
    if (flock(mDescriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
      close(mDescriptor);
      throw std::runtime_error("another copy of the game is already using " + folder.string());
    }
  }
  FolderLock(const FolderLock&) = delete;
  ~FolderLock() { close(mDescriptor); }

 private:
  int mDescriptor;
};

class Database {
 public:
  explicit Database(const fs::path& file) : mFile(file) {
    sqlite3* connection = nullptr;
    const int result = sqlite3_open(file.c_str(), &connection);
    mConnection.reset(connection);
    Check(result);
  }

  /// Whether the file holds the game's table and nothing else. Only then does every write that SQLite refuses fail for a
  /// cause outside the file: another column, a constraint, a trigger or an index could refuse saves at will.
  bool HasOurShape() {
    CheckSound();
    const Rows schema = Run("SELECT type, name, ifnull(sql, '') FROM sqlite_master ORDER BY type DESC");
    const Rows ours = {{"table", "settings", kTable}, {"index", kTableIndex, ""}};
    return schema.empty() || schema == ours;
  }

  /// Makes the table in a new file. Nothing is written to another before `HasOurShape` has found it sound and ours.
  Values ReadAll() {
    Run("CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value TEXT NOT NULL)");
    Values values;
    for (auto& row : Run("SELECT key, value FROM settings")) values[row[0]] = std::move(row[1]);
    return values;
  }

  /// The keys and values of a table of another shape, each read as a text. A key that is null cannot be told.
  Values Salvage() {
    Values values;
    for (auto& row : Run("SELECT CAST(key AS TEXT), CAST(value AS TEXT) FROM settings WHERE key IS NOT NULL")) {
      values[row[0]] = std::move(row[1]);
    }
    return values;
  }

  /// Writes the keys that have a value and deletes the others.
  void Commit(const std::set<std::string>& keys, const Values& values) {
    Run("BEGIN IMMEDIATE");
    try {
      for (const std::string& key : keys) {
        Run("DELETE FROM settings WHERE key = ?", {key});
        if (values.contains(key)) Run("INSERT INTO settings(key, value) VALUES(?, ?)", {key, values.at(key)});
      }
      Run("COMMIT");
    } catch (...) {
      sqlite3_exec(mConnection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
      throw;
    }
  }

 private:
  using Rows = std::vector<std::vector<std::string>>;

  void CheckSound() {
    const Rows verdict = Run("PRAGMA quick_check(1)");
    if (verdict.at(0).at(0) != "ok") throw DamageError(verdict[0][0], SQLITE_CORRUPT, 0);
  }

  Rows Run(const char* sql, std::initializer_list<std::string_view> arguments = {}) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(mConnection.get(), sql, -1, &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(statement, sqlite3_finalize);
    int position = 0;
    for (const std::string_view argument : arguments) {
      Check(sqlite3_bind_text64(statement, ++position, argument.data(), argument.size(), SQLITE_STATIC, SQLITE_UTF8));
    }
    Rows rows;
    while (Check(sqlite3_step(statement)) == SQLITE_ROW) {
      auto& row = rows.emplace_back();
      for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        const auto* text = static_cast<const char*>(sqlite3_column_blob(statement, column));
        row.emplace_back(text, text + sqlite3_column_bytes(statement, column));
      }
    }
    return rows;
  }

  int Check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
    sqlite3* connection = mConnection.get();
    const int systemError = sqlite3_system_errno(connection);
    std::string message = fmt::format("{}: {}", mFile.string(), sqlite3_errmsg(connection));
    if (result == SQLITE_CANTOPEN) message += WhyNotWritable();
    const int code = sqlite3_extended_errcode(connection);
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR) {
      throw DamageError(message, code, systemError);
    }
    throw StoreError(message, code, systemError);
  }

  /// SQLite says only that the file could not be opened, and its own retry hides the reason: asks the system again.
  std::string WhyNotWritable() const {
    const int descriptor = open(mFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor < 0) return fmt::format(" ({})", strerror(errno));
    close(descriptor);
    return {};
  }

  fs::path mFile;
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> mConnection{nullptr, sqlite3_close};
};

struct State {
  std::optional<FolderLock> lock;
  std::optional<Database> database;
  Values values;
  std::set<std::string> changedKeys;
  std::optional<fs::path> damagedFileKept;
  Fault lastFault = Fault::kDamaged;
};

Singleton<State> state;

fs::path SetAside(const fs::path& file) {
  for (int number = 1;; ++number) {
    const fs::path aside = fmt::format("{}.damaged-{}", file.string(), number);
    if (fs::exists(aside)) continue;
    fs::rename(file, aside);
    return aside;
  }
}

/// Removes what an earlier rebuild may have left; what cannot be removed is named.
void RemoveLeftOver(const fs::path& file) {
  std::error_code error;
  fs::remove(file, error);
  if (!error) return;
  const bool isFolder = fs::is_directory(fs::symlink_status(file));
  throw std::runtime_error(fmt::format("{}: {}, and is in the way of rebuilding the store", file.string(),
                                       isFolder ? "is a folder that is not empty" : error.message()));
}

/// Carries the keys and values of a store of another shape into a file of ours, which then takes its place. The old file
/// is kept beside it, and stays in place until the new one is whole.
fs::path Rebuild(const fs::path& file, const Values& values) {
  const fs::path rebuilt = file.string() + ".rebuilt";
  RemoveLeftOver(rebuilt);
  RemoveLeftOver(rebuilt.string() + "-journal");
  {
    Database database(rebuilt);
    database.ReadAll();
    std::set<std::string> keys;
    for (const auto& [key, value] : values) keys.insert(key);
    database.Commit(keys, values);
  }
  for (int number = 1;; ++number) {
    const fs::path aside = fmt::format("{}.damaged-{}", file.string(), number);
    if (fs::exists(aside)) continue;
    fs::copy_file(file, aside);
    fs::rename(rebuilt, file);
    return aside;
  }
}

template <class Number>
Number GetNumber(const std::string& key, Number fallback) {
  const std::string text = GetString(key);
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  return error == std::errc() && end == text.data() + text.size() ? number : fallback;
}

}  // namespace

void Open(const fs::path& folder) {
  state.Reset();
  if (folder.empty()) throw std::runtime_error("cannot use the data folder \"\": the path is empty");
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) throw std::runtime_error(fmt::format("cannot use {}: {}", folder.string(), error.message()));
  state->lock.emplace(folder);

  const fs::path file = folder / kStoreFile;
  RequireFileOrNothing(file);
  // The store rolls its journal back into itself when it opens, and would wait on a pipe there for ever.
  RequireFileOrNothing(folder / "store.db-journal");
  try {
    std::optional<Values> salvaged;
    {
      Database database(file);
      if (!database.HasOurShape()) salvaged = database.Salvage();
    }
    if (salvaged) {
      const fs::path aside = Rebuild(file, *salvaged);
      Log::Warning("the store was of another shape; its {} keys were carried into a new one, and it was kept as {}",
                   salvaged->size(), aside.string());
    }
    state->values = state->database.emplace(file).ReadAll();
  } catch (const DamageError& damage) {
    state->database.reset();
    state->damagedFileKept = SetAside(file);
    Log::Error("the store is damaged ({}); it was kept as {}", damage.what(), state->damagedFileKept->string());
    state->values = state->database.emplace(file).ReadAll();
  }
}

const std::optional<fs::path>& DamagedFileKept() { return state->damagedFileKept; }

bool HasKey(const std::string& key) { return state->values.contains(key); }

std::string GetString(const std::string& key, const std::string& fallback) {
  return HasKey(key) ? state->values.at(key) : fallback;
}

int GetInt(const std::string& key, int fallback) { return GetNumber(key, fallback); }
float GetFloat(const std::string& key, float fallback) { return GetNumber(key, fallback); }

void SetString(const std::string& key, std::string value) {
  state->values[key] = std::move(value);
  state->changedKeys.insert(key);
}

void SetInt(const std::string& key, int value) { SetString(key, fmt::to_string(value)); }
void SetFloat(const std::string& key, float value) { SetString(key, fmt::to_string(value)); }

void DeleteKey(const std::string& key) {
  if (state->values.erase(key) > 0) state->changedKeys.insert(key);
}

void DeleteAll() {
  for (const auto& [key, value] : state->values) state->changedKeys.insert(key);
  state->values.clear();
}

bool Flush() {
  if (!state->database || state->changedKeys.empty()) return true;
  try {
    state->database->Commit(state->changedKeys, state->values);
    state->changedKeys.clear();
    return true;
  } catch (const StoreError& error) {
    Log::Error("the store could not be saved: {}", error.what());
    state->lastFault = FaultOf(error);
    return false;
  } catch (const std::exception& error) {
    Log::Error("the store could not be saved: {}", error.what());
    state->lastFault = Fault::kDamaged;
    return false;
  }
}

Fault LastFault() { return state->lastFault; }

}  // namespace Store
