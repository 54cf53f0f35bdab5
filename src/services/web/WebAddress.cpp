/*
 * Checks the form of web addresses and escapes text for use in links; both work byte by byte and
 * keep no state.
 */
#include "services/web/WebAddress.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace WebAddress {
namespace {

bool HasScheme(std::string_view url, std::string_view scheme) {
  const auto lowered = [](unsigned char letter) { return std::tolower(letter); };
  return url.size() > scheme.size() && std::ranges::equal(url.substr(0, scheme.size()), scheme, {}, lowered);
}

}  // namespace

bool IsValid(std::string_view url) {
  const auto isBlank = [](unsigned char byte) { return byte == ' ' || std::iscntrl(byte); };
  return (HasScheme(url, "http://") || HasScheme(url, "https://")) && std::ranges::none_of(url, isBlank);
}

std::string PercentEncode(std::string_view text) {
  constexpr std::string_view kUnreservedMarks = "-._~";
  std::string encoded;
  for (const char letter : text) {
    const auto byte = static_cast<unsigned char>(letter);
    const bool isUnreserved = std::isalnum(byte) || kUnreservedMarks.find(letter) != std::string_view::npos;
    // Multi-byte characters are escaped byte by byte: "é" in UTF-8 becomes "%C3%A9".
    encoded += isUnreserved ? std::string(1, letter) : fmt::format("%{:02X}", byte);
  }
  return encoded;
}

}  // namespace WebAddress
