#pragma once

#include "ui/BaseDialog.h"

class Text;

/// One row of the test panel.
class BattleTextItem : public Component {
 public:
  static void Describe(Schema<BattleTextItem>& s);

  void Init(const std::string& name, Action callBack);
  void OnClick();

 private:
  Ref<Text> mText;
  Action mCallBack;
};

/// The test panel: it grants any talent or treasure or, with "IsDps", lists the damage that each skill has dealt.
class NewListDialog : public BaseDialog {
 public:
  static void Describe(Schema<NewListDialog>& s);
  void OnStart() override;

  /// "Close".
  void ButtonClick(const std::string& name);

 private:
  void AddRow(const std::string& name, Action callBack = {});

  Ref<BattleTextItem> mProfab;
  Ref<Node> mProfabParent;
};
