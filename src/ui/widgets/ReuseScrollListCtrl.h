#pragma once

#include <vector>

#include "engine/core/Component.h"

class ScrollView;

/// The data behind a recycling list. It owns the rows and knows how to show one in a view.
class IReuseScrollList {
 public:
  virtual ~IReuseScrollList() = default;

  virtual Vec2 GetItemSize() = 0;
  virtual Vec2 GetItemGap() = 0;
  virtual int GetAllDataCount() = 0;
  /// Makes `count` views under the list's content and returns them in order.
  virtual std::vector<Node*> CreateUIItems(int count) = 0;
  /// Shows the row `dataIndex` in the view that `CreateUIItems` returned at `itemIndex`.
  virtual void UpdateItem(int itemIndex, int dataIndex) = 0;
  /// Views in one line of a vertical grid.
  virtual int GetEachLineCount() { return 1; }
};

/// Makes the scroll view on its node a long list that holds only the lines that fit plus three: views that leave one
/// end move to the other and show the next rows. Views are placed from the content's pivot, which should be its top (or
/// left).
class ReuseScrollListCtrl : public Component {
 public:
  /// The source must live as long as the list.
  void InitComponent(IReuseScrollList* source);
  /// Builds all views anew, keeping the scroll position.
  void ReloadScroll();
  void OnScrollListDrag(Vec2 position);

 private:
  struct ItemStruct {
    Ref<Node> transform;
    int dataIndex = -1;
  };

  void InitData();
  /// The first line that needs views at a normalised scroll position.
  int FirstLine(Vec2 position) const;
  void Bind(int itemIndex, int dataIndex);
  int Axis() const;

  IReuseScrollList* reuseScroll = nullptr;
  Ref<ScrollView> scrollView;
  Vec2 itemSize;
  /// From one line to the next along the list.
  float pitch = 1;
  int itemsPerLine = 1;
  int allDataCount = 0;
  /// A ring: the row r is always shown by the view r modulo their number.
  std::vector<ItemStruct> itemStructs;
};
