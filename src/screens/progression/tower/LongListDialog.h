#pragma once

#include <vector>

#include "ui/BaseDialog.h"
#include "ui/widgets/ReuseScrollListCtrl.h"

/// A dialog around a recycling list with one row to a line. A subclass supplies the data.
class LongListDialog : public BaseDialog, public IReuseScrollList {
 public:
  static void Describe(Schema<LongListDialog>& s);

  Vec2 GetItemSize() override { return mObj->Size(); }
  Vec2 GetItemGap() override { return {0, kRowGap}; }
  std::vector<Node*> CreateUIItems(int count) override;

 protected:
  /// Builds the rows and scrolls to the entry `topIndex`, or as near to it as the list goes.
  void ShowList(int topIndex = 0);

  template <class Row>
  Row* RowAt(int itemIndex) const {
    return mCtrl.at(itemIndex)->GetComponent<Row>();
  }

 private:
  static constexpr float kRowGap = 10;

  /// The template of a row.
  Ref<Node> mObj;
  Ref<Node> mScrollTran;
  Ref<ReuseScrollListCtrl> mScrollCtrl;
  std::vector<Ref<Node>> mCtrl;
};
