#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Declares an `enum class` whose names layouts, data assets and the save can use. At namespace scope only; values are
/// whole-number literals.
///
///     DESCRIBED_ENUM(GoodsType, Props = 1, Equip, Role, Treasure);
#define DESCRIBED_ENUM(Name, ...)                                 \
  enum class Name : int;                                          \
  constexpr const char* EnumSource(Name) { return #__VA_ARGS__; } \
  enum class Name : int { __VA_ARGS__ }

struct Enumerator {
  std::string name;
  int value = 0;
};

template <class E>
concept DescribedEnum = requires(E value) {
  EnumSource(value);
};

std::vector<Enumerator> ParseEnumerators(std::string_view source);

/// All members, in the order of declaration.
template <DescribedEnum E>
const std::vector<Enumerator>& EnumeratorsOf() {
  static const std::vector<Enumerator> all = ParseEnumerators(EnumSource(E{}));
  return all;
}

/// The member's name, or its number when it has none.
template <DescribedEnum E>
std::string EnumName(E value) {
  for (const Enumerator& member : EnumeratorsOf<E>()) {
    if (member.value == static_cast<int>(value)) return member.name;
  }
  return std::to_string(static_cast<int>(value));
}

template <DescribedEnum E>
std::optional<E> EnumFromName(std::string_view name) {
  for (const Enumerator& member : EnumeratorsOf<E>()) {
    if (member.name == name) return static_cast<E>(member.value);
  }
  return std::nullopt;
}
