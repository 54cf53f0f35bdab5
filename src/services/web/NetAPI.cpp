/*
 * Turns each server operation into a JSON post and sorts the answer into success or failure.
 * Request does the shared work: it posts through NetManager, checks the reply's code and passes
 * accepted replies on; Submit wraps it for endpoints without a result. Lottery and RequestGiftCode
 * also inspect the accepted reply and may still fail it. Used gift codes and batches are kept as
 * JSON arrays in the local store, read before a request and updated after its reply.
 */
#include "services/web/NetAPI.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "data/Config.h"
#include "data/Constant.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Store.h"
#include "model/state/UserModel.h"
#include "services/platform/BriskoHelper.h"
#include "services/web/JsonText.h"
#include "services/web/NetManager.h"
#include "util/Utils.h"

namespace NetAPI {
namespace {

using Json = nlohmann::json;
using Body = nlohmann::ordered_json;

constexpr size_t kShortestGiftCode = 4;
constexpr size_t kLongestGiftCode = 32;

void Run(const Done& callback) {
  if (callback) callback();
}

/// Only the number 0 and the text "0" mean success.
bool IsAccepted(const Json& reply) {
  const auto code = reply.find("code");
  // NetManager hands over a null value for an unusable reply. Finding a key in null gives end(),
  // so such a reply is refused here without a special case.
  return code != reply.end() && (*code == 0 || *code == "0");
}

void Request(const std::string& path, const Body& body, NetManager::Success accepted, const Done& fail) {
  // Both callbacks are captured by value because the reply arrives after this call has returned.
  // `accepted` is called unchecked and must not be empty; the callers here pass lambdas that test
  // the user's callback themselves.
  const auto onReply = [accepted, fail](const Json& reply) { IsAccepted(reply) ? accepted(reply) : Run(fail); };
  const auto onError = [fail](const std::string& error) {
    Log::Warning(error);
    Run(fail);
  };
  NetManager::Instance->Post(Config::HTTP_URL(path), body, onReply, onError);
}

/// For the endpoints whose reply says nothing more.
void Submit(const std::string& path, const Body& body, const Done& success, const Done& fail) {
  Request(
      path, body, [success](const Json&) { Run(success); }, fail);
}

/// Feedback can be sent from the loading screen, where asking for the player state would build it from empty tables.
int ReachedLevelWave() { return UserModel::Instance.Exists() ? UserModel::Instance->LevelWave() : 0; }

// Both length limits are inclusive: "AB12" passes, while "AB1" is too short and "AB-12" has a
// forbidden character. The unsigned type matters, as isalnum is undefined for negative values.
bool IsWellFormed(const std::string& giftCode) {
  return giftCode.size() >= kShortestGiftCode && giftCode.size() <= kLongestGiftCode &&
         std::ranges::all_of(giftCode, [](unsigned char letter) { return std::isalnum(letter); });
}

Json StoredList(const char* key) {
  // With exceptions off, unreadable text yields a discarded value, which is no array. A missing or
  // damaged list therefore counts as empty, and the next AddToList overwrites it.
  Json list = Json::parse(Store::GetString(key), nullptr, /*allow_exceptions=*/false);
  return list.is_array() ? list : Json::array();
}

bool IsListed(const char* key, const std::string& entry) {
  const Json list = StoredList(key);
  // The comparison is exact, so codes that differ only in case are different entries.
  return std::find(list.begin(), list.end(), entry) != list.end();
}

void AddToList(const char* key, const std::string& entry) {
  Json list = StoredList(key);
  list.push_back(entry);
  Store::SetString(key, list.dump());
}

/// Marks a code and its batch as used, unless either is already.
bool Redeem(const std::string& giftCode, const std::string& batchId) {
  // Both checks come before either write, so a refused code leaves both lists as they were. A
  // second code of a redeemed batch passes the first check and stops at the next one.
  if (IsListed(Constant::KEY_USED_GIFT_CODE_LIST, giftCode)) return false;
  if (IsListed(Constant::KEY_USED_GIFT_BATCH_LIST, batchId)) return false;
  AddToList(Constant::KEY_USED_GIFT_CODE_LIST, giftCode);
  AddToList(Constant::KEY_USED_GIFT_BATCH_LIST, batchId);
  return true;
}

}  // namespace

void LoadConfig(std::function<void(const nlohmann::json& config)> success, Done fail) {
  const auto onReply = [success](const Json& reply) {
    const Json none;
    // The reply is const, and indexing a const object with a missing key is undefined, hence the
    // test first.
    if (success) success(reply.contains("config") ? reply["config"] : none);
  };
  Request("services/loadConfig", Body::object(), onReply, fail);
}

void commitIssue(const std::string& content, Done success, Done fail) {
  // A brace list made up only of pairs that begin with a string becomes a JSON object, with its
  // members kept in this order.
  const Body body = {{"did", BriskoHelper::GetDeviceId()},       {"content", content},
                     {"version", Application::Version()},        {"platform", "Android"},
                     {"deviceKind", Application::DeviceModel()}, {"ChapterId", std::to_string(ReachedLevelWave())}};
  Submit("player/commitIssue", body, success, fail);
}

void CommitAddress(const std::string& name, const std::string& phone, const std::string& qqNum,
                   const std::string& address, Done success, Done fail) {
  const Body body = {
      {"did", BriskoHelper::GetDeviceId()}, {"name", name}, {"phone", phone}, {"qq", qqNum}, {"address", address}};
  Submit("services/commitAddress", body, success, fail);
}

void Lottery(int lotteryCount, std::function<void(int rewardType)> success, Done fail) {
  const auto onReply = [success, fail](const Json& reply) {
    const auto rewardType = Utils::TryParse<int>(JsonText(reply, "rewardType").value_or(""));
    // An accepted reply still fails when its reward is missing or no integer; 3 and "3" both give
    // 3.
    if (!rewardType) return Run(fail);
    if (success) success(*rewardType);
  };
  Request("services/lottery", {{"did", BriskoHelper::GetDeviceId()}, {"lotteryCount", lotteryCount}}, onReply, fail);
}

void RequestGiftCode(const std::string& giftCode,
                     std::function<void(const std::string& propType, const std::string& propParameter)> success,
                     Done fail) {
  // Here `fail` runs before the function returns, and nothing is sent.
  if (!IsWellFormed(giftCode) || IsListed(Constant::KEY_USED_GIFT_CODE_LIST, giftCode)) return Run(fail);
  const auto onReply = [giftCode, success, fail](const Json& reply) {
    const auto propType = JsonText(reply, "PropType");
    const auto propParameter = JsonText(reply, "PropParameter");
    const auto batchId = JsonText(reply, "batchId");
    // Redeem stands last so that a reply with a missing field uses up nothing. It checks the code
    // again because the same code may have been sent twice before the first reply came; the second
    // reply then fails.
    if (!propType || !propParameter || !batchId || !Redeem(giftCode, *batchId)) return Run(fail);
    if (success) success(*propType, *propParameter);
  };
  Request("services/giftCode", {{"giftCode", giftCode}}, onReply, fail);
}

}  // namespace NetAPI
