/*
 * Turns drawables into vertices and indices for the batch. Paint prepares the tint, clip, mask,
 * effects and frame, then calls the drawable's Draw, which calls back into the drawing methods
 * here. These end in one of the two Emit overloads, which drop what lies off the target, ask the
 * picture cache for a copy at a fitting scale and fill the batch. The drawing methods read what
 * Paint left in the members, so they belong inside that callback.
 */
#include "engine/render/Painter.h"

#include "engine/render/Batch.h"
#include "engine/render/PictureCache.h"

namespace {

constexpr float kFullOutline = 3;
constexpr float kFullOutlineGlow = 10;
/// Half the width of the shine, as a share of its way across the picture, and how far it leans.
constexpr float kShineReach = 0.14f;
constexpr float kShineSlant = 0.3f;
constexpr float kTiny = 1e-5f;

uint8_t ToByte(float value) { return static_cast<uint8_t>(Clamp01(value) * 255 + 0.5f); }

Pixel ToBytes(Color color) { return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}; }

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

bool IsOutside(const Rect& box, Vec2 targetSize) {
  return box.max.x < 0 || box.max.y < 0 || box.min.x > targetSize.x || box.min.y > targetSize.y;
}

bool IsShining(const Material& material) { return material.shine > 0 && material.shine < 1; }

/// The share of their size that the borders of a sliced picture can keep in a rectangle of `size`.
float BorderFit(const Insets& borders, Vec2 size) {
  // Borders of 20 and 20 in a width of 30 give 0.75. The smaller fit serves both axes, so corners
  // keep their proportions. Without borders, kTiny prevents a division by zero and the result is
  // capped at 1.
  const Vec2 needed(borders.left + borders.right, borders.bottom + borders.top);
  const Vec2 fit = glm::abs(size) / glm::max(needed, kTiny);
  return std::min({1.f, fit.x, fit.y});
}

/// Where a ray from the middle of the unit square leaves it.
Vec2 OnUnitSquare(float degrees) {
  const Vec2 direction = UnitVector(degrees);
  // Dividing by the larger component stretches the direction until it meets an edge: 45 degrees
  // gives the corner (1, 1).
  return 0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
}

}  // namespace

Painter::Painter(Batch& batch, PictureCache& pictures) : mBatch(batch), mPictures(pictures) {}

void Painter::Paint(Drawable& drawable, const DrawState& state, const View& view) {
  const Material& material = drawable.material;
  mTint = drawable.color;
  mTint.a *= state.alpha * material.alpha * (1 - material.fade);
  if (mTint.a <= 0 || &drawable == state.unseen) return;

  // States are compared by address, so consecutive drawables under one state set the clip and mask
  // once.
  if (&state != mState) {
    mState = &state;
    mView = view;
    ApplyClipAndMask();
  }
  mMaterial = &material;
  mAdditive = material.additive;
  mShowsAtOnce = false;
  // Settled before Draw, because Emit tells the batch about effects and must add one effects
  // record per vertex when there are any.
  mHasEffects = state.grey || material.grey > 0 || material.flash > 0 || material.outline > 0 ||
                material.negative > 0 || IsShining(material);
  mFrame = ToTarget(drawable.GetNode()->WorldPlacement());
  drawable.Draw(*this);
}

Painter::Frame Painter::ToTarget(const Affine& world) const {
  const Vec2 scale = mView.scale * mState->zoom;
  // The zoom moves the origin as well as scaling the axes, so things grow about the state's zero
  // point, not their own. The shift comes after the zoom and is not scaled by it.
  const Vec2 origin = Vec2(world.origin) * mState->zoom + mState->shift;
  return {Vec2(world.x) * scale, Vec2(world.y) * scale, mView.Point(origin)};
}

