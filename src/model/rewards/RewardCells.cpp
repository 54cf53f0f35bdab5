/*
 * Shows goods in item cells, either in a new copy of a given cell or in cells that a layout
 * already holds.
 */
#include "model/rewards/RewardCells.h"

#include "model/rewards/PropRewardItem.h"

PropRewardItem* AddRewardCell(PropRewardItem* original, Node* parent, float scale, const GoodsInfoPtr& goods) {
  PropRewardItem* cell = Instantiate(original, parent);
  cell->GetNode()->SetScale(scale);
  cell->Init(goods);
  return cell;
}

void FillRewardCells(const std::vector<Ref<PropRewardItem>>& cells, const GoodsList& goods) {
  if (goods.size() > cells.size()) Log::Error("{} rewards do not fit into {} cells", goods.size(), cells.size());
  // With 2 goods and 5 cells, cells 0 and 1 are filled and 2 to 4 are hidden.
  for (size_t i = 0; i < cells.size(); ++i) {
    cells[i]->SetActive(i < goods.size());
    if (i < goods.size()) cells[i]->Init(goods[i]);
  }
}
