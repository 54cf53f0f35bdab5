#pragma once

#include <string>

#include "engine/motion/Tween.h"
#include "ui/BaseDialog.h"

class Text;
class TextInput;

/// Sets the nickname, which may be changed only once after that. The parameter "refreshName" runs after a change.
class ChangeNameDialog : public BaseDialog {
 public:
  static void Describe(Schema<ChangeNameDialog>& s);

  void OnStart() override;
  /// "CloseBtn", "TureBtn" or "RandomNameBtn".
  void ButtonClick(const std::string& parameter);

 private:
  void MarkChanged();
  void PutRandomName();
  void RollDice();
  void Confirm();

  Color mChangeBeforeColor;
  Color mChangeAfterColor;
  Ref<TextInput> mInputFieldName;
  Ref<Text> mNameTxt;
  Ref<Node> mRandomTran;
  Ref<Node> mTrueBtnObj;
  /// The roll of the dice.
  Tween sequence;
};
