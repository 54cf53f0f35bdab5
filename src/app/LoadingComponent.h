#pragma once

#include <string>

#include "engine/core/Component.h"

class ProgressBarComponent;
class Text;

/// The title screen: a progress bar while the game starts up, then the enter button.
class LoadingComponent : public Component {
 public:
  static inline Ref<LoadingComponent> Instance;
  static void Describe(Schema<LoadingComponent>& s);

  /// Shows the application's version.
  void Init();
  void SetTip(const std::string& text);
  /// From 0 to 1.
  void SetProgress(float progress);
  void AddProgress(float addProgress);
  float Progress() const { return mCurProgress; }
  void Show();
  void Hide();
  /// Replaces the bar by the enter button, which runs `callBack`.
  void LoadFinish(Action callBack);
  /// "enterGame", "ageTip" or "questionTip".
  void ButtonClickEvent(const std::string& parameter);

  void OnCreate() override { Instance = this; }
  void OnStart() override;

 private:
  Ref<ProgressBarComponent> mProgress;
  Ref<Text> mTipText;
  Ref<Text> mVersionText;
  Ref<Node> mRootNode;
  Ref<Node> mEntryButton;
  Action mClickEvent;
  float mCurProgress = 0;
};
