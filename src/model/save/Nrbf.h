#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "model/save/StoredValue.h"

/// Described values as MS-NRBF object graphs. Both directions throw SerializationError.
namespace Nrbf {

/// The root is a record, a list or a map. Records behind shared pointers keep their identity.
std::string Write(const TypeInfo& type, const void* root);

/// Builds a value of `type` and nothing but the types that it describes; null when the stored root is null.
/// Members match by name: a missing one keeps its fresh value, an unknown one is skipped, one of another type fails.
/// A null text, list, map or plain record reads as fresh, and null elements are dropped.
std::shared_ptr<void> Read(const TypeInfo& type, std::string_view bytes);

}  // namespace Nrbf
