/*
 * Holds what the tower's screens share about the season: a countdown label, the environment's
 * picture and the goods of a rank reward. The functions work on widgets handed in by the caller
 * and keep no state here.
 */
#include "screens/progression/tower/SeasonViews.h"

#include "data/rules/RewardRules.h"
#include "data/rules/WeekRules.h"
#include "data/tables/BattleTables.h"
#include "data/tables/RankTables.h"
#include "engine/widgets/Text.h"
#include "model/rewards/RewardCells.h"
#include "model/state/UserModel.h"
#include "ui/CustomBehaviour.h"
#include "ui/EngineHelper.h"
#include "util/Utils.h"

namespace SeasonViews {

void RunCountdown(CustomBehaviour& screen, Text* label) {
  const auto refresh = [label = Ref<Text>(label)] {
    const bool isEndKnown = GameFunction::GetClimbTowerEndDownTime() != 0;
    label->text = isEndKnown ? GameFunction::GetClimbTowerShowDownTime() : "--:--:--";
  };
  // Without this first run the label could show its layout's text until the scheduler's first
  // tick.
  refresh();
  screen.StartScheduler(refresh, 1, CustomBehaviour::kForever);
}

const Static_BattlefieldEffect_t* ShowEnvironment(Image* nameImage) {
  const std::vector<int>& ids = UserModel::Instance->mClimbTowerEnvironmentIDs;
  // Only the first id counts, and an empty list is treated like an id without a row.
  const auto* effect =
      ids.empty() ? nullptr : StaticBattlefieldEffect::GetBattlefieldEffect(std::to_string(ids.front()));
  if (effect) {
    EngineHelper::UpdateSpriteAtNativeSize("UI/EndlessEvm/shilian_buf_txt_" + effect->ID, nameImage);
  } else {
    Log::Error("the tower season has no known environment");
  }
  return effect;
}

void ShowRankReward(const Static_RankReward_t& reward, const std::vector<Ref<PropRewardItem>>& cells) {
  // Ids and counts must match in number; otherwise the cells stay as they were.
  if (Utils::Split(reward.RewardIDs).size() != Utils::Split(reward.RewardCounts).size()) {
    return Log::Error("表中奖励Id数与奖励数不同");
  }
  FillRewardCells(cells, GameFunction::GetTableGoods(reward.RewardTypes, reward.RewardIDs, reward.RewardCounts));
}

}  // namespace SeasonViews
