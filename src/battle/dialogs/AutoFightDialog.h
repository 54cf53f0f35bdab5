#pragma once

#include "ui/BaseDialog.h"

class Text;

/// Switches auto fight on and off, and sells time for it for an advert. Opened from the talent choice
/// ("IsOpenByTalent", "SelectTalentDialog"), it leaves the battle paused.
class AutoFightDialog : public BaseDialog {
 public:
  static void Describe(Schema<AutoFightDialog>& s);
  void OnStart() override { Refresh(); }

  /// "CloseBtn", "AddTimeAds" or "AutoFightBtn".
  void ButtonClick(const std::string& name);

 private:
  void Refresh();
  void OfferTime();
  void AddTime();
  void Toggle();
  void Switch(bool on);
  void Leave();

  Ref<Text> mRemainTimeTxt;
  Ref<Text> mAddTimeTxt;
  /// The button while auto fight is off, and while it is on.
  Ref<Node> mAutoFightImgObj;
  Ref<Node> mCloseAutoFightImgObj;
};
