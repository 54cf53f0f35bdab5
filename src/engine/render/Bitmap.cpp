/*
 * Loads, saves and reshapes pictures held as rows of RGBA pixels from the top down. Both ways of
 * loading end in `FromSurface`, which premultiplies the colours by alpha, and `SavePng` divides
 * them out again on a copy. In between, the pixels are taken as premultiplied, which lets
 * `Reduced` average them channel by channel. Loading reports failure with an empty optional,
 * whereas saving throws.
 */
#include "engine/render/Bitmap.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr int kFull = 255;

Pixel Premultiplied(Pixel pixel) {
  // Adding half the divisor rounds to the nearest: 200 at alpha 128 gives (25600 + 127) / 255 =
  // 100.
  const auto scale = [&](int channel) { return static_cast<uint8_t>((channel * pixel.a + kFull / 2) / kFull); };
  return {scale(pixel.r), scale(pixel.g), scale(pixel.b), pixel.a};
}

Pixel Straight(Pixel pixel) {
  // Avoids dividing by zero; any colour under an alpha of 0 is lost.
  if (pixel.a == 0) return {};
  const auto scale = [&](int channel) {
    // A channel can exceed its alpha, as in colours meant to be added: 200 at alpha 100 would give
    // 510 and is capped at 255.
    return static_cast<uint8_t>(std::min(kFull, (channel * kFull + pixel.a / 2) / pixel.a));
  };
  return {scale(pixel.r), scale(pixel.g), scale(pixel.b), pixel.a};
}

Pixel Mean(const Bitmap& bitmap, int left, int top, int side) {
  int r = 0, g = 0, b = 0, a = 0;
  for (int y = top; y < top + side; ++y) {
    for (int x = left; x < left + side; ++x) {
      const Pixel pixel = bitmap.At(x, y);
      r += pixel.r;
      g += pixel.g;
      b += pixel.b;
      a += pixel.a;
    }
  }
  // Rounds to the nearest: a sum of 10 over four pixels gives (10 + 2) / 4 = 3. Transparent pixels
  // do not tint the result, as their premultiplied colour is 0.
  const auto mean = [count = side * side](int sum) { return static_cast<uint8_t>((sum + count / 2) / count); };
  return {mean(r), mean(g), mean(b), mean(a)};
}

std::optional<Bitmap> FromSurface(const Surface& loaded) {
  if (!loaded) return std::nullopt;
  const Surface rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  if (!rgba) return std::nullopt;

  Bitmap bitmap(rgba->w, rgba->h);
  for (int y = 0; y < rgba->h; ++y) {
    // Rows are found by pitch, since SDL may pad them.
    const auto* row = reinterpret_cast<const Pixel*>(static_cast<const char*>(rgba->pixels) + y * rgba->pitch);
    std::transform(row, row + rgba->w, &bitmap.At(0, y), Premultiplied);
  }
  return bitmap;
}

/// Bytes past the end read as 0.
uint32_t BigEndian(std::string_view bytes, size_t at, size_t length) {
  uint32_t value = 0;
  for (size_t i = at; i < at + length; ++i)
    value = value << 8 | (i < bytes.size() ? static_cast<uint8_t>(bytes[i]) : 0);
  return value;
}

/// Walks the segments, each a marker and a length, up to the frame header.
std::optional<uint32_t> LongestJpegSide(std::string_view bytes) {
  // Starts behind the two-byte file marker. A length includes its own two bytes but not the
  // marker: a segment at 2 of length 16 is followed by one at 2 + 2 + 16 = 20. Each step is at
  // least 2, so the walk ends whatever the lengths say.
  for (size_t at = 2; at < bytes.size(); at += 2 + BigEndian(bytes, at + 2, 2)) {
    const uint32_t marker = BigEndian(bytes, at, 2);
    const bool isFrameHeader = marker >= 0xffc0 && marker <= 0xffc2;
    // Length and sample precision take three bytes after the marker; then come height and width.
    if (isFrameHeader) return std::max(BigEndian(bytes, at + 5, 2), BigEndian(bytes, at + 7, 2));
    const bool isTable = marker == 0xffc4 || marker == 0xffdb || marker == 0xffdd;
    const bool isAnnotation = marker >= 0xffe0 && marker <= 0xfffe;
    if (!isTable && !isAnnotation) break;
  }
  return std::nullopt;
}

/// What the header of a PNG or JPEG file says; none for anything else.
std::optional<uint32_t> LongestSide(std::string_view bytes) {
  using namespace std::string_view_literals;
  // The literal contains zero bytes, so it needs the `sv` suffix to keep its full 16 bytes. Width
  // and height follow directly.
  if (bytes.starts_with("\x89PNG\r\n\x1a\n\0\0\0\rIHDR"sv)) {
    return std::max(BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4));
  }
  return bytes.starts_with("\xff\xd8") ? LongestJpegSide(bytes) : std::nullopt;
}

