#pragma once

#include <initializer_list>

#include "engine/core/Enum.h"
#include "tools/check/Report.h"

// The rules that several topics share.

/// Three parallel lists that name existing goods in positive amounts.
void ExpectGoods(const Cell& types, const Cell& ids, const Cell& counts);

/// Two parallel lists of props and positive amounts.
void ExpectProps(const Cell& ids, const Cell& counts);

/// Props that are credited as they stand, where one that should turn into something else would be worthless.
void ExpectPlainProps(const Cell& ids);

void ExpectAttributeCodes(const Cell& codes);

/// Codes that count towards a hero's totals, which are made of parts only.
void ExpectPartCodes(const Cell& codes);

/// A list of attribute codes ("0" for none) and its list of values.
void ExpectAttributeChanges(const Cell& codes, const Cell& values);

/// Every quality that the weights can give has a random piece for every slot and weapon type.
void ExpectEquipmentFor(const Cell& qualityWeights);
void ExpectEquipmentOf(const Cell& cause, int quality);

void ExpectHeroOf(const Cell& cause, int quality);

template <DescribedEnum E>
void ExpectMembers(const Cell& cell) {
  for (const int64_t value : cell.Integers()) {
    cell.Expect(std::ranges::count(EnumeratorsOf<E>(), value, &Enumerator::value) > 0,
                fmt::format("{} is not a known value", value));
  }
}

/// Rows that the code names by id.
template <class Table>
void ExpectRows(Report& report, std::initializer_list<const char*> keys) {
  for (const char* key : keys) report.Expect<Table>(Table::Contains(key), fmt::format("the game needs a row \"{}\"", key));
}

/// Keys that count up by one in file order.
template <class Table>
void ExpectNumberedFrom(Report& report, int first) {
  int expected = first;
  for (const auto& row : Table::GetAllDatas()) {
    report.CellOf(row, Table::Row::kKeyColumn, row.GetKey())
        .Expect(row.GetKey() == expected, fmt::format("should be {}: the rows count up by one", expected));
    expected = row.GetKey() + 1;
  }
}

/// A column whose values rise from row to row.
template <class Table, class Value>
void ExpectRising(Report& report, const char* name, Value Table::Row::*column) {
  const auto& rows = Table::GetAllDatas();
  for (size_t i = 1; i < rows.size(); ++i) {
    report.CellOf(rows[i], name, rows[i].*column).Expect(rows[i].*column > rows[i - 1].*column, "must be above the row before");
  }
}
