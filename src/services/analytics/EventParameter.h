#pragma once

#include <concepts>
#include <string>
#include <vector>

#include "engine/core/Enum.h"

/// One parameter of an analytics event, with its value in the text form that the statistics service expects.
struct EventParameter {
  template <class Value>
  EventParameter(std::string name, const Value& value) : key(std::move(name)), text(TextOf(value)) {}

  template <class Value>
  static std::string TextOf(const Value& value) {
    if constexpr (std::same_as<Value, bool>) {
      return value ? "True" : "False";
    } else if constexpr (std::integral<Value>) {
      return std::to_string(value);
    } else if constexpr (DescribedEnum<Value>) {
      return EnumName(value);
    } else {
      return value;
    }
  }

  std::string key;
  std::string text;
};

using EventParameters = std::vector<EventParameter>;
