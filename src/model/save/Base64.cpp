/*
 * Converts between bytes and Base64 text with OpenSSL's block functions, which work in whole
 * groups of 3 bytes and 4 letters. Decode therefore checks and removes the padding itself.
 */
#include "model/save/Base64.h"

#include <openssl/evp.h>

#include "engine/core/Parse.h"
#include "model/save/StoredValue.h"

namespace Base64 {
namespace {

constexpr size_t kGroupBytes = 3;
constexpr size_t kGroupLetters = 4;
constexpr size_t kMaxPadding = 2;

const unsigned char* BytesOf(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }
unsigned char* RoomOf(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

}  // namespace

std::string Encode(std::string_view bytes) {
  // The encoder also writes the terminating zero, for which a string always has room.
  std::string text((bytes.size() + kGroupBytes - 1) / kGroupBytes * kGroupLetters, '\0');
  EVP_EncodeBlock(RoomOf(text), BytesOf(bytes), Count(bytes));
  return text;
}

std::string Decode(std::string_view text) {
  text = Parse::Trim(text);
  if (text.empty()) return {};
  const std::string_view padding = text.substr(std::min(text.find('='), text.size()));
  // The padding is everything from the first '=' on, so a '=' in the middle pulls letters into it
  // and fails the last test.
  const bool isWellPadded = text.size() % kGroupLetters == 0 && padding.size() <= kMaxPadding &&
                            padding.find_first_not_of('=') == std::string_view::npos;
  std::string bytes(text.size() / kGroupLetters * kGroupBytes, '\0');
  // EVP_DecodeBlock returns -1 on failure and otherwise counts the padding as bytes, hence the
  // comparison with the uncut size.
  if (!isWellPadded || EVP_DecodeBlock(RoomOf(bytes), BytesOf(text), Count(text)) != Count(bytes)) {
    throw SerializationError("the text is not Base64");
  }
  // 8 letters ending in "==" decode to 6 bytes, of which 4 remain.
  bytes.resize(bytes.size() - padding.size());
  return bytes;
}

}  // namespace Base64
