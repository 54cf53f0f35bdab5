/*
 * Copies the template for each view, keeps the copies by view index, and opens the list at a
 * chosen entry.
 */
#include "ui/widgets/TemplateScrollList.h"

#include <algorithm>
#include <cmath>

std::vector<Node*> TemplateScrollList::CreateUIItems(int count) {
  std::vector<Node*> rows(count);
  std::ranges::generate(rows, [this] { return Instantiate(mItem.Get(), mScrollRoot); });
  mItemCtrl.assign(rows.begin(), rows.end());
  return rows;
}

void TemplateScrollList::ShowList(int topIndex) {
  mScrollCtrl->InitComponent(this);
  // Measured after `InitComponent`, which sizes the content to the current data.
  const float range = std::max(0.f, mScrollRoot->Size().y - mScrollCtrl->GetNode()->Size().y);
  const float offset = std::floor((GetItemSize().y + GetItemGap().y) * topIndex);
  mScrollRoot->SetAnchoredPosition({0, std::clamp(offset, 0.f, range)});
}
