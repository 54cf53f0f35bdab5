#pragma once

#include <memory>
#include <unordered_map>

#include "engine/render/Sprite.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;
struct FT_StrokerRec_;

/// The typeface of all texts. Glyphs are rasterised at the size they have on the screen.
class Font {
 public:
  static Font& Default();

  explicit Font(const char* file);
  ~Font();

  bool Has(char32_t character) const;
  /// How far the character moves the pen, for a font size of 1.
  float Advance(char32_t character);
  /// The character in white, `size` pixels high and grown by `outline` pixels, with its pivot at the pen. The
  /// reference is good until the next call.
  const Sprite& Glyph(char32_t character, float size, float outline);
  /// Whether `Glyph` has that glyph at hand, with nothing to rasterise.
  bool HasGlyph(char32_t character, float size, float outline) const;
  /// How many glyphs are kept.
  size_t GlyphCount() const { return mGlyphs.size(); }

 private:
  template <class T>
  using Owned = std::unique_ptr<T, void (*)(T*)>;

  SpritePtr Rasterise(char32_t character, int size, int outline);

  Owned<FT_LibraryRec_> mLibrary;
  Owned<FT_FaceRec_> mFace;
  Owned<FT_StrokerRec_> mStroker;
  std::unordered_map<char32_t, float> mAdvances;
  std::unordered_map<uint64_t, SpritePtr> mGlyphs;
};
