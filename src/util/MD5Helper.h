#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace ByteHelper {

/// Each byte in hexadecimal. `format` is "x" or "X" for the letter case, then the least number of digits.
std::string ToHex(std::string_view bytes, std::string_view format = "x2");

}  // namespace ByteHelper

namespace MD5Helper {

/// The sixteen bytes of the digest.
std::string Digest(std::string_view bytes);

/// The digest of a file in lower-case hexadecimal. Throws when the file cannot be read.
std::string FileMD5(const std::filesystem::path& filePath);

}  // namespace MD5Helper
