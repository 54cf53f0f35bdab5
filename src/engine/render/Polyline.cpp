#include "engine/render/Polyline.h"

#include "engine/render/Painter.h"

namespace {

/// Turns up to about 30 degrees are mitred; sharper ones are rounded.
constexpr float kLeastMitreCosine = 0.86f;
constexpr float kRoundingStep = 15 * kDegToRad;
/// Points closer than this share of the width add nothing but an unsteady direction.
constexpr float kShortestStep = 0.02f;
/// A picture is stretched rather than repeated more often than this in one segment.
constexpr float kMostRepeats = 1024;

Vec2 LeftOf(Vec2 direction) { return {-direction.y, direction.x}; }

/// A white band with soft edges, for lines without a picture.
const SpritePtr& PlainBand() {
  static const SpritePtr band = [] {
    constexpr int kHeight = 24;
    Bitmap bitmap(8 * kHeight, kHeight, {255, 255, 255, 255});
    for (int x = 0; x < bitmap.Width(); ++x) bitmap.At(x, 0) = bitmap.At(x, kHeight - 1) = {};
    return Sprites::FromBitmap(std::move(bitmap));
  }();
  return band;
}

/// Adds a line to a mesh point by point.
class LineBuilder {
 public:
  LineBuilder(Mesh& mesh, float width, bool roundCaps)
      : mMesh(mesh),
        mRadius(width / 2),
        mRepeatLength(width * mesh.picture->size.x / mesh.picture->size.y),
        mRoundCaps(roundCaps) {}

  void Build(const std::vector<Vec2>& points) {
    mFrom = mTo = points.front();
    for (const Vec2& point : points) {
      if (glm::distance(point, mTo) > kShortestStep * 2 * mRadius) ContinueTo(point);
    }
    if (mFrom == mTo) {
      if (mRoundCaps) AddFan(mTo, {1, 0}, 2 * kPi);
      return;
    }
    AddSegment(LeftOf(mDirection));
    if (mRoundCaps) AddFan(mTo, LeftOf(mDirection), -kPi);
  }

 private:
  /// Finishes the pending segment, whose end depends on where the line goes next.
  void ContinueTo(Vec2 point) {
    const Vec2 direction = glm::normalize(point - mTo);
    Vec2 side = LeftOf(direction);
    const float cosine = glm::dot(direction, mDirection);
    if (mFrom == mTo) {
      if (mRoundCaps) AddFan(mTo, side, kPi);
    } else if (cosine >= kLeastMitreCosine) {
      side = (side + LeftOf(mDirection)) / (1 + cosine);
      AddSegment(side);
    } else {
      AddSegment(LeftOf(mDirection));
      const float turn = std::atan2(glm::dot(direction, LeftOf(mDirection)), cosine);
      AddFan(mTo, turn > 0 ? -LeftOf(mDirection) : LeftOf(mDirection), turn);
    }
    mFrom = std::exchange(mTo, point);
    mDirection = direction;
    mStartSide = side;
  }

  /// The picture shares a texture with others, so the segment is cut wherever the picture starts over.
  void AddSegment(Vec2 endSide) {
    const float repeats = std::min(glm::distance(mFrom, mTo) / mRepeatLength, kMostRepeats);
    const auto addCrossing = [&](float done, float u) {
      const Vec2 middle = Lerp(mFrom, mTo, done / repeats);
      const Vec2 side = Lerp(mStartSide, endSide, done / repeats) * mRadius;
      mMesh.AddVertex(middle - side, {}, {u, 0});
      return mMesh.AddVertex(middle + side, {}, {u, 1});
    };
    for (float done = 0; done < repeats;) {
      const int start = addCrossing(done, mU);
      const bool startsOver = 1 - mU <= repeats - done;
      const float endU = startsOver ? 1 : mU + repeats - done;
      done = startsOver ? done + 1 - mU : repeats;
      const int end = addCrossing(done, endU);
      mMesh.AddQuad(start - 1, end - 1, end, start);
      mU = startsOver ? 0 : endU;
    }
  }

  /// Sweeps half of the picture's cross-section around a point, from the direction `from` through `radians`.
  void AddFan(Vec2 center, Vec2 from, float radians) {
    const int steps = std::max(1, CeilToInt(std::abs(radians) / kRoundingStep));
    const int hub = mMesh.AddVertex(center, {}, {mU, 0.5f});
    for (int step = 0; step <= steps; ++step) {
      const float angle = radians * step / steps;
      const Vec2 spoke = from * std::cos(angle) + LeftOf(from) * std::sin(angle);
      const int rim = mMesh.AddVertex(center + spoke * mRadius, {}, {mU, 1});
      if (step > 0) mMesh.AddTriangle(hub, rim - 1, rim);
    }
  }

  Mesh& mMesh;
  float mRadius;
  float mRepeatLength;
  bool mRoundCaps;
  // The pending segment.
  Vec2 mFrom;
  Vec2 mTo;
  Vec2 mDirection;
  Vec2 mStartSide;
  float mU = 0;
};

}  // namespace

void Polyline::Describe(Schema<Polyline>& s) {
  s.Base<Drawable>();
  s.Field("points", &Polyline::points);
  s.Field("picture", &Polyline::picture);
  s.Field("width", &Polyline::width);
  s.Field("widthInPixels", &Polyline::widthInPixels);
  s.Field("worldSpace", &Polyline::worldSpace);
  s.Field("roundCaps", &Polyline::roundCaps);
}

void Polyline::Draw(Painter& painter) {
  if (points.empty() || width <= 0) return;
  if (worldSpace) painter.UseWorldSpace();
  mMesh.Clear();
  mMesh.picture = picture ? picture : PlainBand();
  LineBuilder(mMesh, widthInPixels ? width * painter.VirtualPixel() : width, roundCaps).Build(points);
  painter.DrawMesh(mMesh);
}
