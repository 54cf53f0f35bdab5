#pragma once

#include <vector>

#include "engine/core/Enum.h"

/// An attribute kind K (below `Max`) or one of its five parts, K x 100 + 1 to K x 100 + 5.
enum class AttributeType : int {
#define ATTRIBUTE_KIND(name, code)                                                                           \
  name = code, name##Base = code##01, name##Add = code##02, name##Pct = code##03, name##FinalAdd = code##04, \
  name##FinalPct = code##05,
#include "data/AttributeKinds.inc"
#undef ATTRIBUTE_KIND
  Max = 10000,
  LeiQiuNumNumAdd = LeiQiuNumAdd,
  WindSystemConfusionNumNumAdd = WindSystemConfusionNumAdd,
};

/// Makes `AttributeType` a described enumeration.
const char* EnumSource(AttributeType);

/// The last digit of a part code.
DESCRIBED_ENUM(AttributePart, Base = 1, Add = 2, Pct = 3, FinalAdd = 4, FinalPct = 5);

/// All kinds, in ascending order.
inline constexpr AttributeType kAttributeKinds[] = {
#define ATTRIBUTE_KIND(name, code) AttributeType::name,
#include "data/AttributeKinds.inc"
#undef ATTRIBUTE_KIND
};

inline constexpr AttributePart kAttributeParts[] = {AttributePart::Base, AttributePart::Add, AttributePart::Pct,
                                                    AttributePart::FinalAdd, AttributePart::FinalPct};

constexpr bool IsPartCode(AttributeType code) { return code >= AttributeType::Max; }

/// The kind that a code belongs to.
constexpr AttributeType KindOf(AttributeType code) {
  return IsPartCode(code) ? static_cast<AttributeType>(static_cast<int>(code) / 100) : code;
}

constexpr AttributeType PartOf(AttributeType kind, AttributePart part) {
  return static_cast<AttributeType>(static_cast<int>(kind) * 100 + static_cast<int>(part));
}

/// Every member in ascending order: the kinds, `Max`, the parts.
const std::vector<AttributeType>& AllAttributeTypes();

/// Whether a number from a table is a member.
bool IsAttributeType(int code);