void Painter::ApplyClipAndMask() {
  std::optional<Rect> clip = mState->clip;
  // The clip goes through the view alone, whereas the mask's shape below also takes the state's
  // zoom and shift.
  if (clip) clip = Rect{mView.Point(clip->min), mView.Point(clip->max)};
  mBatch.SetClip(clip);
  if (!mState->mask.picture) return mBatch.SetMask({});

  const auto& [picture, node, inverse] = mState->mask;
  const Frame shape = ToTarget(node->WorldPlacement()).Over(node->LocalRect());
  const float determinant = Cross(shape.x, shape.y);
  // A shape without any area has everything outside it.
  std::array<float, 6> rows{0, 0, -1, 0, 0, -1};
  // Inverts the shape's axes, so that the rows turn a target pixel into 0 to 1 across the mask.
  // With axes (200, 0) and (0, 100) and an origin of (50, 10), the first row is 0.005, 0, -0.25,
  // and x = 150 gives 0.5.
  if (std::abs(determinant) > kTiny) {
    const Vec2 u = Vec2(shape.y.y, -shape.y.x) / determinant;
    const Vec2 v = Vec2(-shape.x.y, shape.x.x) / determinant;
    rows = {u.x, u.y, -glm::dot(u, shape.origin), v.x, v.y, -glm::dot(v, shape.origin)};
  }

  const Insets& slices = picture->slices;
  const auto sharesOf = [&](Vec2 size) {
    const Vec2 low = glm::clamp(Vec2(slices.left, slices.bottom) / size, kTiny, 1.f);
    const Vec2 high = glm::clamp(Vec2(slices.right, slices.top) / size, kTiny, 1.f);
    return std::array{low.x, low.y, high.x, high.y};
  };
  // The middle keeps a sliver, because the shader divides by it.
  const Vec2 size = glm::max(node->Size(), kTiny);
  // Enlarging the size has the same effect as shrinking the borders: a width of 30 with borders of
  // 20 and 20 becomes 30 / 0.75 = 40, and each border takes just under half.
  const Vec2 roomy = size / BorderFit(slices, size) + 0.01f;
  const PictureCache::Placement& place = mPictures.Place(*picture, 1);
  const std::array area{place.origin.x, place.origin.y, place.extent.x, place.extent.y};
  mBatch.SetMask({place.texture, rows, area, sharesOf(roomy), sharesOf(picture->size), inverse});
}

// Lasts until the next Paint sets the frame from its own drawable's node.
void Painter::UseWorldSpace() { mFrame = ToTarget({}); }

// The longer axis counts, so an unevenly stretched picture gets enough detail in both directions.
float Painter::Scale() const { return std::max(glm::length(mFrame.x), glm::length(mFrame.y)); }

// The result is in local units: on a target twice as high as the virtual screen, at 4 target
// pixels per unit, it is 2 / 4 = 0.5.
float Painter::VirtualPixel() const { return mBatch.Size().y / kVirtualScreen.y / std::max(Scale(), kTiny); }

bool Painter::IsAtRest() const {
  const Vec2 rest = mView.scale * mState->restScale;
  // Compares the axes with those of an unturned node at the rest scale, so turning, flipping or
  // resizing ends the rest, but moving does not.
  const float error = glm::length(mFrame.x - Vec2(rest.x, 0)) + glm::length(mFrame.y - Vec2(0, rest.y));
  return mState->onScreen && error < 0.001f;
}

void Painter::DrawQuad(const Sprite& picture, const Rect& area, Color color, const Rect& part) {
  Emit(picture, mFrame.Over(area), part, color);
}

void Painter::DrawSprite(const Sprite& picture, const Affine& placement, Color color) {
  const Frame placed{mFrame.Direction(placement.x), mFrame.Direction(placement.y), mFrame.Point(placement.origin)};
  Emit(picture, placed.Over(picture.Bounds()), kWhole, color);
}

void Painter::DrawAligned(const Sprite& picture, Vec2 position, Color color) {
  // Only the position passes through the frame; the picture stays upright at one of its pixels per
  // target pixel. Rounding keeps it from landing between pixels and blurring.
  const Vec2 corner = glm::round(mFrame.Point(position)) + picture.Bounds().min;
  Emit(picture, {{picture.size.x, 0}, {0, picture.size.y}, corner}, kWhole, color, 1);
}

