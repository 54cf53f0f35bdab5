/*
 * Reads and changes a fighter's attribute table by code. FindKind finds the entry of a kind,
 * FindPart goes on to one of its five numbers, and the public methods read or write through the
 * pointer they get. Init, or a loaded snapshot, must fill the list first. The order Init gives the
 * list is the one kUsualPlace expects; another order still works, but costs a search.
 */
#include "model/state/AttributeComponent.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

constexpr int kKindCodes = static_cast<int>(AttributeType::Max);

/// Where Init puts each kind. Battle code reads attributes many times a frame, so it does not search.
constexpr auto kUsualPlace = [] {
  // Turns the list of kinds around, from code to index: if the first two kinds had the codes 5 and
  // 8, places[5] would be 0 and places[8] 1. A code without a kind also holds 0, which is why
  // FindKind compares mType.
  std::array<uint16_t, kKindCodes> places{};
  for (uint16_t place = 0; place < std::size(kAttributeKinds); ++place) {
    places[static_cast<int>(kAttributeKinds[place])] = place;
  }
  return places;
}();

/// The entry of a kind, or null. A table from an older snapshot may have it in another place.
template <class List>
auto FindKind(List& list, AttributeType kind) -> decltype(list.data()) {
  const int code = static_cast<int>(kind);
  // Must precede the lookup, as the code is used as an index.
  if (code < 0 || code >= kKindCodes) return nullptr;
  const size_t place = kUsualPlace[code];
  if (place < list.size() && list[place].mType == code) return &list[place];
  const auto found = std::ranges::find(list, code, &AttributeData::mType);
  return found == list.end() ? nullptr : &*found;
}

/// The part that a code addresses, or null; a kind code addresses its base.
template <class List>
auto FindPart(List& list, AttributeType code) -> decltype(&list.data()->mBaseValue) {
  // The pointer leads into the vector, so use it at once and do not keep it across Init.
  auto* entry = FindKind(list, KindOf(code));
  if (!entry) return nullptr;
  // The last decimal digit of a part code selects the part: a code ending in 3 gives the
  // AttributePart whose value is 3. A digit that matches no part falls through to null.
  switch (IsPartCode(code) ? static_cast<AttributePart>(static_cast<int>(code) % 10) : AttributePart::Base) {
    case AttributePart::Base: return &entry->mBaseValue;
    case AttributePart::Add: return &entry->mFixedValue;
    case AttributePart::Pct: return &entry->mPercentValue;
    case AttributePart::FinalAdd: return &entry->mFinalFixedValue;
    case AttributePart::FinalPct: return &entry->mFinalPercentValue;
  }
  return nullptr;
}

}  // namespace

void AttributeComponent::Init() {
  mAttributeList.clear();
  mAttributeList.reserve(std::size(kAttributeKinds));
  // The other members keep their defaults, so a fresh kind reads ((10 + 0) * 1 + 0) * 1 = 10, not
  // 0.
  for (const AttributeType kind : kAttributeKinds) mAttributeList.push_back({.mType = static_cast<int>(kind)});
}

float AttributeComponent::GetAbilityByType(AttributeType code) const {
  if (IsPartCode(code)) {
    const float* part = FindPart(mAttributeList, code);
    return part ? *part : 0;
  }
  // With base 100, fixed 20, percent 1.5, final fixed 10 and final percent 2, this gives (120 *
  // 1.5 + 10) * 2 = 380.
  const AttributeData* entry = FindKind(mAttributeList, code);
  return entry ? entry->Value() : 0;
}

void AttributeComponent::SetAbilityByType(AttributeType code, float num) {
  // With a kind code, reading back may give another number: setting 50 where the fixed part is 20
  // and the rest is neutral reads 70.
  if (float* part = FindPart(mAttributeList, code)) *part = num;
}

void AttributeComponent::ChangeAbilityByType(AttributeType code, float num) {
  if (float* part = FindPart(mAttributeList, code)) *part += num;
}

void AttributeComponent::SetBaseAbilityByType(AttributeType kind, float value) {
  // Goes to FindKind directly, without the KindOf step that FindPart takes; the other setters by
  // part do the same.
  if (AttributeData* entry = FindKind(mAttributeList, kind)) entry->mBaseValue = value;
}

void AttributeComponent::SetFixedAbilityByType(AttributeType kind, float value) {
  if (AttributeData* entry = FindKind(mAttributeList, kind)) entry->mFixedValue = value;
}

void AttributeComponent::SetPercentAbilityByType(AttributeType kind, float value) {
  if (AttributeData* entry = FindKind(mAttributeList, kind)) entry->mPercentValue = value;
}

void AttributeComponent::ChangeBaseAbilityByType(AttributeType kind, float value) {
  if (AttributeData* entry = FindKind(mAttributeList, kind)) entry->mBaseValue += value;
}

void AttributeComponent::ChangeFixedAbilityByType(AttributeType kind, float value) {
  if (AttributeData* entry = FindKind(mAttributeList, kind)) entry->mFixedValue += value;
}

void AttributeComponent::ChangePercentAbilityByType(AttributeType kind, float value) {
  // The part is a factor with 1 as neutral, so adding 0.2 to a fresh entry gives 1.2, which is 20
  // percent more.
  if (AttributeData* entry = FindKind(mAttributeList, kind)) entry->mPercentValue += value;
}