/// The decoders are readied once, whichever thread comes first, as readying them is not safe to do twice at once.
void ReadyDecoders() {
  // A local static is initialised once even when threads race, and the others wait until it is
  // done.
  static const bool ready = (IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG), true);
  (void)ready;
}

}  // namespace

// Widened before multiplying, so that a large picture does not overflow `int`.
Bitmap::Bitmap(int width, int height, Pixel fill)
    : mWidth(width), mHeight(height), mPixels(static_cast<size_t>(width) * height, fill) {}

std::optional<Bitmap> Bitmap::LoadPng(const std::filesystem::path& file) {
  ReadyDecoders();
  return FromSurface(Surface(IMG_Load(file.c_str()), SDL_FreeSurface));
}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes, int largestSide) {
  const std::optional<uint32_t> side = LongestSide(bytes);
  // Checked before decoding, so that a small file claiming huge sides costs no memory. The
  // comparison is unsigned because a header can state more than an `int` holds; `largestSide` must
  // not be negative.
  if (!side || *side > static_cast<uint32_t>(largestSide)) return std::nullopt;
  ReadyDecoders();
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  // The stream only points at `bytes`, which is needed until this returns; SDL_TRUE frees the
  // stream itself.
  return FromSurface(Surface(IMG_Load_RW(stream, SDL_TRUE), SDL_FreeSurface));
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
  std::vector<Pixel> straight(mPixels.size());
  std::ranges::transform(mPixels, straight.begin(), Straight);
  const int pitch = mWidth * static_cast<int>(sizeof(Pixel));
  // The surface borrows the pixels of `straight`, which is declared earlier and so outlives it.
  const Surface surface(
      SDL_CreateRGBSurfaceWithFormatFrom(straight.data(), mWidth, mHeight, 32, pitch, SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);

  // A file is replaced whole, so that no reader ever sees half a picture. Anything else at that path (a device, a
  // pipe, a link) is written through: renaming over it would put a plain file in its place.
  std::error_code error;
  // `symlink_status` does not follow links, so a link counts as a link even if it leads to a
  // regular file.
  const std::filesystem::file_type type = std::filesystem::symlink_status(file, error).type();
  const bool isReplaced = type == std::filesystem::file_type::regular || type == std::filesystem::file_type::not_found;
  const std::filesystem::path target = isReplaced ? std::filesystem::path(file.string() + ".new") : file;
  if (!surface || IMG_SavePNG(surface.get(), target.c_str()) != 0) {
    // Taken before the cleanup, which removes the partial file.
    const std::string cause = SDL_GetError();
    if (isReplaced) std::filesystem::remove(target, error);
    throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), cause));
  }
  if (isReplaced) std::filesystem::rename(target, file);
}

Bitmap Bitmap::Cropped(PixelArea area) const {
  Bitmap part(area.width, area.height);
  if (mPixels.empty()) return part;
  // Columns outside repeat the edge; the ones inside are copied a row at a time.
  const int inside = std::clamp(-area.x, 0, area.width);
  // With a bitmap 4 wide, x = -2 and a width of 8, `inside` is 2 and `insideEnd` 6: columns 0 and
  // 1 repeat the left edge, 2 to 5 are copied, 6 and 7 repeat the right one. An area wholly
  // outside makes both equal, and nothing is copied.
  const int insideEnd = std::clamp(mWidth - area.x, inside, area.width);
  for (int y = 0; y < area.height; ++y) {
    const Pixel* row = &At(0, std::clamp(area.y + y, 0, mHeight - 1));
    Pixel* target = &part.At(0, y);
    for (int x = 0; x < inside; ++x) target[x] = row[std::clamp(area.x + x, 0, mWidth - 1)];
    if (insideEnd > inside) std::copy(row + area.x + inside, row + area.x + insideEnd, target + inside);
    for (int x = insideEnd; x < area.width; ++x) target[x] = row[std::clamp(area.x + x, 0, mWidth - 1)];
  }
  return part;
}

Bitmap Bitmap::Reduced(int divisor) const {
  // Pixels that do not fill a block are dropped: a width of 10 by 4 gives 2 columns and ignores
  // the last two. The divisor must be positive.
  Bitmap small(mWidth / divisor, mHeight / divisor);
  for (int y = 0; y < small.mHeight; ++y) {
    for (int x = 0; x < small.mWidth; ++x) small.At(x, y) = Mean(*this, x * divisor, y * divisor, divisor);
  }
  return small;
}

void Bitmap::FlipRows() {
  // Stops halfway, or the rows would be swapped back. With five rows, 0 and 4 change places, then
  // 1 and 3, and the middle one stays.
  for (int y = 0; y < mHeight / 2; ++y) std::swap_ranges(&At(0, y), &At(0, y) + mWidth, &At(0, mHeight - 1 - y));
}