void Painter::DrawSliced(const Sprite& picture, const Rect& area, float borderScale) {
  const Insets& slices = picture.slices;
  // Borders that do not fit shrink together: 20 and 20 in a width of 30 at scale 1 become 15 and
  // 15.
  borderScale *= BorderFit(slices, area.Size() / borderScale);
  const Vec2 low(slices.left, slices.bottom);
  const Vec2 high(slices.right, slices.top);
  // The sign keeps borders pointing inwards when the area is flipped, with its max below its min.
  const Vec2 inward = glm::sign(area.Size()) * borderScale;
  const std::array points{area.min, area.min + low * inward, area.max - high * inward, area.max};
  const std::array uvs{Vec2(0), low / picture.size, 1.f - high / picture.size, Vec2(1)};

  // Neighbouring slices share their vertices, so no seam can open between them.
  mScratch.Clear();
  for (size_t row = 0; row < points.size(); ++row) {
    for (size_t column = 0; column < points.size(); ++column) {
      const int corner = mScratch.AddVertex({points[column].x, points[row].y}, {}, {uvs[column].x, uvs[row].y});
      const int below = corner - Count(points);
      // Each vertex closes the cell before it in both directions. The first row and column close
      // none, and a missing border leaves an empty cell that is skipped.
      const bool hasArea =
          row > 0 && column > 0 && points[row].y != points[row - 1].y && points[column].x != points[column - 1].x;
      if (hasArea) mScratch.AddQuad(below - 1, below, corner, corner - 1);
    }
  }
  Emit(picture, mScratch, Scale() * borderScale);
}

void Painter::DrawSector(const Sprite& picture, const Rect& area, float start, float sweep) {
  constexpr float kFirstCorner = 45;
  constexpr float kQuarter = 90;
  mScratch.Clear();
  const auto add = [&](Vec2 uv) { return mScratch.AddVertex(area.min + uv * area.Size(), {}, uv); };
  const int center = add({0.5f, 0.5f});
  start = std::fmod(start, 360.f);
  const float end = start + std::min(sweep, 360.f);
  add(OnUnitSquare(start));
  // Begins at the last corner of the square at or before the start, so the fan bends exactly at
  // the corners. From 100 with a sweep of 100, the rim points are 100, 135 and 200, which make two
  // triangles.
  float corner = kFirstCorner + kQuarter * std::floor((start - kFirstCorner) / kQuarter);
  while (corner < end) {
    corner += kQuarter;
    const int next = add(OnUnitSquare(std::min(corner, end)));
    mScratch.AddTriangle(center, next - 1, next);
  }
  Emit(picture, mScratch, MeshScale(mScratch, picture));
}

void Painter::DrawMesh(const Mesh& mesh) {
  const Sprite& picture = mesh.picture ? *mesh.picture : Sprites::White();
  Emit(picture, mesh, MeshScale(mesh, picture));
}

/// Target pixels to one of the picture, along the most stretched edge of the first triangles.
float Painter::MeshScale(const Mesh& mesh, const Sprite& picture) const {
  constexpr size_t kEdgesToMeasure = 6;
  float scale = 0;
  for (size_t i = 1; i < std::min(mesh.indices.size(), kEdgesToMeasure); ++i) {
    const Vertex& from = mesh.vertices[mesh.indices[i - 1]];
    const Vertex& to = mesh.vertices[mesh.indices[i]];
    const float inPicture = glm::length((to.uv - from.uv) * picture.size);
    if (inPicture < kTiny) continue;
    scale = std::max(scale, glm::length(mFrame.Direction(to.position - from.position)) / inPicture);
  }
  // Edges that cover no stretch of the picture tell nothing, so a mesh whose vertices share one uv
  // falls back to 1.
  return scale > 0 ? scale : 1;
}

