#include "battle/objects/PointCloud.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <pugixml.hpp>
#include <ranges>
#include <vector>

namespace {

using Cloud = std::array<Vec2, Gesture::kPointCount>;

/// How much longer than wide, in spread, a shape may be at most, whatever template it is like: a 3:1 ellipse or
/// rectangle is 3, a triangle with a widest angle of 135 degrees 4 to 5; a line drawn out and back is far more. Each
/// template may allow less.
constexpr float kMostElongated = 6;
/// A stroke too long and thin for the template that it is most like, as a thin loop for the circle, is taken for
/// another only when it is as like that one, give or take this much of the score: a flat triangle whose sides wave may
/// come out a little more like a square, while a thin loop is not a triangle merely because a triangle may be as thin.
constexpr float kTooThinSlack = 0.03f;
/// The root mean distance between matched points, once stretched, that scores 0; a circle has a radius of 2 then.
constexpr float kUnlikeDistance = 2.5f;
/// Stretching a long thin shape to the same spread every way magnifies what the hand strayed across it, as the wave
/// of a flat triangle's long sides, by as much as the shape is longer than wide. A stray across counts by the ratio of
/// the smaller spread to the larger to this power: a quarter undoes half of that magnifying.
constexpr double kAcrossWeightPower = 0.25;
/// A stroke that turns round its middle more times than this has gone round more than once.
constexpr float kMostLaps = 1.25f;
/// How far short of a whole turn round its middle, or past it, in half turns, a stroke may come back near its start.
constexpr float kLapSlack = 0.25f;
/// How far, in shares of its radius, the laps after the first may lie from it and count as the same loop gone round
/// again, and what share of their points may lie further.
constexpr float kLapsApartShare = 0.35f;
constexpr float kMostAstrayShare = 0.25f;
/// How much may be cut off at the ends of a stroke to find the loop that it closes: at the start a hook, so far and
/// this share of the length; at the end an overshoot and a way back to the feet, so far and this share; and all told.
/// A hook is short: were more of the start cut off, a line that goes round one loop and then round another beside it
/// would close where the two touch, round the outside of both.
constexpr float kMostHeadCut = 0.5f;
constexpr float kMostHeadCutShare = 0.05f;
constexpr float kMostTailCut = 2;
constexpr float kMostTailCutShare = 0.15f;
constexpr float kMostCutShare = 0.35f;
/// What is cut off may enclose at most this share of the loop's area.
constexpr float kMostCutArea = 0.25f;
/// Ends closer than this share of the stroke's length leave too short a gap to have a way of its own: which way so short
/// a gap points is the hand's tremor, and would make a shape closed beside its start a line out and back.
constexpr float kGapWithWayShare = 0.08f;
/// A gap of more than this share of the stroke's length leaves the shape open, as an arc is: a shape closed short
/// misses a stretch of its outline, not a fifth of it.
constexpr float kMostGapShare = 0.2f;
/// A loop closed at the feet misses the lead and what is left between its end and the feet. Together they may be up to
/// this share of what the finger drew: more than a gap, as the lead is straight and the player took it for a side, and
/// less than an arc misses, whose chord is more than a quarter of its length up to three quarters of a round.
constexpr float kMostLedGapShare = 0.25f;
/// How far a loop closed at the feet may turn between the way that it arrives there and the way that it left where the
/// finger came down: a loop goes on round, while a line that went out and came back to the feet arrives going back the
/// way that it left.
constexpr float kMostLedTurn = 0.75f * kPi;
/// The way the stroke leaves its start, and comes to its end, is taken over this share of its length.
constexpr float kHeadingShare = 0.1f;
/// A stroke is judged as so many points evenly spaced along it, however many the hand gave, so that judging it takes
/// the same time past the one pass that spaces them.
constexpr size_t kStrokePoints = 256;

float LengthOf(std::span<const Vec2> stroke) {
  float length = 0;
  for (size_t i = 1; i < stroke.size(); ++i) length += glm::distance(stroke[i - 1], stroke[i]);
  return length;
}

float SquaredDistance(Vec2 a, Vec2 b) { return glm::dot(a - b, a - b); }

/// The lengths walked from the first point to each.
std::vector<float> WalkedTo(std::span<const Vec2> stroke) {
  std::vector<float> walked{0};
  for (size_t i = 1; i < stroke.size(); ++i) walked.push_back(walked.back() + glm::distance(stroke[i - 1], stroke[i]));
  return walked;
}

/// Twice the area that the outline through these points encloses, counted positive anticlockwise.
float TwiceArea(auto points) {
  float area = 0;
  const Vec2* previous = nullptr;
  const Vec2* first = nullptr;
  for (const Vec2& point : points) {
    if (previous)
      area += previous->x * point.y - point.x * previous->y;
    else
      first = &point;
    previous = &point;
  }
  if (previous && first) area += previous->x * first->y - first->x * previous->y;
  return area;
}

/// `count` points evenly spaced along the stroke from its first point to its last.
std::vector<Vec2> Evened(std::span<const Vec2> stroke, size_t count) {
  const float spacing = LengthOf(stroke) / float(count - 1);
  std::vector<Vec2> evened{stroke.front()};
  evened.reserve(count);
  float walked = 0;
  for (size_t i = 1; i < stroke.size() && evened.size() < count - 1; ++i) {
    const float segment = glm::distance(stroke[i - 1], stroke[i]);
    while (evened.size() < count - 1 && evened.size() * spacing <= walked + segment) {
      evened.push_back(Lerp(stroke[i - 1], stroke[i], (evened.size() * spacing - walked) / segment));
    }
    walked += segment;
  }
  while (evened.size() < count) evened.push_back(stroke.back());
  return evened;
}

/// The first time round of a stroke that went round more than once: a player who goes round twice has drawn one loop.
std::span<const Vec2> FirstLap(std::span<const Vec2> stroke) {
  const Vec2 centre = std::accumulate(stroke.begin(), stroke.end(), Vec2()) / float(stroke.size());
  std::vector<float> turned{0};
  for (size_t i = 1; i < stroke.size(); ++i) {
    const Vec2 from = stroke[i - 1] - centre, to = stroke[i] - centre;
    turned.push_back(turned.back() + std::atan2(from.x * to.y - from.y * to.x, glm::dot(from, to)));
  }
  if (std::abs(turned.back()) <= kMostLaps * 2 * kPi) return stroke;
  // Round once, give or take, to where it comes nearest its start.
  size_t end = 0;
  float nearest = std::numeric_limits<float>::infinity();
  for (size_t i = 1; i < stroke.size() && std::abs(turned[i]) < (2 + kLapSlack) * kPi; ++i) {
    if (std::abs(turned[i]) < (2 - kLapSlack) * kPi) continue;
    if (const float distance = glm::distance(stroke.front(), stroke[i]); distance < nearest) {
      nearest = distance;
      end = i;
    }
  }
  if (end == 0) return stroke;
  const std::span<const Vec2> lap = stroke.first(end + 1);
  // The laps after it must go the same way round, as a scribble that curls on itself does not.
  const float near = LengthOf(lap) / (2 * kPi) * kLapsApartShare;
  if (nearest > near) return stroke;
  const std::span<const Vec2> rest = stroke.subspan(end);
  const auto astray = std::ranges::count_if(rest, [&](const Vec2& point) {
    return std::ranges::none_of(lap, [&](const Vec2& other) { return SquaredDistance(point, other) < near * near; });
  });
  return astray > kMostAstrayShare * rest.size() ? stroke : lap;
}

/// The loop that the player closed. The finger may lift short of where it came down or past it, beside it inside the
/// shape or outside, or back at the hero's feet: the loop runs between the two points near either end that come
/// closest, so that a hook, an overshoot or the way back is cut off and a gap along the outline is left to be closed.
/// What is cut off may not be a loop of its own, as one half of a figure eight would be.
std::span<const Vec2> ClosedLoop(std::span<const Vec2> stroke) {
  const std::vector<float> walked = WalkedTo(stroke);
  const float length = walked.back();
  const float headMost = std::min(length * kMostCutShare, length * kMostHeadCutShare + kMostHeadCut);
  const float tailMost = std::min(length * kMostCutShare, length * kMostTailCutShare + kMostTailCut);
  const size_t last = stroke.size() - 1;
  size_t from = 0, to = last;
  float nearest = SquaredDistance(stroke.front(), stroke.back());
  for (size_t i = 0; i < last && walked[i] <= headMost; ++i) {
    for (size_t j = last; j > i && length - walked[j] <= tailMost; --j) {
      if (walked[i] + length - walked[j] > length * kMostCutShare) break;
      if (const float distance = SquaredDistance(stroke[i], stroke[j]); distance < nearest) {
        nearest = distance;
        from = i;
        to = j;
      }
    }
  }
  const std::span<const Vec2> loop = stroke.subspan(from, to - from + 1);
  std::vector<Vec2> cut(stroke.begin() + to, stroke.end());
  cut.insert(cut.end(), stroke.begin(), stroke.begin() + from + 1);
  return std::abs(TwiceArea(cut)) > kMostCutArea * std::abs(TwiceArea(loop)) ? stroke : loop;
}

/// The way from the first point of `points` to the first that lies `reach` from it, or to the last.
Vec2 WayFrom(auto points, float reach) {
  const Vec2 from = *points.begin();
  Vec2 to = from;
  for (const Vec2& point : points) {
    to = point;
    if (glm::distance(from, point) >= reach) break;
  }
  return to - from;
}

/// The angle between two ways, 0 where either has no length.
float Turn(Vec2 from, Vec2 to) {
  if (glm::length(from) == 0 || glm::length(to) == 0) return 0;
  return std::acos(std::clamp(glm::dot(glm::normalize(from), glm::normalize(to)), -1.f, 1.f));
}

/// Whether the gap between the ends leaves the shape open, as an arc's does, or joining them turns the stroke back on
/// itself: then the gap is a side of its own, as where a line went out and came back beside its start, and not the
/// rest of a round or a corner cut short. Over the gap the stroke
/// turns by the two turns at its ends; a corner cut short turns by less than half a turn, while a stroke that went
/// out and came back has turned by the other half at its far end, less the opening between its legs.
bool ClosingTurnsBack(std::span<const Vec2> stroke) {
  const float length = LengthOf(stroke);
  const Vec2 gap = stroke.front() - stroke.back();
  if (glm::length(gap) > length * kMostGapShare) return true;
  if (glm::length(gap) <= length * kGapWithWayShare) return false;
  const float reach = length * kHeadingShare;
  const Vec2 leaving = WayFrom(stroke, reach);
  const Vec2 arriving = -WayFrom(std::views::reverse(stroke), reach);
  return Turn(arriving, gap) + Turn(gap, leaving) > kPi;
}

/// The loop that the player closed at the feet, where the line began, when the finger went on to them rather than
/// back to where it came down: the lead from the feet to that point is then the loop's last side, and `led` holds
/// `lap` led by it. Empty when the end does not come back to the feet themselves, or when the loop so closed would be
/// open, as an arc that ends at the feet is, or a line out and back to them.
std::span<const Vec2> ClosedAtTheFeet(std::span<const Vec2> lap, Vec2 feet, std::vector<Vec2>& led) {
  const float length = LengthOf(lap);
  const float toFeet = glm::distance(lap.back(), feet);
  if (toFeet > length * kGapWithWayShare || toFeet >= glm::distance(lap.back(), lap.front())) return {};
  const float reach = length * kHeadingShare;
  const Vec2 leaving = WayFrom(lap, reach);
  const Vec2 arriving = -WayFrom(std::views::reverse(lap), reach);
  if (Turn(arriving, leaving) > kMostLedTurn) return {};
  led.assign(1, feet);
  led.insert(led.end(), lap.begin(), lap.end());
  const std::span<const Vec2> loop = ClosedLoop(led);
  const float missed = glm::distance(loop.front(), loop.back()) + glm::distance(feet, lap.front());
  return missed > length * kMostLedGapShare ? std::span<const Vec2>() : loop;
}

/// Evenly spaced points round the stroke, its last point joined to its first. False for a stroke without length.
bool ResampleClosed(std::span<const Vec2> stroke, Cloud& cloud) {
  const auto corner = [&](size_t i) { return stroke[i % stroke.size()]; };
  float length = 0;
  for (size_t i = 1; i <= stroke.size(); ++i) length += glm::distance(corner(i - 1), corner(i));
  if (!std::isnormal(length)) return false;
  const float spacing = length / Gesture::kPointCount;
  int placed = 0;
  float walked = 0;
  for (size_t i = 1; i <= stroke.size() && placed < Gesture::kPointCount; ++i) {
    const float segment = glm::distance(corner(i - 1), corner(i));
    for (; placed < Gesture::kPointCount && placed * spacing < walked + segment; ++placed) {
      cloud[placed] = Lerp(corner(i - 1), corner(i), (placed * spacing - walked) / segment);
    }
    walked += segment;
  }
  // Rounding may leave the last points unplaced; they lie at the very end, which is the start.
  for (; placed < Gesture::kPointCount; ++placed) cloud[placed] = stroke.front();
  return true;
}

/// Moves the area that the outline encloses to the origin and stretches it to a spread of 1 every way, and tells the
/// way that it was longest and how much a stray across that way counts. False when the outline encloses no area,
/// crosses itself so that its parts cancel, or is too long and thin.
bool Stretch(Cloud& cloud, Vec2& longWay, float& acrossWeight, float& elongation) {
  // The area and its moments, from the edges of the outline.
  double area = 0, x = 0, y = 0, xx = 0, xy = 0, yy = 0;
  for (int i = 0; i < Gesture::kPointCount; ++i) {
    const Vec2 a = cloud[i];
    const Vec2 b = cloud[(i + 1) % Gesture::kPointCount];
    const double cross = double{a.x} * b.y - double{b.x} * a.y;
    area += cross / 2;
    x += (a.x + b.x) * cross / 6;
    y += (a.y + b.y) * cross / 6;
    xx += (double{a.x} * a.x + double{a.x} * b.x + double{b.x} * b.x) * cross / 12;
    yy += (double{a.y} * a.y + double{a.y} * b.y + double{b.y} * b.y) * cross / 12;
    xy += (double{a.x} * b.y + 2 * double{a.x} * a.y + 2 * double{b.x} * b.y + double{b.x} * a.y) * cross / 24;
  }
  if (area == 0) return false;
  const Vec2 centre(x / area, y / area);
  const double sxx = xx / area - double{centre.x} * centre.x;
  const double syy = yy / area - double{centre.y} * centre.y;
  const double sxy = xy / area - double{centre.x} * centre.y;
  const double determinant = sxx * syy - sxy * sxy;
  const double trace = sxx + syy;
  if (!(determinant > 0) || trace <= 0) return false;
  const double spread = std::sqrt(trace * trace / 4 - determinant);
  const double longest = trace / 2 + spread, shortest = trace / 2 - spread;
  elongation = float(std::sqrt(longest / shortest));
  if (!(elongation <= kMostElongated)) return false;
  // The way of the larger spread, as the first column of the spread less its smaller value.
  const Vec2 way = std::abs(sxy) > 0 ? Vec2(sxx - shortest, sxy) : sxx >= syy ? Vec2(1, 0) : Vec2(0, 1);
  longWay = glm::normalize(way);
  acrossWeight = float(std::pow(shortest / longest, kAcrossWeightPower));
  // The inverse of the spread's square root: (S + r I) / sqrt(trace + 2 r) is the root of S when r is the root of its
  // determinant.
  const double root = std::sqrt(determinant);
  const double scale = std::sqrt(trace + 2 * root);
  const double a = (sxx + root) / scale, b = sxy / scale, c = (syy + root) / scale;
  const double inverse = a * c - b * b;
  for (Vec2& point : cloud) {
    const Vec2 p = point - centre;
    point = Vec2((c * p.x - b * p.y) / inverse, (a * p.y - b * p.x) / inverse);
  }
  return true;
}

/// The root mean distance between the points of the candidate and those of `b` from `shift` on, going `way` round,
/// with `b` turned the way that fits best, strays across the way that the candidate was drawn longest counting less.
/// Past `beyond` it may give up and return that.
float AlignedDistance(const Gesture& candidate, const Cloud& b, int shift, int way, float beyond) {
  const auto matched = [&](int i) { return b[(shift + way * i + Gesture::kPointCount) % Gesture::kPointCount]; };
  float dot = 0, cross = 0, lengths = 0;
  for (int i = 0; i < Gesture::kPointCount; ++i) {
    const Vec2 p = candidate.points[i], q = matched(i);
    dot += p.x * q.x + p.y * q.y;
    cross += p.x * q.y - p.y * q.x;
    lengths += glm::dot(p, p) + glm::dot(q, q);
  }
  // The turn of `b` that brings its points nearest.
  const float turn = std::hypot(dot, cross);
  // Strays count at least by the weight across, so the distance is no less than that share of the plain one.
  const float plain = std::sqrt(std::max(0.f, lengths - 2 * turn) / Gesture::kPointCount);
  if (plain * candidate.acrossWeight >= beyond) return beyond;
  const float c = turn > 0 ? dot / turn : 1, s = turn > 0 ? -cross / turn : 0;
  const Vec2 across(-candidate.longWay.y, candidate.longWay.x);
  float squares = 0;
  for (int i = 0; i < Gesture::kPointCount; ++i) {
    const Vec2 q = matched(i);
    const Vec2 stray = candidate.points[i] - Vec2(c * q.x - s * q.y, s * q.x + c * q.y);
    const float along = glm::dot(stray, candidate.longWay);
    const float aside = glm::dot(stray, across) * candidate.acrossWeight;
    squares += along * along + aside * aside;
  }
  return std::sqrt(squares / Gesture::kPointCount);
}

float Likeness(const Gesture& candidate, const Cloud& b) {
  float least = kUnlikeDistance;
  for (int shift = 0; shift < Gesture::kPointCount; ++shift) {
    for (const int way : {1, -1}) least = std::min(least, AlignedDistance(candidate, b, shift, way, least));
  }
  return 1 - least / kUnlikeDistance;
}

}  // namespace

