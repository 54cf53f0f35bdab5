/*
 * Shows a long list through a few views that are bound to new rows as it scrolls. `InitData`
 * measures the source, sizes the content and creates the views; `OnScrollListDrag` then picks the
 * first row and binds a run of consecutive ones. Only views whose row has changed are moved and
 * refreshed.
 */
#include "ui/widgets/ReuseScrollListCtrl.h"

#include "engine/widgets/ScrollView.h"

namespace {

constexpr int kSpareLines = 3;
/// Of the spare lines, those kept before the first visible one.
constexpr int kLinesBefore = 1;

// Rounds up: 10 items at 4 per line need 3 lines.
int LinesFor(int items, int itemsPerLine) { return (items + itemsPerLine - 1) / itemsPerLine; }

}  // namespace

void ReuseScrollListCtrl::InitComponent(IReuseScrollList* source) {
  scrollView = GetComponent<ScrollView>();
  // Exactly one direction must be enabled.
  if (scrollView->horizontal == scrollView->vertical) {
    Log::Warning("该组件暂时只支持上下或者左右滑动");
    return;
  }
  // Dropping the earlier listener lets `InitComponent` be called again without handling each
  // scroll twice.
  scrollView->valueChanged.Forget(this);
  scrollView->valueChanged.Listen(this, [this](Vec2 position) { OnScrollListDrag(position); });
  reuseScroll = source;
  InitData();
}

void ReuseScrollListCtrl::ReloadScroll() {
  if (reuseScroll) InitData();
}

int ReuseScrollListCtrl::Axis() const { return scrollView->vertical ? 1 : 0; }

void ReuseScrollListCtrl::InitData() {
  const int axis = Axis();
  itemSize = reuseScroll->GetItemSize();
  // At least 1, since the line counts divide by it.
  pitch = std::max(1.f, itemSize[axis] + reuseScroll->GetItemGap()[axis]);
  itemsPerLine = scrollView->vertical ? std::max(1, reuseScroll->GetEachLineCount()) : 1;
  allDataCount = std::max(0, reuseScroll->GetAllDataCount());

  Vec2 contentSize = scrollView->content->Size();
  contentSize[axis] = pitch * LinesFor(allDataCount, itemsPerLine);
  scrollView->content->SetSize(contentSize);

  for (const ItemStruct& item : std::exchange(itemStructs, {})) {
    if (item.transform) item.transform->Destroy();
  }
  const int lineCount = CeilToInt(GetNode()->Size()[axis] / pitch) + kSpareLines;
  for (Node* view : reuseScroll->CreateUIItems(std::min(lineCount * itemsPerLine, allDataCount))) {
    itemStructs.push_back({view});
  }
  OnScrollListDrag(scrollView->NormalizedPosition());
}

void ReuseScrollListCtrl::OnScrollListDrag(Vec2 position) {
  const int views = Count(itemStructs);
  // The upper limit keeps the run inside the data: 100 rows with 8 views start at 92 at the
  // latest.
  const int first = std::clamp(FirstLine(position) * itemsPerLine, 0, std::max(0, allDataCount - views));
  // With 8 views, going from first row 0 to 3 gives rows 8, 9 and 10 to views 0, 1 and 2, while
  // the other five stay untouched.
  for (int row = first; row < first + views; ++row) Bind(row % views, row);
}

int ReuseScrollListCtrl::FirstLine(Vec2 position) const {
  const int axis = Axis();
  const float range = std::max(0.f, scrollView->content->Size()[axis] - GetNode()->Size()[axis]);
  // A vertical position is 1 at the top, so it is flipped into a distance from the start.
  const float offset = Clamp01(scrollView->vertical ? 1 - position.y : position.x) * range;
  return FloorToInt(offset / pitch) - kLinesBefore;
}

void ReuseScrollListCtrl::Bind(int itemIndex, int dataIndex) {
  ItemStruct& item = itemStructs[itemIndex];
  if (std::exchange(item.dataIndex, dataIndex) == dataIndex) return;
  // The integer division gives the line. At a pitch of 110 and a size of 100, row 5 of a single
  // column is centred at 600.
  const float along = pitch * (dataIndex / itemsPerLine) + itemSize[Axis()] / 2;
  item.transform->SetLocalPosition(scrollView->vertical ? Vec2(itemSize.x * (dataIndex % itemsPerLine), -along)
                                                        : Vec2(along, 0));
  reuseScroll->UpdateItem(itemIndex, dataIndex);
}
