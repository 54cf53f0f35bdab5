#pragma once

#include <string>

#include "ui/BaseDialog.h"

class Image;
class Text;
class Toggle;

/// The sound switches and the legal pages. A switch takes effect at once, and is stored by "close".
class SetUpDialog : public BaseDialog {
 public:
  static void Describe(Schema<SetUpDialog>& s);

  void OnStart() override;
  /// "close", "yinsi" (privacy policy), "yhxy" (user agreement), "ClearAdCache", or "gift" (closes without storing).
  void ButtonClick(const std::string& parameter);

 private:
  void ShowHero();

  Ref<Image> mRoleImg;
  Ref<Text> mFightTxt;
  Ref<Toggle> mSound;
  Ref<Toggle> mMusic;
};