std::optional<Gesture> Gesture::FromStroke(std::string name, std::span<const Vec2> stroke, std::optional<Vec2> feet) {
  if (stroke.size() < 2) return std::nullopt;
  Gesture gesture{std::move(name), {}};
  Cloud outline;
  if (!std::isnormal(LengthOf(stroke))) return std::nullopt;
  const std::vector<Vec2> evened = Evened(stroke, kStrokePoints);
  const std::span<const Vec2> lap = FirstLap(evened);
  std::span<const Vec2> closed = ClosedLoop(lap);
  bool open = ClosingTurnsBack(closed);
  // A line that does not close where the finger came down may have been closed at the feet.
  std::vector<Vec2> led;
  if (open && feet) {
    if (const std::span<const Vec2> atTheFeet = ClosedAtTheFeet(lap, *feet, led); !atTheFeet.empty()) {
      closed = atTheFeet;
      open = ClosingTurnsBack(closed);
    }
  }
  if (open || !ResampleClosed(closed, outline) ||
      !Stretch(outline, gesture.longWay, gesture.acrossWeight, gesture.elongation))
    return std::nullopt;
  // Stretching spaces the points unevenly; they are spaced again along the stretched outline.
  if (!ResampleClosed(outline, gesture.points)) return std::nullopt;
  const Vec2 centre = std::accumulate(gesture.points.begin(), gesture.points.end(), Vec2()) / float{kPointCount};
  for (Vec2& point : gesture.points) point -= centre;
  return gesture;
}

std::optional<Gesture> Gesture::FromXml(const std::string& text) {
  pugi::xml_document document;
  if (!document.load_string(text.c_str())) return std::nullopt;
  const pugi::xml_node root = document.child("Gesture");
  std::vector<Vec2> stroke;
  for (const pugi::xml_node point : root.child("Stroke").children("Point")) {
    stroke.emplace_back(point.attribute("X").as_float(), point.attribute("Y").as_float());
  }
  std::optional<Gesture> gesture = FromStroke(root.attribute("Name").value(), stroke);
  if (gesture) gesture->mostElongated = root.attribute("MostElongated").as_float(kMostElongated);
  return gesture;
}

GestureMatch ClassifyGesture(const Gesture& candidate, std::span<const Gesture> templates) {
  GestureMatch best;
  float likest = 0;
  for (const Gesture& known : templates) {
    const float score = Likeness(candidate, known.points);
    likest = std::max(likest, score);
    if (candidate.elongation <= known.mostElongated && score > best.score) best = {known.name, score};
  }
  return best.score >= likest - kTooThinSlack ? best : GestureMatch{};
}
