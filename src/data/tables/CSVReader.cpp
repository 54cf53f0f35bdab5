/*
 * Cuts a table text into rows and converts cells when they are read. Loading stores the text,
 * indexes the column names and then splits each data line. Names and cells are views into the
 * reader's stored text, so rows must not be used after the reader is gone or has loaded again. A
 * row finds its cells through the reader's column index.
 */
#include "data/tables/CSVReader.h"

#include <fmt/format.h>
#include <strings.h>

#include "engine/core/Parse.h"
#include "util/Utils.h"

namespace {

// Both numbers count from 1 and apply after empty lines have been removed.
constexpr int kColumnNameLine = 2;
constexpr int kFirstDataLine = 4;

}  // namespace

TableError::TableError(int row, std::string_view column, std::string_view reason)
    : std::runtime_error(column.empty() ? fmt::format("row {}: {}", row, reason)
                                        : fmt::format("row {}, column {}: {}", row, column, reason)) {}

// Puts the file in front of the row message, as in "CSV/Chapter.csv, row 4, column Id: ...".
TableError::TableError(std::string_view file, const TableError& cause)
    : std::runtime_error(fmt::format("CSV/{}.csv, {}", file, cause.what())) {}

CSVRow::CSVRow(const CSVReader& reader, int line, std::vector<std::string_view> cells)
    : mReader(&reader), mLine(line), mCells(std::move(cells)) {}

std::string_view CSVRow::Cell(std::string_view column) const {
  const auto found = mReader->mColumnIndex.find(column);
  if (found == mReader->mColumnIndex.end()) throw TableError(kColumnNameLine, column, "the column is missing");
  // The index is in range because only rows with as many cells as there are column names are kept.
  return mCells[found->second];
}

template <class Number>
Number CSVRow::ReadNumber(std::string_view column) const {
  const std::string_view cell = Cell(column);
  // An empty cell means 0, so only text that is present can be malformed.
  if (cell.empty()) return 0;
  const std::optional<Number> number = Utils::TryParse<Number>(cell);
  if (!number) throw TableError(mLine, column, fmt::format("\"{}\" is not a valid number", cell));
  return *number;
}

void CSVRow::Read(std::string_view column, std::string& value) const { value = Cell(column); }

void CSVRow::Read(std::string_view column, int& value) const { value = ReadNumber<int>(column); }

void CSVRow::Read(std::string_view column, int64_t& value) const { value = ReadNumber<int64_t>(column); }

void CSVRow::Read(std::string_view column, float& value) const { value = ReadNumber<float>(column); }

void CSVRow::Read(std::string_view column, bool& value) const {
  // Anything but "true" in any letter case reads as false, including "1" and an empty cell. The
  // copy supplies the terminating null that a view lacks.
  value = strcasecmp(std::string(Cell(column)).c_str(), "true") == 0;
}

bool CSVReader::LoadCSVFile(std::string text) {
  mDataArr.clear();
  mDroppedLines.clear();
  mText = std::move(text);
  if (mText.empty()) return false;

  // A Windows line end becomes two breaks, and the empty line between them is erased below.
  std::ranges::replace(mText, '\r', '\n');
  std::vector<std::string_view> lines = Utils::Split(mText, '\n');
  std::erase(lines, std::string_view());
  // Two or three lines are enough to load; the table then simply has no rows.
  if (Count(lines) < kColumnNameLine) throw TableError(kColumnNameLine, {}, "the line of column names is missing");

  ParseColumnName(lines[kColumnNameLine - 1]);
  for (int line = kFirstDataLine; line <= Count(lines); ++line) ParseRowData(lines[line - 1], line);
  return true;
}

void CSVReader::ParseColumnName(std::string_view line) {
  const std::vector<std::string_view> names = Utils::Split(line, ',');
  mCloumn = names.size();
  mColumnIndex.clear();
  mRepeatedName = {};
  for (size_t i = 0; i < names.size(); ++i) {
    // `emplace` keeps the first position of a repeated name. Unnamed columns are not indexed but
    // still count towards the width.
    if (!names[i].empty() && !mColumnIndex.emplace(names[i], i).second) mRepeatedName = names[i];
  }
}

void CSVReader::ParseRowData(std::string_view line, int lineNumber) {
  std::vector<std::string_view> cells = Utils::Split(line, ',');
  // Without quoting, a comma inside a cell adds a cell, and the whole row is dropped.
  if (cells.size() != mCloumn) {
    fmt::print("load csv file error\n");
    mDroppedLines.push_back(lineNumber);
    return;
  }
  if (!mRepeatedName.empty()) throw TableError(kColumnNameLine, mRepeatedName, "the column is repeated");
  mDataArr.emplace_back(*this, lineNumber, std::move(cells));
}
