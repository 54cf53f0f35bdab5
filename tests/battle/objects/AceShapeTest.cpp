// Shapes drawn as a hand draws them, and whether they release the ace.

#include <functional>
#include <random>

#include "battle/flow/BattleConfigData.h"
#include "tests/support/BattleTest.h"

namespace {

using Line = std::vector<Vec2>;

/// The touch input's rate, and how far a finger must move before it adds a point.
constexpr float kFrameTime = 1 / 60.f;
constexpr float kMinMove = 0.05f;
constexpr int kLinesPerKind = 200;

/// A closed path, walked by distance along it.
class Outline {
 public:
  explicit Outline(Line corners) : mPoints(std::move(corners)) {
    mPoints.push_back(mPoints.front());
    mWalked.push_back(0);
    for (size_t i = 1; i < mPoints.size(); ++i)
      mWalked.push_back(mWalked.back() + glm::distance(mPoints[i - 1], mPoints[i]));
  }

  float Length() const { return mWalked.back(); }

  Vec2 At(float walked) const {
    walked = std::fmod(walked, Length());
    if (walked < 0) walked += Length();
    const size_t i = std::upper_bound(mWalked.begin(), mWalked.end(), walked) - mWalked.begin();
    const size_t from = std::min(i, mPoints.size() - 1) - 1;
    const float segment = mWalked[from + 1] - mWalked[from];
    return Lerp(mPoints[from], mPoints[from + 1], segment > 0 ? (walked - mWalked[from]) / segment : 0);
  }

 private:
  Line mPoints;
  std::vector<float> mWalked;
};

/// Draws with a seeded hand: any size that fits the screen and the ace's length, turned any way, begun anywhere and
/// gone round either way, at a hand's changing speed, with a finger's tremor and a slow drift, closed short of the
/// start or a little past it.
class Hand {
 public:
  explicit Hand(unsigned seed) : mRandom(seed) {}

  float Uniform(float from, float to) { return std::uniform_real_distribution<float>(from, to)(mRandom); }

  Line Ellipse(float aspect) {
    Line points;
    for (int i = 0; i < 180; ++i) points.push_back(UnitVector(i * 2.f) * Vec2(aspect, 1));
    return DrawClosed(Outline(points), 0);
  }

  /// A triangle with these angles at its first two corners.
  Line Triangle(float first, float second) {
    const float third = 180 - first - second;
    const float side = std::sin(second * kDegToRad) / std::sin(third * kDegToRad);
    return Polygon({{0, 0}, {1, 0}, UnitVector(first) * side});
  }

  Line Polygon(const Line& corners) {
    Line dense;
    for (size_t i = 0; i < corners.size(); ++i) {
      for (int step = 0; step < 40; ++step)
        dense.push_back(Lerp(corners[i], corners[(i + 1) % corners.size()], step / 40.f));
    }
    return DrawClosed(Outline(dense), Uniform(0, 0.08f));
  }

  /// A line that wanders, bending one way and then the other.
  Line Scribble() {
    Line path{{0, 0}};
    float heading = Uniform(0, 360);
    float bend = 0;
    const float length = Uniform(8, 24);
    for (float walked = 0; walked < length; walked += 0.1f) {
      bend = std::clamp(bend + Uniform(-60, 60), -150.f, 150.f);
      heading += bend * 0.1f;
      path.push_back(path.back() + UnitVector(heading) * 0.1f);
    }
    return DrawOpen(path);
  }

  /// Strokes back and forth, each a little further on, as in shading.
  Line Zigzag() {
    const float stroke = Uniform(2, 5);
    const float advance = Uniform(0.3f, 1);
    const int strokes = std::uniform_int_distribution(4, 8)(mRandom);
    Line path{{0, 0}};
    for (int i = 1; i <= strokes; ++i) path.push_back({i % 2 == 1 ? stroke : 0, i * advance});
    return DrawOpen(Turned(path));
  }

