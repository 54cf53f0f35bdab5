/*
 * Creates the rows of the tower's recycling lists and scrolls a list to a chosen row.
 */
#include "screens/progression/tower/LongListDialog.h"

#include <algorithm>
#include <cmath>

void LongListDialog::Describe(Schema<LongListDialog>& s) {
  s.Base<BaseDialog>();
  s.Field("mObj", &LongListDialog::mObj);
  s.Field("mScrollTran", &LongListDialog::mScrollTran);
  s.Field("mScrollCtrl", &LongListDialog::mScrollCtrl);
}

std::vector<Node*> LongListDialog::CreateUIItems(int count) {
  std::vector<Node*> rows;
  for (int i = 0; i < count; ++i) rows.push_back(Instantiate(mObj.Get(), mScrollTran));
  mCtrl.assign(rows.begin(), rows.end());
  return rows;
}

void LongListDialog::ShowList(int topIndex) {
  mScrollCtrl->InitComponent(this);
  const float range = std::max(0.f, mScrollTran->Size().y - mScrollCtrl->GetNode()->Size().y);
  // With rows 90 high, topIndex 3 gives (90 + 10) * 3 = 300. If the content is only 200 taller
  // than the view, the clamp stops at 200.
  const float offset = std::floor((GetItemSize().y + kRowGap) * topIndex);
  mScrollTran->SetAnchoredPosition({0, std::clamp(offset, 0.f, range)});
}
