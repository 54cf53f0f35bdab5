#pragma once

#include "ui/BaseDialog.h"
#include "ui/widgets/TemplateScrollList.h"

/// A dialog of the tower around a recycling list. A subclass supplies the data.
class LongListDialog : public BaseDialog, public TemplateScrollList {
 public:
  static void Describe(Schema<LongListDialog>& s) {
    s.Base<BaseDialog>();
    DescribeList(s);
  }

  Vec2 GetItemGap() override { return {0, kRowGap}; }

 private:
  static constexpr float kRowGap = 10;
};
