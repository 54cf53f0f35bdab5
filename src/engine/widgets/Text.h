#pragma once

#include <optional>
#include <string>

#include "engine/render/TextLayout.h"
#include "engine/render/Visual.h"
#include "engine/widgets/Arranger.h"

/// A label. Assign to `text`; the lines are laid out when they are next needed.
class Text : public Drawable, public ContentFitter {
 public:
  static void Describe(Schema<Text>& s);
  void OnCreate() override { FitUnsizedAxes(*GetNode()); }
  void Draw(Painter& painter) override;
  void Arrange() override;

  /// The room that the text takes at the node's width, shrunk if it may be.
  Vec2 PreferredSize();
  /// Whether it reaches out of the node's rectangle.
  bool Overflows();
  /// The characters that the font cannot show.
  std::string MissingCharacters();
  /// The text without its colour tags.
  std::string PlainText();

  std::string text;
  float fontSize = 36;
  /// The width of the outline; 0 for none.
  float outline = 0;
  Color outlineColor = Color::Hex(0x3a2420);
  /// From one line to the next, in font sizes.
  float lineSpacing = 1.3f;
  bool wrap = true;
  /// Makes the letters smaller, down to half their size, until the text fits.
  bool shrink = false;
  /// Whether `<color=#RRGGBB>` is obeyed.
  bool markup = true;
  /// Shows a caret after the last letter.
  bool caret = false;

 private:
  /// What the lines depend on, besides the text.
  struct Measures {
    Vec2 box;
    float fontSize = 0;
    float lineSpacing = 0;
    bool wrap = false;
    bool shrink = false;
    bool markup = false;

    bool operator==(const Measures&) const = default;
  };

  /// The room there is; endless on an axis that fits the text.
  Vec2 Box() const;
  void LayOut();
  Vec2 BlockSize() const;
  bool Fits() const;
  /// Where the pen stands at the start of a line.
  Vec2 LineStart(size_t line) const;
  /// In screen pixels; none while the text waits to be shown.
  std::optional<float> GlyphSize(float pixels, bool isAtRest);
  /// Whether the font has every glyph of the text at that size.
  bool HasGlyphs(float glyphSize) const;
  float GlyphOutline(bool asOutline, float glyphSize) const;
  void DrawLetters(Painter& painter, bool asOutline, float glyphSize, bool isAligned) const;

  TextLayout mLayout;
  std::string mLaidOutText;
  Measures mMeasures;
  float mShownSize = 0;
  /// In screen pixels, as the glyphs were drawn last.
  float mGlyphSize = 0;
};
