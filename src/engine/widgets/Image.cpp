/*
 * Draws a picture, or the white sprite in its absence, over the node's rectangle. Draw settles the
 * area first and then takes one of three ways: a sector for a partial turning fill, a shortened
 * sliced box, or a quad that is cut off.
 */
#include "engine/widgets/Image.h"

#include "engine/render/Painter.h"

namespace {

/// What is left of a rectangle that is filled to `amount` from one edge.
Rect FilledPart(Rect rect, FillMethod method, float amount) {
  // Turning methods get here only with an amount of 1, which leaves the rectangle whole.
  const int axis = method == FillMethod::left || method == FillMethod::right ? 0 : 1;
  const float length = rect.Size()[axis] * amount;
  if (method == FillMethod::left || method == FillMethod::bottom) {
    rect.max[axis] = rect.min[axis] + length;
  } else {
    // A box from 0 to 200 filled to 0.25 from the right keeps 150 to 200.
    rect.min[axis] = rect.max[axis] - length;
  }
  return rect;
}

}  // namespace

void Image::Describe(Schema<Image>& s) {
  s.Base<Drawable>();
  s.Field("picture", &Image::picture);
  s.Field("overridePicture", &Image::overridePicture);
  s.Field("fillAmount", &Image::fillAmount);
  s.Field("fill", &Image::fill);
  s.Field("keepAspect", &Image::keepAspect);
  s.Field("sliceScale", &Image::sliceScale);
}

void Image::OnCreate() {
  const Node& node = *GetNode();
  if (node.SizeDelta() == Vec2(0) && node.AnchorMin() == node.AnchorMax()) SetNativeSize();
}

void Image::SetNativeSize() {
  if (ShownPicture()) GetNode()->SetSize(ShownPicture()->size);
}

void Image::Draw(Painter& painter) {
  const Sprite& shown = ShownPicture() ? *ShownPicture() : Sprites::White();
  const Rect area = Area(shown);
  const float amount = Clamp01(fillAmount);
  if (amount == 0 || area.Width() <= 0 || area.Height() <= 0) return;

  if (amount < 1 && (fill == FillMethod::clockwise || fill == FillMethod::counterclockwise)) {
    constexpr float kTop = 90;
    const float sweep = 360 * amount;
    // The sweep is positive either way: clockwise at 0.25 it runs from 0 to 90, ending at the top,
    // and counterclockwise from 90 to 180.
    painter.DrawSector(shown, area, fill == FillMethod::clockwise ? kTop - sweep : kTop, sweep);
  } else if (shown.IsSliced()) {
    // A sliced bar gets shorter instead of being cut off, so it keeps its rounded end.
    painter.DrawSliced(shown, FilledPart(area, fill, amount), sliceScale);
  } else {
    // Box and picture are cut by the same share, so the visible part is not squeezed.
    painter.DrawQuad(shown, FilledPart(area, fill, amount), {}, FilledPart(Painter::kWhole, fill, amount));
  }
}

Rect Image::Area(const Sprite& shown) const {
  const Rect rect = GetNode()->LocalRect();
  if (!keepAspect) return rect;
  // A 50 by 50 picture in a 200 by 100 node has ratios 4 and 2; the smaller makes it 100 by 100.
  const Vec2 ratios = rect.Size() / shown.size;
  const Vec2 half = shown.size * std::min(ratios.x, ratios.y) / 2.f;
  return {rect.Center() - half, rect.Center() + half};
}
