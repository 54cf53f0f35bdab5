#pragma once

#include <vector>

#include "engine/core/Ref.h"

class CustomBehaviour;
class Image;
class PropRewardItem;
class Text;
struct Static_BattlefieldEffect_t;
struct Static_RankReward_t;

/// What several of the tower's screens show of the season.
namespace SeasonViews {

/// Keeps the time left of the season on `label` for as long as `screen` lives.
void RunCountdown(CustomBehaviour& screen, Text* label);

/// Shows the name picture of the season's environment and returns its row; null, with an error logged, if it has none.
const Static_BattlefieldEffect_t* ShowEnvironment(Image* nameImage);

/// Fills as many cells as the reward has goods, and hides the others.
void ShowRankReward(const Static_RankReward_t& reward, const std::vector<Ref<PropRewardItem>>& cells);

}  // namespace SeasonViews
