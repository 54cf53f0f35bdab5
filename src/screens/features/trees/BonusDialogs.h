#pragma once

#include "ui/BaseDialog.h"

class Text;

/// Describes the tree level "Board".
class DivineTreesBoardDialog : public BaseDialog {
 public:
  static void Describe(Schema<DivineTreesBoardDialog>& s);

  void OnStart() override;

 private:
  Ref<Text> mHeadName;
  Ref<Text> mBoardDes;
};

/// Adds up all that the trees give.
class DivineTreesDetailDialog : public BaseDialog {
 public:
  static void Describe(Schema<DivineTreesDetailDialog>& s);

  void OnStart() override;

 private:
  /// The template of a line, with a text for the name and one for the value.
  Ref<Node> mAttribute;
  Ref<Node> mScrollRoot;
};
