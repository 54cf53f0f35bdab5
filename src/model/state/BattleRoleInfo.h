#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/AttributeType.h"
#include "engine/core/OrderedMap.h"

/// Totals by attribute part.
using AttributeMap = OrderedMap<AttributeType, float>;

/// What the hero on duty brings into a battle. It is built at each entry and never stored.
struct BattleRoleInfo {
  std::string roleID;
  int roleLevel = 0;
  std::vector<std::string> skillIDs;
  AttributeMap attributes;
  std::vector<std::string> treasureIds;
};

using BattleRoleInfoPtr = std::shared_ptr<BattleRoleInfo>;

/// One line of an attribute listing.
struct AttributeInfo {
  int ID = 0;
  float value = 0;
  int parseTag = 0;
  std::string des;
};
