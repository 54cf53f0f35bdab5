/*
 * Expands the kinds list into the enumeration's text and into a sorted list of codes, which
 * `IsAttributeType` searches.
 */
#include "data/AttributeType.h"

#include <algorithm>

// Adjacent literals join into one text: code 5082 yields its own entry, then 508201 to 508205.
const char* EnumSource(AttributeType) {
  // clang-format off
  return
#define ATTRIBUTE_KIND(name, code)                                                           \
  #name "=" #code "," #name "Base=" #code "01," #name "Add=" #code "02," #name "Pct=" #code "03," \
  #name "FinalAdd=" #code "04," #name "FinalPct=" #code "05,"
#include "data/AttributeKinds.inc"
#undef ATTRIBUTE_KIND
      "Max=10000,LeiQiuNumNumAdd=508202,WindSystemConfusionNumNumAdd=521202";
  // clang-format on
}

// Built once, on first use. The binary search needs ascending order, so new kinds must be listed
// in ascending order too.
const std::vector<AttributeType>& AllAttributeTypes() {
  static const std::vector<AttributeType> all = [] {
    std::vector<AttributeType> members(std::begin(kAttributeKinds), std::end(kAttributeKinds));
    members.push_back(AttributeType::Max);
    for (const AttributeType kind : kAttributeKinds) {
      for (const AttributePart part : kAttributeParts) members.push_back(PartOf(kind, part));
    }
    return members;
  }();
  return all;
}

bool IsAttributeType(int code) { return std::ranges::binary_search(AllAttributeTypes(), static_cast<AttributeType>(code)); }
