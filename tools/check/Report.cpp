/*
 * A cell splits its text into pieces once, when it is built, and every expectation works on those
 * pieces. A failed expectation reports to the shared report and lets the chain go on, so one cell
 * can give several findings. Narrowed copies keep the report pointer and the place, so their
 * findings still name the original cell. The cells hold a plain pointer, so the report must
 * outlive them.
 */
#include "tools/check/Report.h"

#include <algorithm>
#include <functional>

#include "data/StaticConfig.h"
#include "engine/core/Math.h"

std::string Finding::ToString() const {
  std::string text = file;
  if (!row.empty()) text += ", row " + row;
  if (!column.empty()) text += ", column " + column;
  return text.empty() ? reason : text + ": " + reason;
}

Cell::Cell(Report& report, Finding place, std::string_view text)
    : mReport(&report), mPlace(std::move(place)), mPieces(Utils::ParseList<std::string>(text)) {}

void Cell::Fail(std::string reason) const { mReport->Add({mPlace.file, mPlace.row, mPlace.column, std::move(reason)}); }

bool Cell::Expect(bool holds, std::string_view reason) const {
  if (!holds) Fail(std::string(reason));
  return holds;
}

// Erases every piece equal to `none`, so "0;3;0" without "0" holds just "3" and the copy can end
// up empty. Positions and size no longer match the original, so compare lengths on the full cell.
Cell Cell::Except(std::string_view none) const {
  Cell rest = *this;
  std::erase(rest.mPieces, none);
  return rest;
}

Cell Cell::With(std::string_view piece) const {
  Cell single = *this;
  single.mPieces = {std::string(piece)};
  return single;
}

const Cell& Cell::AtLeast(int length) const {
  Expect(Size() >= length, fmt::format("has {} entries but needs at least {}", Size(), length));
  return *this;
}

const Cell& Cell::Length(int length) const {
  Expect(Size() == length, fmt::format("has {} entries but needs {}", Size(), length));
  return *this;
}

const Cell& Cell::LengthOf(const Cell& other) const {
  // Cells of one row are told apart by column. Cells of different rows are named by row, which
  // suits constants, since they all share the column "Value".
  const std::string& name = other.mPlace.row == mPlace.row ? other.mPlace.column : other.mPlace.row;
  Expect(Size() == other.Size(), fmt::format("has {} entries but {} has {}", Size(), name, other.Size()));
  return *this;
}

template <class Number>
std::vector<Number> Cell::Numbers() const {
  std::vector<Number> numbers;
  for (const std::string& piece : mPieces) {
    // Lists are read by the tolerant parser, which takes "1e3" or " 5" for 0.
    const std::optional<Number> number = Utils::IsNumeric(piece) ? Utils::TryParse<Number>(piece) : std::nullopt;
    if (Expect(number.has_value(), fmt::format("\"{}\" is not a valid number", piece))) numbers.push_back(*number);
  }
  return numbers;
}

std::vector<int64_t> Cell::Integers() const { return Numbers<int64_t>(); }

std::vector<float> Cell::Decimals() const { return Numbers<float>(); }

// An empty cell passes, so chain `NotEmpty` or a length rule where a value is required.
const Cell& Cell::Positive() const {
  Expect(std::ranges::all_of(Decimals(), [](float value) { return value > 0; }), "must be above 0");
  return *this;
}

const Cell& Cell::Rising() const {
  const std::vector<float> values = Decimals();
  // Looks for a neighbour pair whose left value is equal or greater, so "1;2;2" fails while an
  // empty or single entry passes.
  Expect(std::ranges::adjacent_find(values, std::greater_equal{}) == values.end(), "must rise");
  return *this;
}

const Cell& Cell::OneOf(std::initializer_list<int> allowed) const {
  for (const int64_t value : Integers()) {
    Expect(std::ranges::count(allowed, value) > 0, fmt::format("{} is not one of {}", value, fmt::join(allowed, ", ")));
  }
  return *this;
}

// Positions count from 1 because callers use them as qualities: "0;30;70" returns 2 and 3.
std::vector<int> Cell::Weights() const {
  const std::vector<int64_t> weights = Integers();
  std::vector<int> possible;
  for (int i = 0; i < Count(weights); ++i) {
    Expect(weights[i] >= 0, "a weight is negative");
    if (weights[i] > 0) possible.push_back(i + 1);
  }
  Expect(!possible.empty(), "no weight is above 0");
  return possible;
}

void Report::Add(Finding finding) {
  const bool isKnown = std::ranges::any_of(mFindings, [&](const Finding& known) {
    // Chains such as `Positive().Integers()` parse the same piece twice and would report it twice.
    // Comparing the reasons first avoids building both full texts for most pairs.
    return known.reason == finding.reason && known.ToString() == finding.ToString();
  });
  if (!isKnown) mFindings.push_back(std::move(finding));
}

Cell Report::Constant(const std::string& key) {
  return {*this, {TableFile(StaticConfig::Row::kFile), key, "Value"}, StaticConfig::GetDataById(key)};
}
