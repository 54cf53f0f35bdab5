/*
 * Remembers where a node has been and draws that as a ribbon: OnLateUpdate ages the points, drops
 * expired ones and adds the node's position, and Draw rebuilds the mesh from them.
 */
#include "engine/motion/Trail.h"

#include "engine/render/Painter.h"

void Trail::Describe(Schema<Trail>& s) {
  s.Base<Drawable>();
  s.Field("picture", &Trail::picture);
  s.Field("seconds", &Trail::seconds);
  s.Field("width", &Trail::width);
  s.Field("endWidth", &Trail::endWidth);
  s.Field("endColor", &Trail::endColor);
  s.Field("emitting", &Trail::emitting);
  s.Field("timeScale", &Trail::timeScale);
}

void Trail::OnEnable() {
  mClock.Reset();
  Clear();
}

void Trail::OnLateUpdate() {
  const float elapsed = mClock.DeltaTime(*this) * timeScale;
  for (Point& point : mPoints) point.age += elapsed;
  std::erase_if(mPoints, [&](const Point& point) { return point.age >= seconds; });

  const Vec2 position = GetNode()->Position();
  // A point on the spot of the last one would give Draw no direction, so a resting node adds none
  // and its ribbon runs out.
  const bool hasMoved = mPoints.empty() || Normalized(position - mPoints.back().position) != Vec2();
  if (emitting && hasMoved) mPoints.push_back({position, 0});
}

void Trail::Draw(Painter& painter) {
  if (mPoints.size() < 2) return;
  const float unit = painter.UnitsPerPixel() * std::abs(GetNode()->WorldScale().y);
  const int last = PointCount() - 1;
  mMesh.Clear();
  mMesh.picture = picture;
  for (int i = 0; i <= last; ++i) {
    // The direction runs from the point before to the point after, clamped at the ends: of three
    // points, the middle one looks from 0 to 2.
    const Vec2 along = Normalized(mPoints[std::min(i + 1, last)].position - mPoints[std::max(i - 1, 0)].position);
    const float lived = Clamp01(mPoints[i].age / seconds);
    const Vec2 side = Vec2(-along.y, along.x) * (Lerp(width, endWidth, lived) * unit / 2);
    const Color shown = Lerp(Color::White(), endColor, lived);
    const int top = mMesh.AddVertex(mPoints[i].position + side, shown, {1 - lived, 1});
    const int bottom = mMesh.AddVertex(mPoints[i].position - side, shown, {1 - lived, 0});
    // Each point adds two vertices, so `top - 2` and `bottom - 2` are the pair before it.
    if (i > 0) mMesh.AddQuad(top - 2, bottom - 2, bottom, top);
  }
  painter.UseWorldSpace();
  painter.DrawMesh(mMesh);
}
