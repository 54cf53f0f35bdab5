#pragma once

#include "ui/BaseDialog.h"

class Text;

/// Offers the fallen hero the battle's one revive, for an advert. The offer counts down its seconds and, at 0, is
/// declined.
class BattleFailDialog : public BaseDialog {
 public:
  static void Describe(Schema<BattleFailDialog>& s);
  void OnStart() override;
  void OnUpdate() override;

  /// "Rebirth" or "Exit".
  void OnClick(const std::string& name);

 private:
  void Revive();
  void Decline();
  void ShowRemainTime();

  Ref<Text> mTextRemainTime;
  float mRemainTime = 0;
  int mIntegerRemainTime = 0;
  bool mIsOver = false;
};
