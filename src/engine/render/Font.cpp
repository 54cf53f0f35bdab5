/*
 * Turns characters into white sprites with FreeType and keeps them by character, size and outline.
 * Glyph looks among the kept ones first; on a miss, Rasterise loads the character into the face's
 * glyph slot, renders its body and, for an outline, a stroked band from that same slot, then
 * merges the two. Sizes are rounded to steps before the lookup, so nearly equal sizes share one
 * sprite.
 */
#include "engine/render/Font.h"

#include <ft2build.h>
#include FT_ADVANCES_H
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/FrameCost.h"
#include "engine/render/FrameAllowance.h"

namespace {

/// Sizes are told apart in quarters of a pixel; FreeType counts in sixty-fourths.
constexpr int kStepsPerPixel = 4;
constexpr int kFreeTypeUnitsPerStep = 64 / kStepsPerPixel;
constexpr float kLargestSize = 1024;
constexpr size_t kMostGlyphsKept = 4096;

using GlyphImage = std::unique_ptr<FT_GlyphRec, decltype(&FT_Done_Glyph)>;

int ToSteps(float pixels) {
  return static_cast<int>(std::lround(std::clamp(pixels, 0.f, kLargestSize) * kStepsPerPixel));
}

// A size below one pixel, zero included, counts as one pixel.
int SizeSteps(float size) { return std::max(ToSteps(size), kStepsPerPixel); }

uint64_t GlyphKey(char32_t character, int sizeSteps, int outlineSteps) {
  // Steps reach at most 1024 * 4 = 4096, so each count fits its 16 bits and keys cannot collide.
  return uint64_t{character} << 32 | static_cast<uint64_t>(sizeSteps) << 16 | static_cast<uint64_t>(outlineSteps);
}

/// The loaded glyph's coverage, or with a stroker that of a band along its contours. Null for a blank.
GlyphImage Render(FT_Face face, FT_Stroker stroker) {
  FT_Glyph glyph = nullptr;
  // Each conversion frees its input and leaves its result in the same variable, so there is one
  // glyph to free even when a later step fails.
  const bool failed = FT_Get_Glyph(face->glyph, &glyph) || (stroker && FT_Glyph_Stroke(&glyph, stroker, true)) ||
                      FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true);
  GlyphImage image(glyph, FT_Done_Glyph);
  if (failed) image.reset();
  return image;
}

const FT_BitmapGlyphRec& Coverage(const GlyphImage& image) { return *reinterpret_cast<FT_BitmapGlyph>(image.get()); }

/// Adds a glyph's coverage to a bitmap in which the pen stands at (penX, penY).
void Stamp(Bitmap& bitmap, int penX, int penY, const FT_BitmapGlyphRec& glyph) {
  for (int row = 0; row < static_cast<int>(glyph.bitmap.rows); ++row) {
    for (int column = 0; column < static_cast<int>(glyph.bitmap.width); ++column) {
      const int x = penX + glyph.left + column;
      // FreeType counts top upwards from the baseline, while bitmap rows count downwards.
      const int y = penY - glyph.top + row;
      if (x < 0 || y < 0 || x >= bitmap.Width() || y >= bitmap.Height()) continue;
      // Body and band overlap, so the larger coverage wins instead of a sum that could overflow.
      // Equal channels make premultiplied white.
      const uint8_t value = std::max(bitmap.At(x, y).a, glyph.bitmap.buffer[row * glyph.bitmap.pitch + column]);
      bitmap.At(x, y) = {value, value, value, value};
    }
  }
}

}  // namespace

Font& Font::Default() {
  static Font font(INKCLAW_FONT_FILE);
  return font;
}

