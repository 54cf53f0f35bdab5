#pragma once

#include <type_traits>

#include "model/api/ApiTypes.h"
#include "model/state/UserModel.h"

/// What the operations of the game API share: answering, refusing, paying and granting. Not for use outside it.
namespace ApiHelper {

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

/// Credits a prop as it is, without expanding time props, and returns its record.
GoodsList GrantProps(const std::string& propsID, int64_t count);

/// Creates a piece and returns its record with the affixes rolled; nothing when it cannot be made.
GoodsList GrantEquipment(const std::string& equipmentID, int quality, int level);

/// Grants a record: equipment with the quality and level it names, anything else through `UpdateGoods`.
GoodsList GrantRecord(const GoodsInfo& goods);

/// Grants each entry through `UpdateGoods` and returns all that was granted.
GoodsList GrantAll(const GoodsList& entries);

/// The same for a reward written as three parallel lists.
GoodsList GrantTableGoods(const std::string& types, const std::string& ids, const std::string& counts);

/// Grant what that many minutes of idling earn at the player's progress.
GoodsList GrantIdleGold(int minutes);
GoodsList GrantIdleDrawings(int minutes);

inline void Append(GoodsList& list, const GoodsList& more) { list.insert(list.end(), more.begin(), more.end()); }

}  // namespace ApiHelper
