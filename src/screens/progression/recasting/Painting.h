#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/Pointer.h"

class Polyline;

/// A pot of paint.
class ColorCtr : public Component {
 public:
  static void Describe(Schema<ColorCtr>& s);

  /// Marks the pot and paints the next strokes with it.
  void SetSign();
  void HideSign() { mChooseSignObj->SetActive(false); }

  Color color;
  /// Among the materials of the stroke template.
  int mMaterialIndex = 0;
  std::function<void(Color color, int materialIndex)> mChooseAction;

 private:
  void ButtonClick();

  Ref<Node> mChooseSignObj;
};

/// One stroke of the brush.
class RecastingEquipLineWidget : public Component {
 public:
  static void Describe(Schema<RecastingEquipLineWidget>& s);

  /// An index without a material is logged and paints plain.
  void InitLine(int materialIndex);
  /// A stroke with a higher `lineIndex` lies on top.
  void AddPoint(Vec2 worldPoint, int lineIndex);

 private:
  Ref<Polyline> line;
  /// In world units.
  float lineWidth = 3;
  std::vector<SpritePtr> mMaterials;
};

/// Turns the pointer on the drawing area into strokes, while the manager allows it.
class RecastingDrawController : public Component, public PointerDownHandler, public DragHandler {
 public:
  static void Describe(Schema<RecastingDrawController>& s);

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override { AddPoint(event.position); }

 private:
  void AddPoint(Vec2 screenPoint);

  Ref<RecastingEquipLineWidget> mLineWidget;
  Ref<RecastingEquipLineWidget> mCurLineController;
  /// Strokes begun so far.
  int mLineIndex = 0;
};