  /// Out along a gently bent line and back along it, a little to one side.
  Line OutAndBack() {
    const float length = Uniform(3, 12);
    const float bend = Uniform(-0.1f, 0.1f) * length;
    const float aside = Uniform(0, 0.4f);
    Line path;
    for (int i = 0; i <= 20; ++i) {
      const float t = i / 20.f;
      path.push_back({t * length, bend * 4 * t * (1 - t)});
    }
    for (int i = 20; i >= 0; --i) {
      const float t = i / 20.f;
      path.push_back({t * length, bend * 4 * t * (1 - t) + aside * std::sin(t * kPi)});
    }
    return DrawOpen(Turned(path));
  }

  /// Out along a straight line and back along another to beside the start, the legs opening a little.
  Line OutAndBeside() {
    const float out = Uniform(3, 8);
    const float back = out * Uniform(0.9f, 1.1f);
    // The end lies within the distance that the ace allows between the ends.
    const float widest = std::min(40.f, 2 * std::asin(1.2f / out) / kDegToRad);
    const float opening = Uniform(12, widest) * kDegToRad;
    const Vec2 tip(out, 0);
    const Vec2 end = tip + Vec2(-std::cos(opening), std::sin(opening)) * back;
    Line path;
    for (int i = 0; i <= 20; ++i) path.push_back(tip * (i / 20.f));
    for (int i = 1; i <= 20; ++i) path.push_back(Lerp(tip, end, i / 20.f));
    return DrawOpen(Turned(path));
  }

 private:
  Line Turned(Line path) {
    const float angle = Uniform(0, 360) * kDegToRad;
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    for (Vec2& point : path) point = {c * point.x - s * point.y, s * point.x + c * point.y};
    return path;
  }

  /// Round the outline from a random point, `rounding` of its length smoothing each corner.
  Line DrawClosed(const Outline& shape, float rounding) {
    const float scale = Uniform(8, 24) / shape.Length();
    const float angle = Uniform(0, 360) * kDegToRad;
    const float c = std::cos(angle) * scale;
    const float s = std::sin(angle) * scale;
    const float start = Uniform(0, shape.Length());
    const float way = mRandom() % 2 == 0 ? 1 : -1;
    const float corner = rounding * shape.Length();
    const auto at = [&](float walked) {
      Vec2 sum;
      for (int i = -4; i <= 4; ++i) sum += shape.At(start + way * walked + corner * i / 8);
      const Vec2 point = sum / 9.f;
      return Vec2(c * point.x - s * point.y, s * point.x + c * point.y);
    };
    const float gap = Uniform(-0.5f, 1.5f);
    return Trace([&](float walked) { return at(walked / scale); }, shape.Length() * scale - gap,
                 shape.Length() * scale);
  }

  Line DrawOpen(const Line& path) {
    const Outline walk(path);
    // An outline closes on itself; an open path ends where it ends.
    const float length = walk.Length() - glm::distance(path.front(), path.back());
    return Trace([&](float walked) { return walk.At(walked); }, length, length);
  }

  /// The points that the touch input takes as a finger goes `length` along `path`, whose size is `size`.
  Line Trace(const std::function<Vec2(float)>& path, float length, float size) {
    const float speed = Uniform(4, 12);
    const float shake = Uniform(0.02f, 0.08f);
    const float drift = Uniform(0, 0.03f) * size / kPi;
    Vec2 shakeRate(Uniform(5, 11), Uniform(5, 11));
    Vec2 driftRate(Uniform(0.4f, 1.5f), Uniform(0.4f, 1.5f));
    Vec2 phase(Uniform(0, 2 * kPi), Uniform(0, 2 * kPi));
    const float offset = Uniform(0, 2 * kPi);
    const auto hand = [&](float time) {
      return Vec2(std::sin(2 * kPi * shakeRate.x * time + phase.x), std::sin(2 * kPi * shakeRate.y * time + phase.y)) *
                 shake +
             Vec2(std::sin(2 * kPi * driftRate.x * time + offset), std::cos(2 * kPi * driftRate.y * time)) * drift;
    };
    Line line{path(0)};
    const Vec2 rest = hand(0);
    float walked = 0;
    for (float time = kFrameTime; walked < length; time += kFrameTime) {
      walked = std::min(length, walked + speed * kFrameTime * (1 + 0.3f * std::sin(time * 7)));
      const Vec2 touch = path(walked) + hand(time) - rest;
      if (glm::distance(touch, line.back()) > kMinMove) line.push_back(touch);
    }
    return line;
  }

