/*
 * Draws a node's picture as a sector, a sliced or a plain rectangle, all from the same Area() that
 * hit testing and measuring use.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/Painter.h"

void SpriteRenderer::Describe(Schema<SpriteRenderer>& s) {
  s.Base<Drawable>();
  s.Field("picture", &SpriteRenderer::picture);
  s.Field("flipX", &SpriteRenderer::flipX);
  s.Field("flipY", &SpriteRenderer::flipY);
}

void SpriteRenderer::Draw(Painter& painter) {
  if (!picture) return;
  const Vec2 flip(flipX ? -1 : 1, flipY ? -1 : 1);
  Rect area = Area();
  // Flipping may leave min above max, which mirrors the picture: x from -1 to 3 becomes 1 to -3.
  area = {area.min * flip, area.max * flip};
  if (material.arcCut > 0) {
    // An arcCut of 90 with arcAngle 0 gives a start of -90 and a sweep of 270.
    painter.DrawSector(*picture, area, material.arcCut - material.arcAngle - 180, 360 - material.arcCut);
  } else if (picture->IsSliced()) {
    painter.DrawSliced(*picture, area, 1 / kPixelsPerUnit);
  } else {
    painter.DrawQuad(*picture, area);
  }
}

Rect SpriteRenderer::HitArea() const {
  Rect area = Area();
  // Swaps the edges as well, -1 to 3 becoming -3 to 1, because Covers needs a positive width.
  if (flipX) area = {{-area.max.x, area.min.y}, {-area.min.x, area.max.y}};
  if (flipY) area = {{area.min.x, -area.max.y}, {area.max.x, -area.min.y}};
  return area;
}

Vec2 SpriteRenderer::BoundsSize() const { return Area().Size() * glm::abs(Vec2(GetNode()->WorldScale())); }

Rect SpriteRenderer::Area() const {
  if (!picture || GetNode()->Size() != Vec2(0)) return GetNode()->LocalRect();
  const Rect bounds = picture->Bounds();
  return {bounds.min / kPixelsPerUnit, bounds.max / kPixelsPerUnit};
}
