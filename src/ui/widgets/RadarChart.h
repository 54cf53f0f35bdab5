#pragma once

#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Visual.h"

/// A spider chart: corner i lies at its ratio of the radius, counter-clockwise from +x. A ratio of exactly 0 draws at
/// the full radius.
class RadarChart : public Drawable {
 public:
  struct OutlineData {
    static void Describe(Schema<OutlineData>& s);

    float width = 5;
    Color color{1, 0, 0, 1};
  };

  static void Describe(Schema<RadarChart>& s);

  int SideCount() const;
  /// Sizes the node and gives every corner a ratio. Call it before `SetRatioList`.
  void SetRadarChart();
  /// Corners beyond the given list keep their ratios; values beyond the corners are ignored.
  void SetRatioList(const std::vector<float>& ratioList);
  const std::vector<float>& GetRatioList() const { return m_RatioList; }
  std::vector<Vec2> CalcVertexPos() const;
  /// Where the outline's outer edge turns at `corner`.
  static Vec2 OuterCorner(Vec2 previous, Vec2 corner, Vec2 next, float width);

  void Draw(Painter& painter) override;

  Action OnRatioValueChanged;

 private:
  void InitRatioList();
  Vec2 Center() const;
  void GenerateInner(const std::vector<Vec2>& corners);
  void GenerateOutline(const std::vector<Vec2>& corners);

  SpritePtr m_Sprite;
  /// Of the filling alone; `color` tints the outline as well.
  Color m_Color;
  float m_Radius = 100;
  int m_SideCount = 5;
  bool m_ShowInner = true;
  bool m_ShowOutline = false;
  OutlineData m_OutlineData;
  std::vector<float> m_RatioList;
  Mesh mInner;
  Mesh mOutline;
};

/// Fills a chart with sample values.
class RadarChartCtrl : public Component {
 public:
  static void Describe(Schema<RadarChartCtrl>& s);
  void OnStart() override;

 private:
  Ref<RadarChart> radarChart;
};
