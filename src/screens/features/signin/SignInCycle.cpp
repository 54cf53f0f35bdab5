#include "screens/features/signin/SignInCycle.h"

#include "data/rules/RewardRules.h"
#include "data/tables/RewardTables.h"
#include "engine/core/Log.h"
#include "model/rewards/GoodsLook.h"
#include "model/state/UserModel.h"

namespace SignInCycle {
namespace {

int DayAfterToday(int days) {
  const int length = StaticSignIn::GetCount();
  if (length == 0) return 0;
  const UserModel& user = *UserModel::Instance;
  // In a wider type, so that no stored day can run over.
  const int64_t day = (int64_t{user.mSignInDayIndex} - (user.mIsSignIn ? 1 : 0) + days) % length;
  return day == 0 ? length : static_cast<int>(day);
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
  // A piece's level may depend on the chapter, so it is worked out as the grant will do it.
  if (type == GoodsType::Equip)
    return GameFunction::GetChapterLevelEquip(UserModel::Instance->mChapterId, row->GoodsID);
  return MakeGoods(type, row->GoodsID, row->GoodsCount, GoodsLook::Of(type, row->GoodsID).quality, 1);
}

}  // namespace SignInCycle
