#pragma once

#include <string>

#include "ui/BaseDialog.h"

/// Asks the player to share. Parameters: the actions "success", which starts the share, and "cancel". Whoever opened
/// it closes it once the share has succeeded.
class ShareDialog : public BaseDialog {
 public:
  static void Describe(Schema<ShareDialog>& s);

  /// "invite" or "close".
  void ButtonClick(const std::string& parameter);
};
