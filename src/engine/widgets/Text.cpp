#include "engine/widgets/Text.h"

#include <algorithm>

#include "engine/render/Font.h"
#include "engine/render/FrameAllowance.h"
#include "engine/render/Painter.h"
#include "engine/render/Utf8.h"

namespace {

constexpr float kEndless = std::numeric_limits<float>::infinity();
// In font sizes: the height of one line, and how far its baseline lies below its middle.
constexpr float kLineHeight = 1.1f;
constexpr float kBaselineDrop = 0.36f;
constexpr float kCaretWidth = 0.07f;
/// Strokes are thickened by this much inside an outline, which would otherwise drown them at small sizes.
constexpr float kOutlinedWeight = 0.011f;

constexpr float kSmallestShrink = 0.5f;
constexpr float kShrinkStep = 0.96f;
constexpr float kFitTolerance = 1;

/// Glyphs for text that is scaled come in a few sizes only, each somewhat larger than it is drawn.
float LadderSize(float pixels) {
  constexpr float kStepsPerDoubling = 2;
  constexpr float kOversampling = 1.2f;
  constexpr float kSmallest = 8;
  constexpr float kLargest = 256;
  const float wanted = std::clamp(pixels * kOversampling, kSmallest, kLargest);
  return std::exp2(std::ceil(std::log2(wanted) * kStepsPerDoubling) / kStepsPerDoubling);
}

}  // namespace

void Text::Describe(Schema<Text>& s) {
  s.Base<Drawable>();
  DescribeFit(s);
  s.Field("text", &Text::text);
  s.Field("fontSize", &Text::fontSize);
  s.Field("outline", &Text::outline);
  s.Field("outlineColor", &Text::outlineColor);
  s.Field("lineSpacing", &Text::lineSpacing);
  s.Field("wrap", &Text::wrap);
  s.Field("shrink", &Text::shrink);
  s.Field("markup", &Text::markup);
}

void Text::Arrange() {
  if (fitWidth || fitHeight) Fit(*GetNode(), PreferredSize());
}

Vec2 Text::PreferredSize() {
  LayOut();
  return BlockSize();
}

bool Text::Overflows() {
  LayOut();
  return !text.empty() && !Fits();
}

std::string Text::MissingCharacters() {
  LayOut();
  std::string missing;
  for (const TextLayout::Letter& letter : mLayout.Letters()) {
    if (letter.character != '\n' && !Font::Default().Has(letter.character)) Utf8::Append(missing, letter.character);
  }
  return missing;
}

std::string Text::PlainText() {
  LayOut();
  return mLayout.PlainText();
}

Vec2 Text::Box() const {
  const Vec2 size = GetNode()->Size();
  return {fitWidth ? kEndless : size.x, fitHeight ? kEndless : size.y};
}

void Text::LayOut() {
  const Measures measures{Box(), std::max(fontSize, 1.f), lineSpacing, wrap, shrink, markup};
  if (measures == mMeasures && text == mLaidOutText) return;
  mMeasures = measures;
  mLaidOutText = text;
  mLayout.SetText(text, markup);
  for (mShownSize = measures.fontSize;; mShownSize *= kShrinkStep) {
    mLayout.Wrap(wrap ? measures.box.x / mShownSize : kEndless);
    if (!shrink || Fits() || mShownSize * kShrinkStep < measures.fontSize * kSmallestShrink) break;
  }
}

Vec2 Text::BlockSize() const {
  return Vec2(mLayout.Width(), kLineHeight + (Count(mLayout.Lines()) - 1) * lineSpacing) * mShownSize;
}

bool Text::Fits() const {
  // A single line needs no room above and below its letters.
  const float height = mLayout.Lines().size() == 1 ? mShownSize : BlockSize().y;
  return BlockSize().x <= mMeasures.box.x + kFitTolerance && height <= mMeasures.box.y + kFitTolerance;
}

Vec2 Text::LineStart(size_t line) const {
  const Rect rect = GetNode()->LocalRect();
  const float blockHeight = BlockSize().y;
  const float top = rect.min.y + blockHeight + (rect.Height() - blockHeight) * align.y;
  return {rect.min.x + (rect.Width() - mLayout.Lines()[line].width * mShownSize) * align.x,
          top - (kLineHeight / 2 + kBaselineDrop + line * lineSpacing) * mShownSize};
}

