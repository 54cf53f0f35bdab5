#pragma once

#include "ui/BaseDialog.h"

class TextInput;

/// The rules of the lucky draw, with a link to their full text.
class LotteryTipDialog : public BaseDialog {
 public:
  static void Describe(Schema<LotteryTipDialog>& s);

  void Close() { ClickClose(); }
  void Rule();
};

/// The delivery address for a physical prize. It is sent only while such a prize waits for one.
class LotteryDialog : public BaseDialog {
 public:
  static void Describe(Schema<LotteryDialog>& s);

  void SubmitButtonClick();
  /// The close button, which asks first while no address has been sent.
  void ButtonClick();

 private:
  void SendAddress() const;

  Ref<TextInput> mNameInput;
  Ref<TextInput> mPhoneInput;
  Ref<TextInput> mAddressInput;
  Ref<TextInput> mQQNumInput;
};