Font::Font(const char* file)
    : mLibrary(nullptr, [](FT_Library library) { FT_Done_FreeType(library); }),
      mFace(nullptr, [](FT_Face face) { FT_Done_Face(face); }),
      mStroker(nullptr, FT_Stroker_Done) {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  FT_Stroker stroker = nullptr;
  const bool failed =
      FT_Init_FreeType(&library) || FT_New_Face(library, file, 0, &face) || FT_Stroker_New(library, &stroker);
  // Ownership is taken before the throw, so whatever did open is still freed.
  mLibrary.reset(library);
  mFace.reset(face);
  mStroker.reset(stroker);
  if (failed) throw std::runtime_error(std::string("cannot read the font ") + file);
}

Font::~Font() = default;

bool Font::Has(char32_t character) const { return FT_Get_Char_Index(mFace.get(), character) != 0; }

float Font::Advance(char32_t character) {
  const auto [entry, isNew] = mAdvances.try_emplace(character, 0.f);
  if (isNew) {
    FT_Fixed advance = 0;
    FT_Get_Advance(mFace.get(), FT_Get_Char_Index(mFace.get(), character), FT_LOAD_NO_SCALE, &advance);
    // Unscaled advances are in font units: 1024 of 2048 units per em gives 0.5.
    entry->second = static_cast<float>(advance) / mFace->units_per_EM;
  }
  return entry->second;
}

const Sprite& Font::Glyph(char32_t character, float size, float outline) {
  const int sizeSteps = SizeSteps(size);
  const int outlineSteps = ToSteps(outline);
  const uint64_t key = GlyphKey(character, sizeSteps, outlineSteps);
  if (const auto known = mGlyphs.find(key); known != mGlyphs.end()) return *known->second;
  // A full cache is emptied as a whole, which can end the life of sprites returned earlier.
  if (mGlyphs.size() >= kMostGlyphsKept) mGlyphs.clear();
  return *(mGlyphs[key] = Rasterise(character, sizeSteps, outlineSteps));
}

bool Font::HasGlyph(char32_t character, float size, float outline) const {
  return mGlyphs.contains(GlyphKey(character, SizeSteps(size), ToSteps(outline)));
}

SpritePtr Font::Rasterise(char32_t character, int size, int outline) {
  const FrameCost::Timed timed("glyph");
  const FrameAllowance::Spending spending;
  // With a resolution of 0 a point is a pixel: 20 pixels are 80 steps, and 80 * 16 = 1280
  // sixty-fourths.
  FT_Set_Char_Size(mFace.get(), 0, size * kFreeTypeUnitsPerStep, 0, 0);
  FT_Load_Char(mFace.get(), character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP);
  FT_Stroker_Set(mStroker.get(), outline * kFreeTypeUnitsPerStep, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND,
                 0);
  const GlyphImage body = Render(mFace.get(), nullptr);
  const GlyphImage band = outline > 0 ? Render(mFace.get(), mStroker.get()) : GlyphImage(nullptr, FT_Done_Glyph);
  // A failed rendering becomes one clear pixel, which is kept like any glyph and not tried again.
  if (!body) return Sprites::FromBitmap(Bitmap(1, 1));

  // A clear margin of one pixel lets the edge fade out when the glyph is scaled or turned.
  const FT_BitmapGlyphRec& outer = Coverage(band ? band : body);
  Bitmap bitmap(static_cast<int>(outer.bitmap.width) + 2, static_cast<int>(outer.bitmap.rows) + 2);
  // The pen is placed so that the outer image starts at column 1 and row 1: a left of 2 puts penX
  // at -1, a top of 12 puts penY at 13.
  const int penX = 1 - outer.left;
  const int penY = 1 + outer.top;
  Stamp(bitmap, penX, penY, Coverage(body));
  if (band) Stamp(bitmap, penX, penY, Coverage(band));

  // The pivot counts from the bottom: a height of 16 and a penY of 13 give 3/16.
  const Vec2 pivot = Vec2(penX, bitmap.Height() - penY) / Vec2(bitmap.Width(), bitmap.Height());
  return Sprites::FromBitmap(std::move(bitmap), pivot);
}
