#pragma once

#include <string>

#include "ui/BaseDialog.h"

/// Asks before an action that may cost an advert. Parameters: "titleName", which picks the content, the actions
/// "confirm" and "cancel", and "adPosition", without which confirming is free.
class AdsTipDialog : public BaseDialog {
 public:
  static void Describe(Schema<AdsTipDialog>& s);

  void OnStart() override;
  /// "confirm" or "cancle".
  void ButtonClick(const std::string& parameter);

 private:
  void ConfirmCallBack();
  void CancleCallBack();

  Ref<Node> mMaxFoodRoot;
  Ref<Node> mAdvertMark;
};
