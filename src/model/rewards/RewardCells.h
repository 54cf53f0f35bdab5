#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "model/state/Records.h"

class PropRewardItem;

/// A copy of the cell `original` that shows `goods`, as the last child of `parent`.
PropRewardItem* AddRewardCell(PropRewardItem* original, Node* parent, float scale, const GoodsInfoPtr& goods);

/// Fills as many of a layout's cells as there are goods, and hides the others. Goods beyond the cells are logged.
void FillRewardCells(const std::vector<Ref<PropRewardItem>>& cells, const GoodsList& goods);
