#include "screens/features/signin/SignInCycle.h"

#include "data/tables/ItemTables.h"
#include "data/tables/RewardTables.h"
#include "engine/core/Log.h"
#include "model/rewards/GoodsLook.h"
#include "model/state/UserModel.h"
#include "util/Utils.h"

namespace SignInCycle {
namespace {

int DayAfterToday(int days) {
  const int length = StaticSignIn::GetCount();
  if (length == 0) return 0;
  const UserModel& user = *UserModel::Instance;
  const int day = (user.mSignInDayIndex - (user.mIsSignIn ? 1 : 0) + days) % length;
  return day == 0 ? length : day;
}

int LevelOf(GoodsType type, const std::string& id) {
  const auto* equip = type == GoodsType::Equip ? StaticEquip::GetEquip(id) : nullptr;
  return equip ? std::max(1, Utils::TryParse<int>(equip->Level).value_or(1)) : 1;
}

}  // namespace

int Today() { return DayAfterToday(0); }

int Tomorrow() { return DayAfterToday(1); }

int FirstDayOfPage(int day) { return (day - 1) / kDaysPerPage * kDaysPerPage + 1; }

GoodsInfoPtr RewardOf(int day) {
  const auto* row = StaticSignIn::GetSignInData(day);
  if (!row) {
    Log::Error("the sign-in table has no day {}", day);
    return nullptr;
  }
  const auto type = static_cast<GoodsType>(row->GoodsType);
  const int quality = GoodsLook::Of(type, row->GoodsID).quality;
  return MakeGoods(type, row->GoodsID, row->GoodsCount, quality, LevelOf(type, row->GoodsID));
}

}  // namespace SignInCycle
