#pragma once

#include <string>
#include <string_view>

/// Handling of addresses that come from outside the game.
namespace WebAddress {

/// Whether it is an http or https address, free of spaces and control characters.
bool IsValid(std::string_view url);

/// The text with every byte but letters, digits and "-._~" escaped, so that it stays one value within a link.
std::string PercentEncode(std::string_view text);

}  // namespace WebAddress
