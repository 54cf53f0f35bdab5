// Shapes drawn as a hand draws them, and whether they release the ace.

#include <fmt/format.h>
#include <cstdio>
#include <functional>
#include <random>

#include "battle/flow/BattleConfigData.h"
#include "tests/support/BattleTest.h"
#include "battle/objects/GeometryManager.h"

namespace {

using Line = std::vector<Vec2>;

/// The touch input's rate, and how far a finger must move before it adds a point.
constexpr float kFrameTime = 1 / 60.f;
constexpr float kMinMove = 0.05f;
constexpr int kLinesPerKind = 600;

/// A path walked by distance along it; a closed one goes on round and round.
class Walk {
 public:
  explicit Walk(Line points, bool closed = true) : mPoints(std::move(points)), mClosed(closed) {
    if (closed) mPoints.push_back(mPoints.front());
    mWalked.push_back(0);
    for (size_t i = 1; i < mPoints.size(); ++i)
      mWalked.push_back(mWalked.back() + glm::distance(mPoints[i - 1], mPoints[i]));
  }

  float Length() const { return mWalked.back(); }

  /// The largest distance between two of its points.
  float Across() const {
    float across = 0;
    for (const Vec2& a : mPoints) {
      for (const Vec2& b : mPoints) across = std::max(across, glm::distance(a, b));
    }
    return across;
  }

  Vec2 At(float walked) const {
    if (mClosed) {
      walked = std::fmod(walked, Length());
      if (walked < 0) walked += Length();
    }
    walked = std::clamp(walked, 0.f, Length());
    const size_t i = std::upper_bound(mWalked.begin(), mWalked.end(), walked) - mWalked.begin();
    const size_t from = std::min(i, mPoints.size() - 1) - 1;
    const float segment = mWalked[from + 1] - mWalked[from];
    return Lerp(mPoints[from], mPoints[from + 1], segment > 0 ? (walked - mWalked[from]) / segment : 0);
  }

 private:
  Line mPoints;
  bool mClosed;
  std::vector<float> mWalked;
};

/// Where the finger comes down, from the hero's feet, where every line begins. Loosely on the middle is 0.95 above the
/// feet give or take 0.3 either way; that hand draws shapes from 2.2 to 10.5 across, and steers the end of one back to
/// the feet about half the time rather than to where it began.
enum class Finger { OnTheFeet, OnTheLowerBody, OnTheMiddle, LooselyOnTheMiddle };

/// Draws with a seeded hand: any size from 2 to 10 across (or as `Finger` says), turned any way, begun anywhere and
/// gone round either way, at a hand's changing speed, with a finger's tremor and a slow drift. The line leads from the
/// feet to where the finger came down, and the finger lifts short of that point or past it, inside the shape or
/// outside, or back at the feet, as long as the ends are close enough for the ace.
class Hand {
 public:
  Hand(unsigned seed, Finger finger) : mRandom(seed), mFinger(finger) {}

  // From the engine's own bits, which every standard library gives alike, as its distributions do not.
  float Uniform(float from, float to) { return from + (to - from) * float(mRandom() >> 8) * 0x1p-24f; }
  int Int(int from, int to) { return from + int(uint64_t{mRandom()} * uint32_t(to - from + 1) >> 32); }

  Line Ellipse(float aspect, float laps = 1) { return DrawClosed(Walk(EllipseCorners(aspect)), 0, laps); }

  /// A triangle with these angles at its first two corners.
  Line Triangle(float first, float second) {
    const float third = 180 - first - second;
    const float side = std::sin(second * kDegToRad) / std::sin(third * kDegToRad);
    return Polygon({{0, 0}, {1, 0}, UnitVector(first) * side});
  }

  Line Polygon(const Line& corners) { return DrawClosed(Walk(Dense(corners)), Uniform(0, 0.08f), 1); }