void Text::Draw(Painter& painter) {
  if (painter.Scale() <= 0) return;
  LayOut();
  const float pixels = mShownSize * painter.Scale();
  const std::optional<float> shownGlyphSize = GlyphSize(pixels, painter.IsAtRest());
  if (!shownGlyphSize) return;
  const float glyphSize = *shownGlyphSize;
  const bool isAligned = painter.IsAtRest() && glyphSize == pixels;
  // The text has chosen whether to wait, and shows all its letters or none.
  painter.ShowAtOnce();
  // Only the alpha of the text's colour reaches its outline and its coloured parts.
  painter.DropTint();
  if (outline > 0) DrawLetters(painter, true, glyphSize, isAligned);
  DrawLetters(painter, false, glyphSize, isAligned);
  if (caret) {
    const Vec2 pen = LineStart(mLayout.Lines().size() - 1) + Vec2(mLayout.Lines().back().width * mShownSize, 0);
    const Rect bar{{0, kBaselineDrop - 0.5f}, {kCaretWidth, kBaselineDrop + 0.5f}};
    painter.DrawQuad(Sprites::White(), {pen + bar.min * mShownSize, pen + bar.max * mShownSize}, color.WithAlpha(1));
  }
}

/// At rest the glyphs have the text's size on the screen, pixel for pixel. While the text moves or is scaled they come
/// from a ladder of sizes, so that it need not rasterise them afresh each frame. When a new size would have to wait
/// for the frame's allowance, the size the text had last frame stands in, scaled; a moving text with nothing to stand
/// in waits unseen, as a dialog that pops up shows its texts over the first frames of its growing.
std::optional<float> Text::GlyphSize(float pixels, bool isAtRest) {
  const float wanted = isAtRest ? pixels : LadderSize(pixels);
  if (wanted == mGlyphSize || !FrameAllowance::IsSpent() || HasGlyphs(wanted)) return mGlyphSize = wanted;
  if (mGlyphSize > 0 && (isAtRest || HasGlyphs(mGlyphSize))) return mGlyphSize;
  if (!isAtRest) return std::nullopt;
  return mGlyphSize = wanted;
}

bool Text::HasGlyphs(float glyphSize) const {
  Font& font = Font::Default();
  return std::ranges::all_of(mLayout.Letters(), [&](const TextLayout::Letter& letter) {
    return font.HasGlyph(letter.character, glyphSize, GlyphOutline(false, glyphSize)) &&
           (outline <= 0 || font.HasGlyph(letter.character, glyphSize, GlyphOutline(true, glyphSize)));
  });
}

float Text::GlyphOutline(bool asOutline, float glyphSize) const {
  return (asOutline ? outline / mMeasures.fontSize : outline > 0 ? kOutlinedWeight : 0) * glyphSize;
}

void Text::DrawLetters(Painter& painter, bool asOutline, float glyphSize, bool isAligned) const {
  const float glyphOutline = GlyphOutline(asOutline, glyphSize);
  const float unitsPerPixel = mShownSize / glyphSize;

  for (size_t line = 0; line < mLayout.Lines().size(); ++line) {
    Vec2 pen = LineStart(line);
    for (size_t i = mLayout.Lines()[line].begin; i < mLayout.Lines()[line].end; ++i) {
      const TextLayout::Letter& letter = mLayout.Letters()[i];
      const Color ink = asOutline ? outlineColor : letter.color.value_or(color.WithAlpha(1));
      const Sprite& glyph = Font::Default().Glyph(letter.character, glyphSize, glyphOutline);
      if (isAligned) {
        painter.DrawAligned(glyph, pen, ink);
      } else {
        const Rect bounds = glyph.Bounds();
        painter.DrawQuad(glyph, {pen + bounds.min * unitsPerPixel, pen + bounds.max * unitsPerPixel}, ink);
      }
      pen.x += letter.advance * mShownSize;
    }
  }
}
