#include "services/sdk/StandInSdk.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Settings.h"
#include "services/sdk/AdvertCard.h"
#include "ui/DialogManager.h"

namespace {

std::string AdvertMode() { return Settings::Get("adverts"); }

}  // namespace

bool StandInSdk::IsAdReady(const std::string& /*placement*/) { return AdvertMode() != "not_ready"; }

void StandInSdk::OpenAd(const std::string& placement, AdStarted started, AdEnded ended) {
  started(true, placement);
  if (AdvertMode() == "fail") return ended(AdResult::Failed, "adverts are set to fail");
  // A card that is still up serves the new request as well.
  if (!mCard || !mCard->IsEnabled()) mCard = AdvertCard::Show();
  if (!mCard) return ended(AdResult::Failed, "the advert card is missing");
  mCard->ended.Listen(mCard, [ended](bool isWatched) {
    ended(isWatched ? AdResult::Success : AdResult::Failed, isWatched ? "watched" : "closed early");
  });
}

void StandInSdk::CustomEvent(const std::string& name, const EventParameters& parameters) {
  const std::string path = Settings::Get("analytics_file");
  if (path.empty()) return;
  nlohmann::ordered_json line = {{"event", name}, {"params", nlohmann::ordered_json::object()}};
  for (const EventParameter& parameter : parameters) line["params"][parameter.key] = parameter.text;
  std::ofstream file(Application::DataFolder() / path, std::ios::app);
  file << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << std::endl;
  if (!file) Log::Warning("cannot write the event {} to {}", name, path);
}

void StandInSdk::LevelStart(const std::string& level) { CustomEvent("level_start", {{"level", level}}); }

void StandInSdk::LevelFinish(const std::string& level, const std::string& wave) {
  CustomEvent("level_finish", {{"level", level}, {"wave", wave}});
}

void StandInSdk::LevelFail(const std::string& level, const std::string& wave) {
  CustomEvent("level_fail", {{"level", level}, {"wave", wave}});
}

void StandInSdk::OpenPrivacyPolicy() {
  DialogManager::Instance->AddPopDialog("存档只保存在本机。提交反馈时，会附上随机设备编号、机型、版本和关卡进度。");
}

void StandInSdk::OpenUserAgreement() {
  DialogManager::Instance->AddPopDialog("本游戏免费游玩，货币和道具仅供娱乐。请合理安排游戏时间。");
}
