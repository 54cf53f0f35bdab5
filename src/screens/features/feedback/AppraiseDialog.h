#pragma once

#include <string>

#include "ui/BaseDialog.h"

class TextInput;

/// The feedback form. It keeps its text until the server has taken it.
class AppraiseDialog : public BaseDialog {
 public:
  static void Describe(Schema<AppraiseDialog>& s);

  /// "close" or "commit".
  void ButtonClick(const std::string& parameter);

 private:
  void Commit();

  Ref<TextInput> mInput;
};
