#pragma once

#include <functional>
#include <string>

/// Rewarded adverts and the lucky draw that they feed.
namespace GameFunction {

/// Plays an advert for a placement of `DataConstant`. Only a view to the end runs `callBack`, seconds later, so a
/// component passes it through `Guard`. Every such view also counts for the advert tasks and the lucky draw.
void ShowRewardAd(const std::string& adPosition, std::function<void()> callBack);

/// Whether the lucky-draw event is running.
bool IsLotteryDuring();

/// Whether the player has drawn a prize that needs a delivery address.
bool IsLetteryReward();

/// Whether the home screen offers invitations; it never does.
bool IsWXInviteShow();

}  // namespace GameFunction