  /// A square whose corners are each pushed up to a sixth of its side out of place.
  Line RoughQuad() {
    Line corners{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (Vec2& corner : corners) corner += Vec2(Uniform(-1, 1), Uniform(-1, 1)) / 6.f;
    return Polygon(corners);
  }

  /// A line that wanders, bending one way and then the other, and with `beside` ends beside the hero, close enough to
  /// the feet for the ace.
  Line Scribble(bool beside = false) {
    if (beside) return WithinTheRule([&] { return Scribble(); });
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
    const int strokes = Int(4, 8);
    Line path{{0, 0}};
    for (int i = 1; i <= strokes; ++i) path.push_back({i % 2 == 1 ? stroke : 0, i * advance});
    return DrawOpen(Turned(path));
  }

  /// Half a round one way, then half a round the other.
  Line SCurve() {
    const float radius = Uniform(1, 4);
    Line path;
    for (int i = 0; i <= 60; ++i) path.push_back(UnitVector(180 - i * 3.f) * radius);
    for (int i = 1; i <= 60; ++i) path.push_back(Vec2(2 * radius, 0) + UnitVector(180 + i * 3.f) * radius);
    return DrawOpen(Turned(path));
  }

  /// Round one loop and on round the other, the way the figure crosses itself, from anywhere on it.
  Line FigureEight() {
    const float width = Uniform(3, 8);
    const float height = width * Uniform(0.3f, 0.8f);
    Line corners;
    for (int i = 0; i < 180; ++i) {
      const float t = i * 2 * kDegToRad;
      corners.push_back({std::sin(t) * width / 2, std::sin(t) * std::cos(t) * height});
    }
    return DrawClosed(Walk(corners), 0, 1, false);
  }

  /// A loop, then another beside it going round the same way, and back to the start.
  Line TwoLoops() {
    const float radius = Uniform(1, 2.5f);
    const float other = radius * Uniform(0.7f, 1.3f);
    const Vec2 centre(radius + other + Uniform(0, 1), 0);
    Line path;
    for (int i = 0; i <= 72; ++i) path.push_back(UnitVector(-90 + i * 5.f) * radius);
    for (int i = 0; i <= 72; ++i) path.push_back(centre + UnitVector(-90 + i * 5.f) * other);
    path.push_back(path.front());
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

  /// Out and back, the legs up to a fifth of their length apart at the start, turning at the far end round a bend of
  /// up to 0.75 across or, with `loop`, round a small loop of that size before coming back.
  Line OutAndBackApart(bool loop) {
    return WithinTheRule([&] {
      const float out = Uniform(3, 12);
      const float apart = Uniform(0, out / 5);
      const float radius = Uniform(0.05f, std::min(0.75f, out / 10));
      Line path;
      for (int i = 0; i <= 20; ++i) path.push_back(Lerp(Vec2(0, -apart / 2), Vec2(out, loop ? 0 : -radius), i / 20.f));
      if (loop) {
        for (int i = 1; i <= 36; ++i) path.push_back(Vec2(out, radius) + UnitVector(-90 + i * 10.f) * radius);
      } else {
        for (int i = 1; i < 18; ++i) path.push_back(Vec2(out, 0) + UnitVector(-90 + i * 10.f) * radius);
      }
      const Vec2 turned = loop ? Vec2(out, 0) : Vec2(out, radius);
      for (int i = 0; i <= 20; ++i) path.push_back(Lerp(turned, Vec2(0, apart / 2), i / 20.f));
      return DrawOpen(Turned(path));
    });
  }

  /// Part of a round, from 150 to 275 degrees of it.
  Line Arc() {
    return WithinTheRule([&] {
      const float radius = Uniform(1, 3);
      const float degrees = Uniform(150, 275);
      Line path;
      for (int i = 0; i <= 60; ++i) path.push_back(UnitVector(degrees * i / 60) * radius);
      return DrawOpen(Turned(path));
    });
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
  static Line EllipseCorners(float aspect) {
    Line points;
    for (int i = 0; i < 180; ++i) points.push_back(UnitVector(i * 2.f) * Vec2(aspect, 1));
    return points;
  }

  static Line Dense(const Line& corners) {
    Line dense;
    for (size_t i = 0; i < corners.size(); ++i) {
      for (int step = 0; step < 40; ++step)
        dense.push_back(Lerp(corners[i], corners[(i + 1) % corners.size()], step / 40.f));
    }
    return dense;
  }

  Line Turned(Line path) {
    const float angle = Uniform(0, 360) * kDegToRad;
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    for (Vec2& point : path) point = {c * point.x - s * point.y, s * point.x + c * point.y};
    return path;
  }

  /// From the feet to where the finger comes down.
  Vec2 Lead() {
    switch (mFinger) {
      case Finger::OnTheFeet: return {};
      case Finger::OnTheLowerBody: return {Uniform(-0.3f, 0.3f), Uniform(0, 1.4f)};
      case Finger::OnTheMiddle: return {Uniform(-0.15f, 0.15f), 0.95f};
      case Finger::LooselyOnTheMiddle: return Vec2(0, 0.95f) + Vec2(Uniform(-0.3f, 0.3f), Uniform(-0.3f, 0.3f));
    }
    return {};
  }

  /// `laps` times round the outline from a random point, `rounding` of its length smoothing each corner, the end
  /// landing near the start, or steered to the feet, when `ends` says so.
  Line DrawClosed(const Walk& shape, float rounding, float laps, bool ends = true) {
    for (;;) {
      const bool loosely = mFinger == Finger::LooselyOnTheMiddle;
      // Loosely on the middle, the hand steers the end to the feet about half the time, rather than to the start.
      const bool steered = ends && loosely && mRandom() % 2 == 0;
      const float scale = (loosely ? Uniform(2.2f, 10.5f) : Uniform(2, 10)) / shape.Across();
      const float angle = Uniform(0, 360) * kDegToRad;
      const float c = std::cos(angle) * scale;
      const float s = std::sin(angle) * scale;
      const float start = Uniform(0, shape.Length());
      const float way = mRandom() % 2 == 0 ? 1 : -1;
      const float corner = rounding * shape.Length();
      const float length = shape.Length() * scale;
      // Each lap a little larger or smaller than the one before.
      const float growth = laps > 1 ? Uniform(-0.15f, 0.15f) / length : 0;
      const auto at = [&](float walked) {
        Vec2 sum;
        for (int i = -4; i <= 4; ++i) sum += shape.At(start + way * walked / scale + corner * i / 8);
        const Vec2 point = sum / 9.f * (1 + growth * walked);
        return Vec2(c * point.x - s * point.y, s * point.x + c * point.y);
      };
      // Short of the start or past it, and drawn in or out towards the end.
      const float beyond = length * (laps - 1) + (ends ? Uniform(-1.5f, 0.8f) : 0);
      const float aside = ends && !steered ? std::clamp(Uniform(-0.2f, 0.2f) * scale * shape.Across(), -0.6f, 0.6f) : 0;
      const float drawn = length + beyond;
      // The finger strays over the last stretch, as it aims for the start.
      const float bend = std::min(length * 0.15f, Uniform(0.5f, 1.5f));
      Line path;
      for (float walked = 0; walked < drawn; walked += 0.02f) {
        const Vec2 tangent = at(walked + 0.01f) - at(walked - 0.01f);
        const Vec2 normal = glm::length(tangent) > 0 ? Vec2(-tangent.y, tangent.x) / glm::length(tangent) : Vec2();
        path.push_back(at(walked) + normal * aside * std::max(0.f, 1 - (drawn - walked) / bend));
      }
      const Vec2 lead = Lead();
      const Vec2 feet = path.front() - lead;
      if (steered) {
        // Only from near enough the feet: a hand that ends a lap far from them does not cut across to them.
        if (glm::distance(feet, path.back()) > 2.3f) continue;
        SteerTo(path, feet + Vec2(Uniform(-0.2f, 0.2f), Uniform(-0.2f, 0.2f)), length);
      } else if (ends && !loosely && mRandom() % 4 == 0) {
        path.push_back(feet + Vec2(Uniform(-0.3f, 0.3f), Uniform(-0.3f, 0.3f)));
      }
      if (ends && glm::distance(feet, path.back()) > 2.3f) continue;
      // Well inside the ace's length window, the lead included.
      const float total = glm::length(lead) + Walk(path, false).Length();
      if (total < 6.5f || total > 44) continue;
      Line line = Trace(Walk(path, false));
      line.insert(line.begin(), feet);
      return line;
    }
  }

  /// Bends the last stretch of a path of points 0.02 apart, round an outline `length` long, smoothly away from it so
  /// that it ends at `end`, as a hand that aims for the feet rather than for where it began.
  void SteerTo(Line& path, Vec2 end, float length) {
    const size_t stretch = std::min(path.size() - 1, size_t(std::min(length / 4, Uniform(1, 2.5f)) / 0.02f));
    const Vec2 off = end - path.back();
    for (size_t i = 0; i < stretch; ++i) {
      const float t = float(i + 1) / float(stretch);
      path[path.size() - stretch + i] += off * (t * t * (3 - 2 * t));
    }
  }

  /// Draws again until the ends lie close enough and the length fits the window, as the ace asks of a line.
  static Line WithinTheRule(const std::function<Line()>& draw) {
    for (;;) {
      Line line = draw();
      const float length = Walk(line, false).Length();
      if (glm::distance(line.front(), line.back()) <= 2.3f && length >= 6.5f && length <= 44) return line;
    }
  }

  Line DrawOpen(const Line& path) {
    Line line = Trace(Walk(path, false));
    line.insert(line.begin(), line.front() - Lead());
    return line;
  }

  /// The points that the touch input takes as a finger goes along `path`.
  Line Trace(const Walk& path) {
    const float length = path.Length();
    const float speed = Uniform(4, 12);
    const float shake = Uniform(0.02f, 0.08f);
    const float drift = Uniform(0, 0.03f) * std::min(length, 24.f) / kPi;
    Vec2 shakeRate(Uniform(5, 11), Uniform(5, 11));
    Vec2 driftRate(Uniform(0.4f, 1.5f), Uniform(0.4f, 1.5f));
    Vec2 phase(Uniform(0, 2 * kPi), Uniform(0, 2 * kPi));
    const float offset = Uniform(0, 2 * kPi);
    const auto hand = [&](float time) {
      return Vec2(std::sin(2 * kPi * shakeRate.x * time + phase.x), std::sin(2 * kPi * shakeRate.y * time + phase.y)) *
                 shake +
             Vec2(std::sin(2 * kPi * driftRate.x * time + offset), std::cos(2 * kPi * driftRate.y * time)) * drift;
    };
    Line line{path.At(0)};
    const Vec2 rest = hand(0);
    float walked = 0;
    for (float time = kFrameTime; walked < length; time += kFrameTime) {
      walked = std::min(length, walked + speed * kFrameTime * (1 + 0.3f * std::sin(time * 7)));
      const Vec2 touch = path.At(walked) + hand(time) - rest;
      if (glm::distance(touch, line.back()) > kMinMove) line.push_back(touch);
    }
    return line;
  }

  std::mt19937 mRandom;
  Finger mFinger;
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

  /// Steadily round a closed outline from its first corner, `laps` times, the finger lifting at `end`; the line leads
  /// there from the feet.
  static Line Drawn(const Line& corners, Vec2 feet, Vec2 end, float laps = 1) {
    const Walk outline(corners);
    Line line{feet};
    for (float walked = 0; walked < outline.Length() * laps; walked += 0.1f) line.push_back(outline.At(walked));
    line.push_back(end);
    return line;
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
  const auto triangle = [](Hand& hand) {
    switch (hand.Int(0, 3)) {
      case 0: return hand.Triangle(60, 60);
      case 1: {
        const float apex = hand.Uniform(25, 120);
        return hand.Triangle((180 - apex) / 2, (180 - apex) / 2);
      }
      case 2: return hand.Triangle(90, hand.Uniform(20, 70));
      default: {
        const float widest = hand.Uniform(100, 135);
        const float first = hand.Uniform(15, 180 - widest - 15);
        return hand.Triangle(first, 180 - widest - first);
      }
    }
  };
  // Closed shapes: the share that must release the ace wherever on the body the finger comes down, as a player
  // expects of a shape that closes. Lines that are no shapes: the share of all of them, from every place of the
  // finger, that may release it; where the player's bound (under 1% of scribbles, 5% of lines out and back and of
  // arcs, 10% of narrow V's) lies far above what the recogniser does, the limit is about three times what it does, so
  // that a rise of false aces shows long before the player meets it. Scribbles that end beside the hero are drawn by
  // the loose hand alone, which is where the goal for them was set: no more aces than the recogniser gave before it
  // judged arcs and thin loops, 13 of 600, about half of them loops that a player may mean; the limit stays below.
  constexpr float kShape = 0.97f;
  const struct {
    const char* kind;
    std::function<Line(Hand&)> draw;
    float least, most;
    std::optional<Finger> only;
  } kinds[] = {
      {"circle", [](Hand& hand) { return hand.Ellipse(1); }, kShape, 1},
      {"ellipse", [](Hand& hand) { return hand.Ellipse(hand.Uniform(1.2f, 3)); }, kShape, 1},
      {"triangle", triangle, kShape, 1},
      {"square", [](Hand& hand) { return hand.Polygon({{0, 0}, {1, 0}, {1, 1}, {0, 1}}); }, kShape, 1},
      {"rectangle",
       [](Hand& hand) {
         const float aspect = hand.Uniform(1.2f, 3);
         return hand.Polygon({{0, 0}, {aspect, 0}, {aspect, 1}, {0, 1}});
       },
       kShape, 1},
      {"rough quad", [](Hand& hand) { return hand.RoughQuad(); }, kShape, 1},
      {"loop drawn round twice",
       [](Hand& hand) { return hand.Ellipse(hand.Uniform(1, 1.5f), hand.Uniform(1.5f, 2.1f)); }, 0.9f, 1},
      {"scribble", [](Hand& hand) { return hand.Scribble(); }, 0, 0.01f},
      {"zigzag", [](Hand& hand) { return hand.Zigzag(); }, 0, 0.002f},
      {"S-curve", [](Hand& hand) { return hand.SCurve(); }, 0, 0.002f},
      {"figure eight", [](Hand& hand) { return hand.FigureEight(); }, 0, 0.002f},
      {"two loops side by side", [](Hand& hand) { return hand.TwoLoops(); }, 0, 0.002f},
      {"out and back along itself", [](Hand& hand) { return hand.OutAndBack(); }, 0, 0.005f},
      {"narrow V beside the start", [](Hand& hand) { return hand.OutAndBeside(); }, 0, 0.01f},
      {"out and back, legs apart", [](Hand& hand) { return hand.OutAndBackApart(false); }, 0, 0.01f},
      {"out and back round a small loop", [](Hand& hand) { return hand.OutAndBackApart(true); }, 0, 0.005f},
      {"arc of 150 to 275 degrees", [](Hand& hand) { return hand.Arc(); }, 0, 0.005f},
      {"scribble ending beside the hero", [](Hand& hand) { return hand.Scribble(true); }, 0, 0.02f,
       Finger::LooselyOnTheMiddle},
  };
  const struct {
    const char* name;
    Finger finger;
  } fingers[] = {
      {"on the feet", Finger::OnTheFeet},
      {"on the lower body", Finger::OnTheLowerBody},
      {"on the middle of the body", Finger::OnTheMiddle},
      {"loosely on the middle, steering to the feet", Finger::LooselyOnTheMiddle},
  };
  for (const auto& kind : kinds) {
    std::string table = fmt::format("{}:", kind.kind);
    int all = 0, lines = 0;
    for (const auto& finger : fingers) {
      if (kind.only && *kind.only != finger.finger) continue;
      Hand hand(&kind - kinds + 1, finger.finger);
      int released = 0;
      for (int i = 0; i < kLinesPerKind; ++i) released += Releases(kind.draw(hand));
      table += fmt::format(" {} {}/{},", finger.name, released, kLinesPerKind);
      EXPECT_GE(released, std::ceil(kind.least * kLinesPerKind)) << kind.kind << ", finger " << finger.name;
      all += released;
      lines += kLinesPerKind;
    }
    EXPECT_LE(all, std::floor(kind.most * lines)) << kind.kind << ", from every place of the finger";
    std::printf("%s\n", table.c_str());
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

TEST_F(AceShapeTest, NeitherTheLeadNorWhereTheEndLandsNorASecondLapChangesTheShape) {
  Line circle;
  for (int i = 0; i < 90; ++i) circle.push_back(UnitVector(i * 4.f) * (9 / (2 * kPi)));
  const Line triangle{{0, 0}, {3, 0}, UnitVector(60) * 3.f};
  const Line square{{0, 0}, {3, 0}, {3, 3}, {0, 3}};
  const Line small{{0, 0}, {2.5f, 0}, {2.5f, 2.5f}, {0, 2.5f}};
  const Line wide{{0, 0}, {3.5f, 0}, UnitVector(60) * 3.5f};
  const struct {
    const char* line;
    Line drawn;
  } cases[] = {
      {"circle, lead from below", Drawn(circle, circle[0] - Vec2(0, 1), circle[0])},
      {"circle, lead from above", Drawn(circle, circle[0] + Vec2(0, 1), circle[0])},
      {"circle, lead from inside", Drawn(circle, circle[0] - Vec2(1, 0), circle[0])},
      {"circle, lead from outside", Drawn(circle, circle[0] + Vec2(1, 0), circle[0])},
      {"triangle, lead from below", Drawn(triangle, {0.3f, -1}, {0, 0})},
      {"triangle, lead from inside", Drawn(triangle, {0.9f, 0.5f}, {0, 0})},
      {"square, lead from below", Drawn(square, {0, -1}, {0, 0})},
      {"small square, lead from below", Drawn(small, {0, -1}, {0, 0})},
      {"large square, lead from inside", Drawn({{0, 0}, {4, 0}, {4, 4}, {0, 4}}, {0.7f, 0.7f}, {0, 0})},
      {"square, lead from the side", Drawn(square, {-1, 0}, {0, 0})},
      {"square, back at the feet", Drawn(square, {0, -1}, {0, -1})},
      {"triangle, end 0.6 inside beside the start", Drawn(wide, {0, 0}, {0.6f, 0.35f})},
      {"triangle, end 0.6 outside beside the start", Drawn(wide, {0, 0}, {-0.6f, -0.35f})},
      {"square, end 0.6 inside beside the start", Drawn(small, {0, 0}, {0.6f, 0.3f})},
      {"circle gone round twice", Drawn(circle, circle[0] - Vec2(0, 0.95f), circle[0], 2)},
  };
  for (const auto& test : cases) EXPECT_TRUE(Releases(test.drawn)) << test.line;
}

TEST_F(AceShapeTest, AFlatTriangleWithWavySidesIsATriangle) {
  // Round a triangle 6 across whose widest angle is `widest`, from the middle of the body, each side waving once to
  // either side by `wave`, as a hand drifts.
  const auto flat = [](float widest, float wave) {
    const float base = 6;
    const Vec2 apex(base / 2, base / 2 * std::tan((180 - widest) / 2 * kDegToRad));
    const Line corners{{0, 0}, {base, 0}, apex};
    Line line{{0, -0.95f}};
    for (size_t side = 0; side < corners.size(); ++side) {
      const Vec2 from = corners[side], to = corners[(side + 1) % corners.size()];
      const Vec2 normal = glm::normalize(Vec2(from.y - to.y, to.x - from.x));
      for (int i = 0; i < 40; ++i) {
        const float t = i / 40.f;
        line.push_back(Lerp(from, to, t) + normal * wave * std::sin(t * 2 * kPi));
      }
    }
    line.push_back(corners.front());
    return line;
  };
  const struct { float widest, wave; } cases[] = {{120, 0.55f}, {130, 0.45f}, {130, 0.55f}, {135, 0.45f}, {135, 0.55f}};
  for (const auto& test : cases) {
    EXPECT_TRUE(Releases(flat(test.widest, test.wave))) << "widest angle " << test.widest << ", wave " << test.wave;
  }
}

TEST_F(AceShapeTest, AThinLoopIsNoShapeWhileA3To1OneIs) {
  // Round an outline `long` by `wide` from the middle of the body, its edge waving `waves` times round by `wave`.
  const auto loop = [](float along, float wide, int waves, float wave) {
    Line line{{along / 2, -0.95f}};
    for (int i = 0; i <= 120; ++i) {
      const float t = i * 3 * kDegToRad;
      const Vec2 normal = glm::normalize(Vec2(wide / 2 * std::cos(t), along / 2 * std::sin(t)));
      line.push_back(Vec2(along / 2 * std::cos(t), wide / 2 * std::sin(t)) + normal * wave * std::sin(waves * t));
    }
    return line;
  };
  const Line flat{{0, 0}, {6, 0}, UnitVector(15) * (6 * std::sin(30 * kDegToRad) / std::sin(135 * kDegToRad))};
  const struct {
    const char* line;
    Line drawn;
    bool releases;
  } cases[] = {
      {"8 by 1.6, 3 waves of 0.2", loop(8, 1.6f, 3, 0.2f), false},
      {"8 by 1.6, 4 waves of 0.1", loop(8, 1.6f, 4, 0.1f), false},
      {"8 by 1.6, 6 waves of 0.15", loop(8, 1.6f, 6, 0.15f), false},
      {"8 by 1.6, 8 waves of 0.05", loop(8, 1.6f, 8, 0.05f), false},
      {"9 by 3, 4 waves of 0.1", loop(9, 3, 4, 0.1f), true},
      {"rectangle 6 by 2", Drawn({{0, 0}, {6, 0}, {6, 2}, {0, 2}}, {0, -0.95f}, {0, 0}), true},
      {"triangle of 15, 30 and 135 degrees", Drawn(flat, {0, -0.95f}, {0, 0}), true},
  };
  for (const auto& test : cases) EXPECT_EQ(Releases(test.drawn), test.releases) << test.line;
}

TEST_F(AceShapeTest, ALoopClosedAtTheFeetTakesTheLeadForItsLastSide) {
  // The feet at the origin, the finger coming down above them.
  const Line three = [] {
    Line line{{0, 0}};
    for (int i = 0; i <= 54; ++i) line.push_back(UnitVector(45 + i * 5.f) + Vec2(-0.7071f, 0.7071f));
    return line;
  }();
  const struct {
    const char* line;
    Line drawn;
    bool releases;
  } cases[] = {
      {"square of side 1.6, the lead most of its left side",
       {{0, 0}, {0, 1.1f}, {0, 1.6f}, {1.6f, 1.6f}, {1.6f, 0}, {0.05f, 0}},
       true},
      {"three quarters of a round from the finger to the feet", three, false},
      {"out to 4 and back to the feet", {{0, 0}, {0, 1}, {4, 0.5f}, {0.05f, 0}}, false},
  };
  for (const auto& test : cases) EXPECT_EQ(Releases(test.drawn), test.releases) << test.line;
}
