#pragma once

#include <optional>
#include <type_traits>

#include "model/api/ApiTypes.h"
#include "model/state/UserModel.h"

struct Static_Prop_t;

/// What the operations of the game API share: answering, refusing, paying and granting. Not for use outside it.
namespace ApiHelper {

inline constexpr const char* kFaultyData = "数据不正确";

inline UserModel& User() { return *UserModel::Instance; }

void ShowTip(const std::string& tip);

template <class... Payload>
void Answer(const std::function<void(ApiErrCode, Payload...)>& callBack, ApiErrCode code,
            std::type_identity_t<Payload>... payload) {
  if (callBack) callBack(code, payload...);
}

template <class... Payload>
void Accept(const std::function<void(ApiErrCode, Payload...)>& callBack, std::type_identity_t<Payload>... payload) {
  Answer(callBack, ApiErrCode::Ok, payload...);
}

/// Refuses, with empty payloads, when the reason has been shown or logged already.
template <class... Payload>
void Refuse(const std::function<void(ApiErrCode, Payload...)>& callBack) {
  Answer(callBack, ApiErrCode::Refused, std::decay_t<Payload>{}...);
}

template <class Callback>
void Refuse(const Callback& callBack, const std::string& tip) {
  ShowTip(tip);
  Refuse(callBack);
}

/// For the refusals whose caller hears first.
template <class Callback>
void RefuseThenTip(const Callback& callBack, const std::string& tip) {
  Refuse(callBack);
  ShowTip(tip);
}

/// Spends `cost` of a prop, or shows the player that it is short.
bool Pay(const std::string& propsID, int64_t cost);

/// Spends a material together with gold, or neither.
bool PayWithGold(const std::string& material, int64_t cost, int64_t gold);

/// Credits a prop as it is, without expanding time props, and returns its record; nothing when it was not credited.
GoodsList GrantProps(const std::string& propsID, int64_t count);

/// Creates a piece and returns its record with the affixes rolled; nothing when it cannot be made.
GoodsList GrantEquipment(const std::string& equipmentID, int quality, int level);

/// Grants a record: equipment with the quality and level it names, anything else through `UpdateGoods`.
GoodsList GrantRecord(const GoodsInfo& goods);

/// Grant the idle income that a time prop is worth at the player's progress.
GoodsList GrantIdleGold(const Static_Prop_t& timeProp);
GoodsList GrantIdleDrawings(const Static_Prop_t& timeProp);

/// A reward that a table writes as three parallel lists. None when they do not match: the claim is then refused with
/// `kFaultyData`, so that the player still has it once the table is mended.
std::optional<GoodsList> ListedReward(const std::string& types, const std::string& ids, const std::string& counts);

inline void Append(GoodsList& list, const GoodsList& more) { list.insert(list.end(), more.begin(), more.end()); }

}  // namespace ApiHelper
