#pragma once

#include "engine/core/Component.h"
#include "engine/motion/Tween.h"

/// The busy overlay: it blocks all touches at once and shows a spinner if that lasts.
class LoadingCricleComponent : public Component {
 public:
  static inline Ref<LoadingCricleComponent> Instance;
  static void Describe(Schema<LoadingCricleComponent>& s);

  /// While it already blocks, the first delay stands.
  void AddLoadingCricle(float delay);
  /// Ends the block, however often it was asked for.
  void RemoveLoadingCricle();
  bool IsBlocking() const { return rootNode->IsActive(); }

  void OnCreate() override { Instance = this; }

 private:
  void Show();
  void Hide();

  /// The spinner; its parent is what is shown and hidden.
  Ref<Node> cricle;
  Ref<Node> rootNode;
  RoutineHandle mPendingShow;
  Tween mSpin;
};
