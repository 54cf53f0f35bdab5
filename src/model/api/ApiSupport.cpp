/*
 * Pays and grants on behalf of the API operations, by turning the callback answers of
 * `UpdateProps` and `GainEquipment` into return values. This works because those callbacks run
 * before the call returns, so a local captured by reference is set in time. A grant that fails
 * comes back as an empty list, which callers can append without a check.
 */
#include "model/api/ApiSupport.h"

#include "data/Constant.h"
#include "data/rules/IdleWorth.h"
#include "data/rules/RewardRules.h"
#include "model/api/ResourceApi.h"
#include "ui/DialogManager.h"

namespace ApiHelper {

void ShowTip(const std::string& tip) { DialogManager::Instance->AddTipDialog(tip); }

namespace {

/// Changes a prop by a signed count, and tells whether it did.
bool Change(const std::string& propsID, int64_t count) {
  // Stays false unless the answer is `Ok`, so a refusal reads as no change.
  bool isChanged = false;
  UpdateProps(propsID, count,
              [&](ApiErrCode code, const std::string&, int64_t) { isChanged = code == ApiErrCode::Ok; });
  return isChanged;
}

}  // namespace

// A cost is a negative change: a `cost` of 30 is passed on as -30, so callers give it as a
// positive number.
bool Pay(const std::string& propsID, int64_t cost) { return Change(propsID, -cost); }

bool PayWithGold(const std::string& material, int64_t cost, int64_t gold) {
  bool isPaid = false;
  // Both changes go in one call. Two calls to `Pay` could take the material and then fail on the
  // gold.
  UpdateProps({material, Constant::Gold_ID}, {-cost, -gold}, [&](ApiErrCode code) { isPaid = code == ApiErrCode::Ok; });
  return isPaid;
}

GoodsList GrantProps(const std::string& propsID, int64_t count) {
  if (!Change(propsID, count)) return {};
  return {GameFunction::GetGoodsInfo(GoodsType::Props, propsID, count)};
}

GoodsList GrantEquipment(const std::string& equipmentID, int quality, int level) {
  GoodsList granted;
  GainEquipment(equipmentID, quality, level, [&](ApiErrCode code, int64_t uid) {
    if (code != ApiErrCode::Ok) return;
    // The affixes are known only once the piece exists, so they are read back from the stored
    // piece by its uid.
    const auto& affixes = User().mEquipmentInfos.at(uid)->attachedAttributes;
    granted = {GameFunction::GetGoodsInfo(GoodsType::Equip, equipmentID, 1, quality, level, affixes)};
  });
  return granted;
}

GoodsList GrantRecord(const GoodsInfo& goods) {
  if (goods.type == GoodsType::Equip) return GrantEquipment(goods.ID, goods.quality, goods.level);
  return UpdateGoods(goods.type, goods.ID, goods.count);
}

GoodsList GrantIdleGold(const Static_Prop_t& timeProp) {
  const GoodsInfoPtr gold = IdleWorth::Gold(timeProp);
  return gold ? GrantProps(gold->ID, gold->count) : GoodsList{};
}

GoodsList GrantIdleDrawings(const Static_Prop_t& timeProp) {
  GoodsList drawings = IdleWorth::Drawings(timeProp);
  for (const GoodsInfoPtr& drawing : drawings) UpdateProps(drawing->ID, drawing->count);
  return drawings;
}

std::optional<GoodsList> ListedReward(const std::string& types, const std::string& ids, const std::string& counts) {
  GoodsList listed = GameFunction::GetTableGoods(types, ids, counts);
  // An empty result is a fault only when the table names types. A row without types is a valid
  // reward of nothing.
  if (listed.empty() && !types.empty()) return std::nullopt;
  return listed;
}

}  // namespace ApiHelper
