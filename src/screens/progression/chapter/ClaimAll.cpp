#include "screens/progression/chapter/ClaimAll.h"

#include <algorithm>

#include "model/rewards/RewardDialogs.h"

namespace {

/// Sums the props that several claims granted alike, so that the player reads one line per prop; the pieces of
/// equipment and the other goods are each their own.
GoodsList Summed(const GoodsList& granted) {
  GoodsList summed;
  for (const GoodsInfoPtr& goods : granted) {
    const auto same = std::ranges::find_if(summed, [&](const GoodsInfoPtr& known) {
      return goods->type == GoodsType::Props && known->type == GoodsType::Props && known->ID == goods->ID;
    });
    if (same == summed.end()) {
      summed.push_back(std::make_shared<GoodsInfo>(*goods));
    } else {
      (*same)->count += goods->count;
    }
  }
  return summed;
}

}  // namespace

void ClaimAll(const std::function<bool()>& isWaiting,
              const std::function<void(const ApiHelper::GoodsCallback&)>& claim) {
  GoodsList granted;
  bool isRefused = false;
  while (!isRefused && isWaiting()) {
    claim([&](ApiErrCode code, const GoodsList& goods) {
      isRefused = code != ApiErrCode::Ok;
      granted.insert(granted.end(), goods.begin(), goods.end());
    });
  }
  if (!granted.empty()) PropsCommonDialog::Open(Summed(granted));
}
