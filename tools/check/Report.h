#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

#include "util/Utils.h"

/// One mistake in the content. Row (by its key) and column are empty when it concerns a whole file.
struct Finding {
  std::string file;
  std::string row;
  std::string column;
  std::string reason;

  std::string ToString() const;
};

class Report;

/// One table cell under test, read as a ';' list. Every expectation that fails adds a finding that names the cell.
class Cell {
 public:
  Cell(Report& report, Finding place, std::string_view text);

  const std::vector<std::string>& Pieces() const { return mPieces; }
  int Size() const { return static_cast<int>(mPieces.size()); }

  void Fail(std::string reason) const;
  bool Expect(bool holds, std::string_view reason) const;

  /// The same cell without the pieces that stand for "none".
  Cell Except(std::string_view none) const;
  /// The same cell holding only that piece.
  Cell With(std::string_view piece) const;

  const Cell& NotEmpty() const { return AtLeast(1); }
  const Cell& AtLeast(int length) const;
  const Cell& Length(int length) const;
  const Cell& LengthOf(const Cell& other) const;

  /// The pieces as numbers; one that is none is reported and left out.
  std::vector<int64_t> Integers() const;
  std::vector<float> Decimals() const;
  const Cell& Positive() const;
  const Cell& Rising() const;
  const Cell& OneOf(std::initializer_list<int> allowed) const;

  /// Expects weights that can be drawn from, and returns the positions, from 1, that can come up.
  std::vector<int> Weights() const;

  /// Expects every piece to be a key of the table.
  template <class Table>
  const Cell& Names() const {
    for (const std::string& piece : mPieces) {
      if (!HasKey<Table>(piece)) Fail(fmt::format("{} has no row \"{}\"", Table::Row::kFile, piece));
    }
    return *this;
  }

 private:
  template <class Table>
  static bool HasKey(const std::string& key) {
    if constexpr (requires { Table::Contains(key); }) {
      return Table::Contains(key);
    } else {
      const std::optional<int> number = Utils::TryParse<int>(key);
      return number && Table::Contains(*number);
    }
  }

  template <class Number>
  std::vector<Number> Numbers() const;

  Report* mReport;
  Finding mPlace;
  std::vector<std::string> mPieces;
};

/// Collects the findings of a check.
class Report {
 public:
  /// A finding that is already there is not added again.
  void Add(Finding finding);
  const std::vector<Finding>& Findings() const { return mFindings; }

  /// For a rule about a table as a whole.
  template <class Table>
  void Expect(bool holds, std::string_view reason) {
    if (!holds) Add({.file = TableFile(Table::Row::kFile), .reason = std::string(reason)});
  }

  template <class Row, class Value>
  Cell CellOf(const Row& row, const char* column, const Value& value) {
    return {*this, {TableFile(Row::kFile), fmt::to_string(row.GetKey()), column}, fmt::to_string(value)};
  }

  /// The value of a game constant; empty when it is missing.
  Cell Constant(const std::string& key);

  static std::string TableFile(std::string_view name) { return fmt::format("CSV/{}.csv", name); }

 private:
  std::vector<Finding> mFindings;
};

/// A column of a row as a `Cell` of the `report` in scope.
#define CELL(row, column) report.CellOf(row, #column, (row).column)
