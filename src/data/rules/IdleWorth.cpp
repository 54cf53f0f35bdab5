/*
 * Turns a time prop's minutes into seconds and passes them to the idle reward rules with the
 * chapter and wave the player is at now, so its worth is worked out anew on each call.
 */
#include "data/rules/IdleWorth.h"

#include "data/rules/RewardRules.h"
#include "data/tables/ItemTables.h"
#include "model/state/UserModel.h"

namespace IdleWorth {

int64_t Seconds(const Static_Prop_t& timeProp) {
  constexpr int64_t kSecondsPerMinute = 60;
  // A Parameter of 30 gives 1800 seconds.
  return timeProp.Parameter * kSecondsPerMinute;
}

GoodsInfoPtr Gold(const Static_Prop_t& timeProp) {
  const UserModel& user = *UserModel::Instance;
  return GameFunction::GetOnHookGoldReward(user.mChapterId, user.mChapterMonsterWaveIndex, Seconds(timeProp));
}

GoodsList Drawings(const Static_Prop_t& timeProp) {
  const UserModel& user = *UserModel::Instance;
  return GameFunction::GetOnHookGoodsReward(user.mChapterId, user.mChapterMonsterWaveIndex, Seconds(timeProp), false);
}

}  // namespace IdleWorth
