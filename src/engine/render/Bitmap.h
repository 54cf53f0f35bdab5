#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

/// A pixel whose red, green and blue are already multiplied by its alpha.
struct Pixel {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  uint8_t a = 0;

  bool operator==(const Pixel&) const = default;
};

/// A block of pixels, counted from the top left corner as in a picture file.
struct PixelArea {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

/// A picture in main memory, top row first. Alpha is premultiplied, so filtering never darkens an edge.
class Bitmap {
 public:
  Bitmap() = default;
  Bitmap(int width, int height, Pixel fill = {});

  /// Empty when the file is missing or is no picture.
  static std::optional<Bitmap> LoadPng(const std::filesystem::path& file);
  /// The bytes of a PNG or JPEG file from outside. A picture with a side over `largestSide` is refused undecoded.
  static std::optional<Bitmap> Decode(std::string_view bytes, int largestSide);
  /// Writes 8-bit RGBA. The file is replaced only by a complete one; throws std::runtime_error on failure.
  void SavePng(const std::filesystem::path& file) const;

  int Width() const { return mWidth; }
  int Height() const { return mHeight; }
  Pixel& At(int x, int y) { return mPixels[static_cast<size_t>(y) * mWidth + x]; }
  const Pixel& At(int x, int y) const { return mPixels[static_cast<size_t>(y) * mWidth + x]; }
  Pixel* Data() { return mPixels.data(); }
  const Pixel* Data() const { return mPixels.data(); }

  /// A copy of `area`. Where that reaches outside the picture, the edge pixels are repeated.
  Bitmap Cropped(PixelArea area) const;
  /// A copy `divisor` times smaller (sizes round down), each pixel the mean of those it replaces.
  Bitmap Reduced(int divisor) const;
  void FlipRows();

 private:
  int mWidth = 0;
  int mHeight = 0;
  std::vector<Pixel> mPixels;
};
