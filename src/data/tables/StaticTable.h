#pragma once

#include <algorithm>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "data/tables/CSVReader.h"
#include "engine/core/Singleton.h"

/// Base of every table row. Its columns, declared with COLUMN, fill themselves while the row is constructed.
class TableRow {
 public:
  TableRow() = default;
  explicit TableRow(const CSVRow& cells) : mCells(&cells) {}

  /// A stored row must not point into the reader, which is dropped after the load.
  TableRow(const TableRow&) noexcept {}
  TableRow& operator=(const TableRow&) noexcept { return *this; }

 protected:
  template <class T>
  T ReadColumn(std::string_view name) const {
    T value{};
    if (mCells) mCells->Read(name, value);
    return value;
  }

 private:
  const CSVRow* mCells = nullptr;
};

/// Declares the member that holds the column of the same name.
#define COLUMN(type, name) type name = ReadColumn<type>(#name)

/// Declares which column keys a row and which file holds the table.
#define TABLE_KEY(file, column)                      \
  static constexpr const char* kFile = file;         \
  static constexpr const char* kKeyColumn = #column; \
  const auto& GetKey() const { return column; }

/// The text of the resource "CSV/<name>.csv"; empty when there is none.
std::string ReadTableText(std::string_view name);

void LogEmptyTable(std::string_view name);

/// What all tables share: rows in file order, found by key. Rows never move once their table is loaded.
template <class RowType, class Key>
class StaticTable {
 public:
  using Row = RowType;

  /// Loads the table's own file. A missing file is an empty table; any other fault throws `TableError`.
  static bool Init() {
    Load(ReadTableText(Row::kFile));
    return true;
  }

  /// Replaces the rows by those of a table text. After a `TableError` the table is empty.
  static void Load(std::string text) {
    DeInit();
    try {
      CSVReader reader;
      reader.LoadCSVFile(std::move(text));
      Stored() = Build(reader);
    } catch (const TableError& error) {
      throw TableError(Row::kFile, error);
    }
  }

  static void DeInit() { Stored() = {}; }
  static int GetCount() { return static_cast<int>(GetAllDatas().size()); }
  static const std::vector<Row>& GetAllDatas() { return Stored().rows; }
  static bool Contains(const Key& key) { return Find(key) != nullptr; }

  /// The row with that key, or null. Never logs.
  static const Row* Find(const Key& key) {
    const Contents& contents = Stored();
    const auto found = contents.positions.find(key);
    return found == contents.positions.end() ? nullptr : &contents.rows[found->second];
  }

  /// The rows that pass a test, in file order.
  template <class Predicate>
  static std::vector<const Row*> Where(Predicate passes) {
    std::vector<const Row*> rows;
    for (const Row& row : GetAllDatas()) {
      if (passes(row)) rows.push_back(&row);
    }
    return rows;
  }

  /// The first row that passes a test, or null.
  template <class Predicate>
  static const Row* FirstWhere(Predicate passes) {
    const auto found = std::ranges::find_if(GetAllDatas(), passes);
    return found == GetAllDatas().end() ? nullptr : &*found;
  }

 protected:
  /// The first and the last row in file order. An empty table is a content fault: it is logged and gives null.
  static const Row* First() { return HasRows() ? &GetAllDatas().front() : nullptr; }
  static const Row* Last() { return HasRows() ? &GetAllDatas().back() : nullptr; }

  /// One column of some rows.
  template <class Value>
  static std::vector<Value> Column(const std::vector<const Row*>& rows, Value Row::*column) {
    std::vector<Value> values;
    for (const Row* row : rows) values.push_back(row->*column);
    return values;
  }

  static std::vector<const Row*> AllRows() {
    return Where([](const Row&) { return true; });
  }

 private:
  struct Contents {
    std::vector<Row> rows;
    std::unordered_map<Key, size_t> positions;
  };

  /// A text column whose value, read as a number, keys the row.
  static constexpr bool kKeysByTheNumberOfAText =
      std::is_same_v<std::remove_cvref_t<decltype(std::declval<const Row&>().GetKey())>, std::string> &&
      !std::is_same_v<Key, std::string>;

  static Contents& Stored() {
    static Singleton<Contents> contents;
    return *contents;
  }

  static bool HasRows() {
    if (GetCount() == 0) LogEmptyTable(Row::kFile);
    return GetCount() > 0;
  }

  static Contents Build(const CSVReader& reader) {
    Contents contents;
    contents.rows.reserve(reader.GetRowCount());
    for (int i = 0; i < reader.GetRowCount(); ++i) {
      const CSVRow& cells = reader.GetRow(i);
      Key key{};
      cells.Read(Row::kKeyColumn, key);
      if constexpr (kKeysByTheNumberOfAText) {
        // An empty number cell reads 0, but a text that stands for a number must hold one.
        std::string text;
        cells.Read(Row::kKeyColumn, text);
        if (text.empty()) throw TableError(cells.Line(), Row::kKeyColumn, "the key is empty");
      }
      if (!contents.positions.emplace(std::move(key), i).second) {
        throw TableError(cells.Line(), Row::kKeyColumn, "the key is already used by an earlier row");
      }
      Row row{TableRow(cells)};
      contents.rows.push_back(std::move(row));
    }
    return contents;
  }
};
