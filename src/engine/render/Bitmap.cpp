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
  const auto scale = [&](int channel) { return static_cast<uint8_t>((channel * pixel.a + kFull / 2) / kFull); };
  return {scale(pixel.r), scale(pixel.g), scale(pixel.b), pixel.a};
}

Pixel Straight(Pixel pixel) {
  if (pixel.a == 0) return {};
  const auto scale = [&](int channel) {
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
  const auto mean = [count = side * side](int sum) { return static_cast<uint8_t>((sum + count / 2) / count); };
  return {mean(r), mean(g), mean(b), mean(a)};
}

}  // namespace

Bitmap::Bitmap(int width, int height, Pixel fill)
    : mWidth(width), mHeight(height), mPixels(static_cast<size_t>(width) * height, fill) {}

std::optional<Bitmap> Bitmap::LoadPng(const std::filesystem::path& file) {
  const Surface loaded(IMG_Load(file.c_str()), SDL_FreeSurface);
  if (!loaded) return std::nullopt;
  const Surface rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  if (!rgba) return std::nullopt;

  Bitmap bitmap(rgba->w, rgba->h);
  for (int y = 0; y < rgba->h; ++y) {
    const auto* row = reinterpret_cast<const Pixel*>(static_cast<const char*>(rgba->pixels) + y * rgba->pitch);
    std::transform(row, row + rgba->w, &bitmap.At(0, y), Premultiplied);
  }
  return bitmap;
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
  std::vector<Pixel> straight(mPixels.size());
  std::ranges::transform(mPixels, straight.begin(), Straight);
  const int pitch = mWidth * static_cast<int>(sizeof(Pixel));
  const Surface surface(
      SDL_CreateRGBSurfaceWithFormatFrom(straight.data(), mWidth, mHeight, 32, pitch, SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);

  const std::filesystem::path draft = file.string() + ".new";
  if (!surface || IMG_SavePNG(surface.get(), draft.c_str()) != 0) {
    throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), SDL_GetError()));
  }
  std::filesystem::rename(draft, file);
}

Bitmap Bitmap::Cropped(PixelArea area) const {
  Bitmap part(area.width, area.height);
  if (mPixels.empty()) return part;
  for (int y = 0; y < area.height; ++y) {
    const Pixel* row = &At(0, std::clamp(area.y + y, 0, mHeight - 1));
    for (int x = 0; x < area.width; ++x) part.At(x, y) = row[std::clamp(area.x + x, 0, mWidth - 1)];
  }
  return part;
}

Bitmap Bitmap::Reduced(int divisor) const {
  Bitmap small(mWidth / divisor, mHeight / divisor);
  for (int y = 0; y < small.mHeight; ++y) {
    for (int x = 0; x < small.mWidth; ++x) small.At(x, y) = Mean(*this, x * divisor, y * divisor, divisor);
  }
  return small;
}

void Bitmap::FlipRows() {
  for (int y = 0; y < mHeight / 2; ++y) std::swap_ranges(&At(0, y), &At(0, y) + mWidth, &At(0, mHeight - 1 - y));
}
