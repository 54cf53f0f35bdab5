#pragma once

#include <string>
#include <vector>

#include "data/Enums.h"

/// Each test says whether something waits to be collected or done behind a button, tab or building.
/// They change nothing and show nothing, so their owners can poll them.
namespace GameFunction {

bool SignInIsRed();
bool DailyTaskIsRed();
bool AchievementRedTip();
bool ChapterBoxIsRed();
bool GuideTaskIsRed();
bool DivineTreesIsRed();
bool CatIsRed();

/// One box of the shop.
bool ShopBoxIsRed(ShopBoxType boxType);

/// The shop tab.
bool ShopBoxIsRed();

/// The heroes whose unlock or next level the player can pay for.
std::vector<std::string> RoleIsRed();

bool EquipIsRed();

/// The endless tower.
bool EndLessIsRed();

bool BattlePassIsRed();

/// The inner-power talents.
bool InbornIsRed();

/// The lucky draw.
bool LotteyIsRed();

/// The idle rewards, from one hour's worth on.
bool OnHookIsRed();

bool GoFishIsMaxCountRed();

}  // namespace GameFunction
