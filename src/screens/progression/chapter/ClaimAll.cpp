/*
 * Pools the goods of several claims, so the player sees a single dialog, or none when nothing was
 * granted.
 */
#include "screens/progression/chapter/ClaimAll.h"

#include "model/rewards/RewardDialogs.h"

void ClaimAll(const std::function<bool()>& isWaiting,
              const std::function<void(const ApiHelper::GoodsCallback&)>& claim) {
  GoodsList granted;
  bool isRefused = false;
  while (!isRefused && isWaiting()) {
    // The callback writes to this function's locals by reference, so `claim` must answer before it
    // returns.
    claim([&](ApiErrCode code, const GoodsList& goods) {
      isRefused = code != ApiErrCode::Ok;
      granted.insert(granted.end(), goods.begin(), goods.end());
    });
  }
  if (!granted.empty()) PropsCommonDialog::Open(granted);
}
