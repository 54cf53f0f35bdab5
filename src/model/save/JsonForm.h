#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/core/TypeInfo.h"

/// Described values as JSON: records and maps are objects, enumerations go by name, and shared records are repeated.
namespace JsonForm {

nlohmann::ordered_json Write(const TypeInfo& type, const void* value);
/// Members that the JSON lacks keep their value. Throws when it does not fit the type.
void Read(const TypeInfo& type, const nlohmann::ordered_json& json, void* value);

}  // namespace JsonForm