void Painter::Emit(const Sprite& picture, const Frame& quad, const Rect& part, Color color, float scale) {
  const Vec2 middle = quad.Point({0.5f, 0.5f});
  // Half the summed axes reach from the middle to the sides of the box around the quad, even when
  // it is turned.
  const Vec2 reach = (glm::abs(quad.x) + glm::abs(quad.y)) * 0.5f;
  if (IsOutside({middle - reach, middle + reach}, mBatch.Size())) return;
  // Zero asks for the scale to be worked out here: 200 target pixels showing 100 picture pixels
  // give 2, and the more stretched axis wins.
  if (scale == 0) {
    const Vec2 span = part.Size() * picture.size;
    const Vec2 squares = Vec2(glm::dot(quad.x, quad.x), glm::dot(quad.y, quad.y)) / (span * span);
    scale = std::sqrt(std::max(squares.x, squares.y));
  }

  const PictureCache::Placement* placed = mPictures.Place(picture, scale, [this] { return MayWait(); });
  // Without a placement the quad is left out of this drawing.
  if (!placed) return;
  const PictureCache::Placement& place = *placed;
  // Prepare comes before the vertices, since the index it returns is the base for the quad's own 0
  // to 3.
  const uint32_t first = mBatch.Prepare(place.texture, mHasEffects, std::abs(Cross(quad.x, quad.y)));
  const Pixel packed = Pack(color);
  const auto addCorner = [&](Vec2 position, Vec2 uv) {
    mBatch.AddVertex({position, place.origin + uv * place.extent, packed});
    if (mHasEffects) EmitEffects(uv);
  };
  addCorner(quad.origin, part.min);
  addCorner(quad.origin + quad.x, {part.max.x, part.min.y});
  addCorner(quad.origin + quad.x + quad.y, part.max);
  addCorner(quad.origin + quad.y, {part.min.x, part.max.y});
  for (const uint32_t corner : {0, 1, 2, 0, 2, 3}) mBatch.AddIndex(first + corner);
}

void Painter::Emit(const Sprite& picture, const Mesh& mesh, float scale) {
  if (mesh.indices.empty()) return;
  // Starts inside out, so the first vertex sets both corners.
  Rect box{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
  for (const Vertex& vertex : mesh.vertices) {
    const Vec2 position = mFrame.Point(vertex.position);
    box = {glm::min(box.min, position), glm::max(box.max, position)};
  }
  if (IsOutside(box, mBatch.Size())) return;

  const PictureCache::Placement* placed = mPictures.Place(picture, scale, [this] { return MayWait(); });
  if (!placed) return;
  const PictureCache::Placement& place = *placed;
  const uint32_t first = mBatch.Prepare(place.texture, mHasEffects, box.Width() * box.Height());
  for (const Vertex& vertex : mesh.vertices) {
    mBatch.AddVertex({mFrame.Point(vertex.position), place.origin + vertex.uv * place.extent, Pack(vertex.color)});
    if (mHasEffects) EmitEffects(vertex.uv);
  }
  for (const int index : mesh.indices) mBatch.AddIndex(first + index);
}

void Painter::EmitEffects(Vec2 uv) {
  const Material& material = *mMaterial;
  Batch::Effects effects{.flash = ToBytes(material.flashColor.WithAlpha(material.flash)),
                         .grey = mState->grey ? 1 : Clamp01(material.grey),
                         .negative = Clamp01(material.negative)};
  if (material.outline > 0) {
    // An outline of 1.5 with a glow of 5 is blended 0.125 towards white and gets an alpha of 0.5 +
    // 1/3. Larger sums are capped in ToByte.
    const float glow = material.outlineGlow / kFullOutlineGlow;
    const Color color = Lerp(material.outlineColor, Color::White(), glow * glow / 2);
    effects.glow = ToBytes(color.WithAlpha(material.outline / kFullOutline + glow * 2 / 3));
  }
  if (IsShining(material)) {
    const float along = Lerp(uv.x, 1 - uv.y, kShineSlant);
    // Measured in half widths of the band, so its edges lie at -1 and 1. The middle travels from
    // -0.14 to 1.14, which lets the band enter and leave completely.
    effects.shineDistance = (along - Lerp(-kShineReach, 1 + kShineReach, material.shine)) / kShineReach;
  }
  mBatch.AddEffects(effects);
}

Pixel Painter::Pack(Color color) const {
  const Color tinted = color * mTint;
  const float alpha = Clamp01(tinted.a);
  // Under premultiplied blending, zero alpha covers nothing and only adds: white at half alpha
  // packs to 128 in all four channels, or with alpha 0 when additive.
  return ToBytes({tinted.r * alpha, tinted.g * alpha, tinted.b * alpha, mAdditive ? 0 : alpha});
}
