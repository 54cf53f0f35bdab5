#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/AttributeType.h"

/// One entry of a pair of attribute cells.
struct AttributeChange {
  AttributeType type;
  float value;
};

/// Pairs a cell of codes with its cell of values. An empty or "0" code cell means no change; a code without a value
/// is logged and left out.
std::vector<AttributeChange> ParseAttributeChanges(std::string_view codes, std::string_view values);

/// The three cells that describe one level of a talent or a treasure.
struct LevelCells {
  static constexpr int kLevelCount = 5;

  const std::string& attributeType;
  const std::string& attributeUp;
  const std::string& description;

  std::vector<AttributeChange> Changes() const { return ParseAttributeChanges(attributeType, attributeUp); }

  template <class Row>
  static LevelCells Of(const Row& row, int level) {
    if (level <= 1) return {row.AttributeTypeLv1, row.AttributeUpLv1, row.Lv1Des};
    if (level == 2) return {row.AttributeTypeLv2, row.AttributeUpLv2, row.Lv2Des};
    if (level == 3) return {row.AttributeTypeLv3, row.AttributeUpLv3, row.Lv3Des};
    if (level == 4) return {row.AttributeTypeLv4, row.AttributeUpLv4, row.Lv4Des};
    return {row.AttributeTypeLv5, row.AttributeUpLv5, row.Lv5Des};
  }
};
