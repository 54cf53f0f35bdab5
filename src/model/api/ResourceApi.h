#pragma once

#include "data/Enums.h"
#include "model/api/ApiTypes.h"

/// The primitives that all other operations pay and grant with. Counts are signed: a cost is negative.
namespace ApiHelper {

/// Receives the prop that actually changed and by how much; "" and 0 after a refusal.
using PropCallback = std::function<void(ApiErrCode, const std::string& propsID, int64_t count)>;

/// Receives the UID of the new piece; 0 after a refusal.
using EquipmentCallback = std::function<void(ApiErrCode, int64_t uid)>;

/// Whether the owned count plus `count` stays at or above 0. With `isShowTip` a shortage is shown to the player.
bool PropIsEnough(const std::string& propsID, int64_t count, bool isShowTip);

/// The same for several props; only the first shortage is shown. Empty or unequal lists are never enough.
bool PropIsEnough(const std::vector<std::string>& propsID, const std::vector<int64_t>& count, bool isShowTip);

/// Changes one prop and announces it on the bus. The generic drawing becomes the drawing of a random slot.
void UpdateProps(const std::string& propsID, int64_t count, const PropCallback& callBack = {});

/// Changes several props as one payment: nothing is spent when any of them is short.
void UpdateProps(const std::vector<std::string>& propsID, const std::vector<int64_t>& count,
                 const Callback& callBack = {});

/// Grants one reward entry and returns what the player got. Time props become idle income, a hero becomes the
/// fragments that unlock it and a treasure already owned becomes tree coins. Unknown ids grant nothing.
GoodsList UpdateGoods(GoodsType goodsType, const std::string& goodsID, int64_t count);

/// Grants each entry that way and returns all that was granted.
GoodsList GrantAll(const GoodsList& entries);

/// Creates one owned piece with random affixes and marks it as new.
void GainEquipment(const std::string& equipmentID, int quality, int level, const EquipmentCallback& callBack = {});

void ReceiveDiamond(int64_t count, const GoodsCallback& callBack = {});

}  // namespace ApiHelper
