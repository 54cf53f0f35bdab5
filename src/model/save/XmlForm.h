#pragma once

#include <string>
#include <string_view>

#include "engine/core/TypeInfo.h"

/// Described values as UTF-8 XML. A record has an element for each field and a list one for each item, named after
/// its type. A map has an "item" for each entry, holding a "key" and a "value".
namespace XmlForm {

std::string Write(const TypeInfo& type, const void* value);
/// Throws when the text does not fit the type. A document with a DTD is refused.
void Read(const TypeInfo& type, std::string_view text, void* value);

}  // namespace XmlForm
