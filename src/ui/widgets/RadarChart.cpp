/*
 * Draws a filled polygon and its outline from a list of ratios. `Draw` computes the corners once
 * and rebuilds each enabled mesh from them on every call, so changed ratios need no other step to
 * enter the meshes. Corners run counter-clockwise, which puts the right-hand normal on the
 * outside; the outline relies on that.
 */
#include "ui/widgets/RadarChart.h"

#include "engine/render/Painter.h"

namespace {

constexpr int kFewestSides = 3;
constexpr int kMostSides = 65000;
// Compared with the cross product of two unit directions, which is the sine of the angle between
// them.
constexpr float ERROR_RANGE = 0.001f;

/// The right-hand normal.
Vec2 GetNormal(Vec2 direction) { return {direction.y, -direction.x}; }

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

/// Where two lines cross, each given by a point and a unit direction; `pos1` when they are parallel.
Vec2 GetCrossPoint(Vec2 pos1, Vec2 dir1, Vec2 pos2, Vec2 dir2) {
  const float turn = Cross(dir1, dir2);
  return std::abs(turn) <= ERROR_RANGE ? pos1 : pos1 + dir1 * (Cross(pos2 - pos1, dir2) / turn);
}

}  // namespace

void RadarChart::OutlineData::Describe(Schema<OutlineData>& s) {
  s.Field("width", &OutlineData::width);
  s.Field("color", &OutlineData::color);
}

void RadarChart::Describe(Schema<RadarChart>& s) {
  s.Base<Drawable>();
  s.Field("m_Sprite", &RadarChart::m_Sprite);
  s.Field("m_Color", &RadarChart::m_Color);
  s.Field("m_Radius", &RadarChart::m_Radius);
  s.Field("m_SideCount", &RadarChart::m_SideCount);
  s.Field("m_ShowInner", &RadarChart::m_ShowInner);
  s.Field("m_ShowOutline", &RadarChart::m_ShowOutline);
  s.Field("m_OutlineData", &RadarChart::m_OutlineData);
  s.Field("m_RatioList", &RadarChart::m_RatioList);
}

int RadarChart::SideCount() const { return std::clamp(m_SideCount, kFewestSides, kMostSides); }

void RadarChart::SetRadarChart() {
  GetNode()->SetSize(Vec2(2 * m_Radius));
  InitRatioList();
}

void RadarChart::InitRatioList() {
  // Only ever grows the list. After the side count drops, the surplus ratios stay but aren't
  // drawn.
  if (Count(m_RatioList) < SideCount()) m_RatioList.resize(SideCount(), 1);
}

void RadarChart::SetRatioList(const std::vector<float>& ratioList) {
  // Never resizes: an empty `m_RatioList` would take nothing, which is why `SetRadarChart` comes
  // first.
  std::copy_n(ratioList.begin(), std::min(ratioList.size(), m_RatioList.size()), m_RatioList.begin());
  if (OnRatioValueChanged) OnRatioValueChanged();
}

// The middle of the square relative to the pivot: with a radius of 100, a pivot of (0, 0) gives
// (100, 100) and a centred one gives the origin.
Vec2 RadarChart::Center() const { return 2 * m_Radius * (0.5f - GetNode()->Pivot()); }

std::vector<Vec2> RadarChart::CalcVertexPos() const {
  std::vector<Vec2> corners;
  for (int i = 0; i < SideCount(); ++i) {
    // A corner that has no entry yet is drawn at the full radius too.
    const float ratio = i < Count(m_RatioList) && m_RatioList[i] != 0 ? m_RatioList[i] : 1;
    corners.push_back(Center() + UnitVector(360.f * i / SideCount()) * (m_Radius * ratio));
  }
  return corners;
}

Vec2 RadarChart::OuterCorner(Vec2 previous, Vec2 corner, Vec2 next, float width) {
  const Vec2 in = Normalized(corner - previous);
  const Vec2 out = Normalized(next - corner);
  // Shifts both edges outwards and joins them where they cross. For a corner at the origin,
  // directions (1, 0) then (0, 1) and a width of 5, the lines pass through (0, -5) and (5, 0) and
  // meet at (5, -5).
  return GetCrossPoint(corner + GetNormal(in) * width, in, corner + GetNormal(out) * width, out);
}

void RadarChart::Draw(Painter& painter) {
  const std::vector<Vec2> corners = CalcVertexPos();
  if (m_ShowInner) {
    GenerateInner(corners);
    painter.DrawMesh(mInner);
  }
  if (m_ShowOutline) {
    GenerateOutline(corners);
    painter.DrawMesh(mOutline);
  }
}

void RadarChart::GenerateInner(const std::vector<Vec2>& corners) {
  mInner.Clear();
  mInner.picture = m_Sprite;
  mInner.AddVertex(Center(), m_Color, Vec2(0.5f));
  for (int i = 0; i < Count(corners); ++i) {
    // Maps the chart's full square onto the picture: a corner at full radius on +x gets (1, 0.5).
    mInner.AddVertex(corners[i], m_Color, 0.5f + (corners[i] - Center()) / (2 * m_Radius));
    // Vertex 0 is the centre, so corner i is vertex i + 1. With five corners the last triangle is
    // 0, 5, 1, which closes the fan.
    mInner.AddTriangle(0, i + 1, (i + 1) % Count(corners) + 1);
  }
}

void RadarChart::GenerateOutline(const std::vector<Vec2>& corners) {
  mOutline.Clear();
  const int count = Count(corners);
  for (int i = 0; i < count; ++i) {
    const int next = (i + 1) % count;
    // Adding `count` before the subtraction keeps the index of the first corner's predecessor from
    // going negative.
    const Vec2 outer = OuterCorner(corners[(i + count - 1) % count], corners[i], corners[next], m_OutlineData.width);
    mOutline.AddVertex(corners[i], m_OutlineData.color);
    mOutline.AddVertex(outer, m_OutlineData.color);
    // Each corner owns two vertices, inner at 2i and outer at 2i + 1; the last of five quads is 8,
    // 9, 1, 0.
    mOutline.AddQuad(2 * i, 2 * i + 1, 2 * next + 1, 2 * next);
  }
}

void RadarChartCtrl::Describe(Schema<RadarChartCtrl>& s) { s.Field("radarChart", &RadarChartCtrl::radarChart); }

void RadarChartCtrl::OnStart() {
  radarChart->SetRadarChart();
  radarChart->SetRatioList({0.5f, 0.4f, 0.3f, 0.5f, 0.7f, 1});
}
