/*
 * Computes MD5 digests through OpenSSL and writes bytes as hexadecimal. FileMD5 loads the whole
 * file into memory, then passes it through Digest and ToHex.
 */
#include "util/MD5Helper.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <fstream>
#include <stdexcept>

#include "util/Utils.h"

std::string ByteHelper::ToHex(std::string_view bytes, std::string_view format) {
  const bool upperCase = format.starts_with('X');
  // "x2" writes byte 10 as "0a" and "x" writes it as "a", because an absent number parses to 0 and
  // is raised to 1. The empty check is needed since substr(1) would throw.
  const int digits = format.empty() ? 1 : std::max(Utils::IntParseByString(format.substr(1)), 1);
  std::string text;
  for (const unsigned char byte : bytes) text += fmt::format(fmt::runtime(upperCase ? "{:0{}X}" : "{:0{}x}"), byte, digits);
  return text;
}

std::string MD5Helper::Digest(std::string_view bytes) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (!EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr)) {
    throw std::runtime_error("MD5 is not available");
  }
  return {digest, digest + length};
}

std::string MD5Helper::FileMD5(const std::filesystem::path& filePath) {
  std::string bytes(std::filesystem::file_size(filePath), '\0');
  std::ifstream file(filePath, std::ios::binary);
  if (!file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
    throw std::runtime_error("cannot read " + filePath.string());
  }
  return ByteHelper::ToHex(Digest(bytes));
}
