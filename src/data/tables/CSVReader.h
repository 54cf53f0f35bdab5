#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

/// A fault that stops a table from loading.
class TableError : public std::runtime_error {
 public:
  /// `row` counts the non-empty lines of the file from 1, so the first data row is 4.
  TableError(int row, std::string_view column, std::string_view reason);
  TableError(std::string_view file, const TableError& cause);
};

class CSVReader;

/// One data row of a table text. Reading a missing column or a malformed number throws `TableError`.
class CSVRow {
 public:
  CSVRow(const CSVReader& reader, int line, std::vector<std::string_view> cells);

  int Line() const { return mLine; }

  void Read(std::string_view column, std::string& value) const;
  void Read(std::string_view column, int& value) const;
  void Read(std::string_view column, int64_t& value) const;
  void Read(std::string_view column, float& value) const;
  void Read(std::string_view column, bool& value) const;

 private:
  std::string_view Cell(std::string_view column) const;
  template <class Number>
  Number ReadNumber(std::string_view column) const;

  const CSVReader* mReader;
  int mLine;
  std::vector<std::string_view> mCells;
};

/// Cuts a table text into rows: line 1 holds labels, line 2 the column names, line 3 their types. There is no quoting
/// and nothing is trimmed.
class CSVReader {
 public:
  CSVReader() = default;
  CSVReader(const CSVReader&) = delete;
  CSVReader& operator=(const CSVReader&) = delete;

  /// False for an empty text. Throws `TableError` for a text of one line or a repeated column name.
  bool LoadCSVFile(std::string text);

  int GetRowCount() const { return static_cast<int>(mDataArr.size()); }
  const CSVRow& GetRow(int index) const { return mDataArr.at(index); }

  /// The lines that were left out because they have too few or too many cells.
  const std::vector<int>& DroppedLines() const { return mDroppedLines; }

 private:
  friend class CSVRow;

  void ParseColumnName(std::string_view line);
  void ParseRowData(std::string_view line, int lineNumber);

  std::string mText;
  std::vector<CSVRow> mDataArr;
  size_t mCloumn = 0;
  std::unordered_map<std::string_view, size_t> mColumnIndex;
  std::string_view mRepeatedName;
  std::vector<int> mDroppedLines;
};
