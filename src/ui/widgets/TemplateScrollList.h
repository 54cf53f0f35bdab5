#pragma once

#include <vector>

#include "ui/widgets/ReuseScrollListCtrl.h"

/// The source of a recycling list whose rows are all copies of one template. The component that derives from it
/// supplies the data.
class TemplateScrollList : public IReuseScrollList {
 public:
  Vec2 GetItemSize() override { return mItem->Size(); }
  std::vector<Node*> CreateUIItems(int count) override;

 protected:
  template <class Owner>
  static void DescribeList(Schema<Owner>& s) {
    s.Field("mItem", &TemplateScrollList::mItem);
    s.Field("mScrollRoot", &TemplateScrollList::mScrollRoot);
    s.Field("mScrollCtrl", &TemplateScrollList::mScrollCtrl);
  }

  /// Builds all rows anew and scrolls to the entry `topIndex`, or as near to it as the list goes.
  void ShowList(int topIndex = 0);

  template <class Row>
  Row* RowAt(int itemIndex) const {
    return mItemCtrl.at(itemIndex)->GetComponent<Row>();
  }

 private:
  /// The template of a row.
  Ref<Node> mItem;
  Ref<Node> mScrollRoot;
  Ref<ReuseScrollListCtrl> mScrollCtrl;
  std::vector<Ref<Node>> mItemCtrl;
};
