#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

class Drawable;
class SpriteRenderer;

/// Marks an obstacle among the decorations.
class SceneObjectComponent : public Component {
 public:
  static void Describe(Schema<SceneObjectComponent>& s) { s.Field("mRange", &SceneObjectComponent::mRange); }

  float mRange = 2;
};

/// The ground and its decorations. They lose their colour while a line is drawn, and turn negative when a boss falls.
class Battlefield : public Component {
 public:
  static void Describe(Schema<Battlefield>& s);

  /// Shows the map that a chapter's `MapBackground` names.
  void ShowMap(const std::string& background);
  /// Where fighters can stand.
  Rect Bounds() const;
  bool IsInObstacle(Vec2 point) const;

  void StartDrawLineBackgroundAnim(bool isAppear);
  void UpdateDrawLineBackgroundAnim(float realSeconds);
  void SetNegative(bool negative);

 private:
  void SetGrey(float grey);

  Ref<Node> mBgLeftBoundaryObject;
  Ref<Node> mBgRightBoundaryObject;
  Ref<Node> mBgDownBoundaryObject;
  Ref<Node> mBgUpBoundaryObject;
  /// Holds all that is dimmed.
  Ref<Node> mBattleBgDrawLine;
  Ref<SpriteRenderer> mImageBackground1;
  /// The decorations of the bamboo wood, the courtyard and the camp.
  Ref<Node> mImageBackground2;
  Ref<Node> mTingYuanSceneObject;
  Ref<Node> mBingYingSceneObject;

  std::vector<Ref<Drawable>> mRenderers;
  std::vector<Ref<SceneObjectComponent>> mObstacles;
  bool mIsStartBgAnim = false;
  bool mIsBgAppear = false;
  float mBgAnimTimer = 0;
};
