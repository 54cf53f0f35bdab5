/*
 * Plays adverts on an AdvertCard and appends events to a file, asking Settings at each use how to
 * do so. OpenAd reports the start first and then the end, at once for a failure or later when the
 * card finishes. Level calls become custom events with fixed names, so all events take the same
 * path through EventFile and CustomEvent.
 */
#include "services/sdk/StandInSdk.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "data/Constant.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/DataFile.h"
#include "engine/platform/Settings.h"
#include "services/sdk/AdvertCard.h"
#include "ui/DialogManager.h"

namespace {

std::string AdvertMode() { return Settings::Get("adverts"); }

/// Whether the file is one that the game keeps in its data folder, which a line of events would spoil: the engine's,
/// or a weapon's painted picture.
bool IsGameFile(const std::filesystem::path& file) {
  const std::filesystem::path& folder = Application::DataFolder();
  // Taking the relative path drops a leading slash, because joining a rooted path would discard
  // the data folder.
  const auto pictures = std::filesystem::path(Constant::RecastingEquip2PngPath).relative_path().parent_path();
  return IsEngineFile(folder, file) || LiesIn(folder / pictures, file) ||
         IsHardLinkIn(folder / pictures, file, [](std::string_view) { return true; });
}

}  // namespace

std::filesystem::path StandInSdk::EventFile() {
  const std::string name = Settings::Get("analytics_file");
  if (name.empty()) return {};
  // An absolute name replaces the data folder in this join, so it is used as it stands.
  const std::filesystem::path file = Application::DataFolder() / name;
  try {
    RequireFileOrNothing(file);
  } catch (const std::runtime_error& error) {
    // Puts the setting's name in front, so the message tells which setting to correct.
    throw std::runtime_error(fmt::format("analytics_file {}", error.what()));
  }
  if (IsGameFile(file)) {
    throw std::runtime_error(
        fmt::format("analytics_file {}: is a file of the game's own, which the events would spoil", file.string()));
  }
  return file;
}

bool StandInSdk::IsAdReady(const std::string& /*placement*/) { return AdvertMode() != "not_ready"; }

void StandInSdk::OpenAd(const std::string& placement, AdStarted started, AdEnded ended) {
  // Runs before the mode is looked at, so even an advert that is set to fail reports a start.
  started(true, placement);
  if (AdvertMode() == "fail") return ended(AdResult::Failed, "adverts are set to fail");
  // A card that is still up serves the new request as well.
  if (!mCard || !mCard->IsEnabled()) mCard = AdvertCard::Show();
  if (!mCard) return ended(AdResult::Failed, "the advert card is missing");
  // The callback is captured by copy because OpenAd has returned by the time the card finishes.
  // Closing early gives Failed, like an advert that could not open; only the details text tells
  // them apart.
  mCard->ended.Listen(mCard, [ended](bool isWatched) {
    ended(isWatched ? AdResult::Success : AdResult::Failed, isWatched ? "watched" : "closed early");
  });
}

void StandInSdk::CustomEvent(const std::string& name, const EventParameters& parameters) {
  std::filesystem::path path;
  try {
    // EventFile throws on an unusable path. Catching that here costs the event and a warning
    // instead of interrupting the game.
    path = EventFile();
  } catch (const std::exception& error) {
    return Log::Warning("the event {} is not written: {}", name, error.what());
  }
  if (path.empty()) return;
  // Starting params as an object makes an event without parameters still write an empty one.
  // Values are text, numbers too: LevelFinish with "3" and "12" writes them as quoted strings, in
  // the order given.
  nlohmann::ordered_json line = {{"event", name}, {"params", nlohmann::ordered_json::object()}};
  for (const EventParameter& parameter : parameters) line["params"][parameter.key] = parameter.text;
  std::ofstream file(path, std::ios::app);
  // The indent of -1 keeps the event on one line, and the replace handler substitutes invalid
  // UTF-8 where dump would otherwise throw. Flushing with endl lets the check below notice a
  // failed write.
  file << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << std::endl;
  if (!file) Log::Warning("cannot write the event {} to {}", name, path.string());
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
