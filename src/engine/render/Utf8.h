#pragma once

#include <string>
#include <string_view>

namespace Utf8 {

/// Removes and returns the first character of a text that is not empty; U+FFFD stands for a damaged one.
char32_t TakeFirst(std::string_view& text);
void Append(std::string& text, char32_t character);

}  // namespace Utf8