  std::mt19937 mRandom;
};

class AceShapeTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    Hero().AddSkillById("TestAce", 1);
    Hero().PresetAceSkill();
    Hero().RecoveryRage(999);
  }

  /// As the input would hand the line over, having paid for `length`.
  static bool Releases(const Line& drawn, std::optional<float> length = {}) {
    std::vector<Vec3> line;
    float walked = 0;
    for (const Vec2& point : drawn) {
      if (!line.empty()) walked += glm::distance(Vec2(line.back()), point);
      line.emplace_back(point, -25);
    }
    Hero().mAlreadyDrawLineDis = length.value_or(walked);
    return Hero().IsAceLine(line);
  }

  /// A clean circle of that length, whose ends lie `gap` apart.
  static Line Circle(float length, float gap) {
    const float radius = length / (2 * kPi);
    const float missing = 2 * std::asin(gap / (2 * radius));
    Line line;
    for (int i = 0; i <= 100; ++i) line.push_back(UnitVector((2 * kPi - missing) * i / 100 / kDegToRad) * radius);
    return line;
  }
};

}  // namespace

TEST_F(AceShapeTest, HandDrawnShapesReleaseTheAceAndScribblesDoNot) {
  const struct {
    const char* kind;
    std::function<Line(Hand&)> draw;
    bool closed;
  } kinds[] = {
      {"circle", [](Hand& hand) { return hand.Ellipse(1); }, true},
      {"ellipse", [](Hand& hand) { return hand.Ellipse(hand.Uniform(1.2f, 3)); }, true},
      {"equilateral triangle", [](Hand& hand) { return hand.Triangle(60, 60); }, true},
      {"isosceles triangle",
       [](Hand& hand) {
         const float apex = hand.Uniform(25, 120);
         return hand.Triangle((180 - apex) / 2, (180 - apex) / 2);
       },
       true},
      {"right triangle", [](Hand& hand) { return hand.Triangle(90, hand.Uniform(20, 70)); }, true},
      {"flat triangle",
       [](Hand& hand) {
         const float widest = hand.Uniform(100, 135);
         const float first = hand.Uniform(15, 180 - widest - 15);
         return hand.Triangle(first, 180 - widest - first);
       },
       true},
      {"square",
       [](Hand& hand) {
         return hand.Polygon({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
       },
       true},
      {"rectangle",
       [](Hand& hand) {
         const float aspect = hand.Uniform(1.2f, 3);
         return hand.Polygon({{0, 0}, {aspect, 0}, {aspect, 1}, {0, 1}});
       },
       true},
      {"scribble", [](Hand& hand) { return hand.Scribble(); }, false},
      {"zigzag", [](Hand& hand) { return hand.Zigzag(); }, false},
      {"out and back", [](Hand& hand) { return hand.OutAndBack(); }, false},
      {"out and back beside the start", [](Hand& hand) { return hand.OutAndBeside(); }, false},
  };
  for (const auto& kind : kinds) {
    Hand hand(&kind - kinds + 1);
    int released = 0;
    for (int i = 0; i < kLinesPerKind; ++i) released += Releases(kind.draw(hand));
    const float rate = 1.f * released / kLinesPerKind;
    if (kind.closed) {
      EXPECT_GE(rate, 0.98f) << kind.kind;
    } else {
      EXPECT_LE(rate, 0.02f) << kind.kind;
    }
  }
}

TEST_F(AceShapeTest, TheEndsMustMeetAndTheLineFitTheWindow) {
  const BattleConfigData& config = *BattleConfigData::Instance;
  const float shortest = config.mUseAceDisMinDis;
  const float longest = config.mUseAceDisMaxDis;
  const struct {
    float length, gap;
    bool releases;
  } cases[] = {
      {20, 2.45f, true},
      {20, 2.55f, false},
      {shortest - 0.05f, 0.2f, false},
      {shortest, 0.2f, false},
      {shortest + 0.05f, 0.2f, true},
      {longest - 0.05f, 0.2f, true},
      {longest, 0.2f, false},
      {longest + 0.05f, 0.2f, false},
  };
  for (const auto& test : cases) {
    EXPECT_EQ(Releases(Circle(test.length, test.gap), test.length), test.releases)
        << "length " << test.length << ", gap " << test.gap;
  }
}
