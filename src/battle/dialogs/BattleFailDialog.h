#pragma once

#include "ui/BaseDialog.h"

class Text;

/// Offers the fallen hero the battle's one revive, for an advert. The offer does not run out.
class BattleFailDialog : public BaseDialog {
 public:
  static void Describe(Schema<BattleFailDialog>& s);
  void OnStart() override;

  /// "Rebirth" or "Exit".
  void OnClick(const std::string& name);

 private:
  void Revive();

  Ref<Text> mTextRemainTime;
};
