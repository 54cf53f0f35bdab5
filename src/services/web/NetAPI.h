#pragma once

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>

/// The endpoints of the game's web server. Each operation returns at once; later exactly one of its two callbacks runs
/// on the main thread. Either may be empty. Nothing here shows anything to the player.
namespace NetAPI {

using Done = std::function<void()>;

/// Fetches the remote settings. `success` gets a null value when the reply holds none.
void LoadConfig(std::function<void(const nlohmann::json& config)> success, Done fail = {});

/// Sends the player's feedback.
void commitIssue(const std::string& content, Done success = {}, Done fail = {});

/// Sends the delivery address for a lucky-draw prize.
void CommitAddress(const std::string& name, const std::string& phone, const std::string& qqNum,
                   const std::string& address, Done success = {}, Done fail = {});

/// Asks the server to make a lucky draw.
void Lottery(int lotteryCount, std::function<void(int rewardType)> success, Done fail = {});

/// Redeems a gift code. A malformed or used code fails at once; only one code of a batch can be redeemed.
void RequestGiftCode(const std::string& giftCode,
                     std::function<void(const std::string& propType, const std::string& propParameter)> success,
                     Done fail = {});

}  // namespace NetAPI
