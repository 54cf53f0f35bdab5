#pragma once

#include <vector>

#include "ui/BaseDialog.h"

class CommonTalentItem;
class Skeleton;

/// Announces that the talent class "EvolutionId" has evolved. It holds the battle paused, but gives way to the
/// tutorial.
class EvolutionDialog : public BaseDialog {
 public:
  static void Describe(Schema<EvolutionDialog>& s);
  void OnStart() override;
  void OnUpdate() override;

  /// "Close".
  void ButtonClick(const std::string& name);

 private:
  void Finish();

  Ref<Skeleton> mSkeletonTitle;
  std::vector<Ref<CommonTalentItem>> mTalentList;
  bool mIsFinish = false;
};
