/*
 * Turns what happens in the game into named events whose parameters are text. Most reports go
 * through BriskoHelper::ReportEvent to the current PublisherSdk; the start and end of a level use
 * that sdk's own level calls instead. Advert reports are built in layers: GetPositionType sorts a
 * position into a scene name, ReportPlacement puts position and name before the details, and
 * ReportAdvert puts the advert type and unit before those. No state is kept between calls, so the
 * order of events is entirely up to the callers.
 */
#include "services/analytics/DataAnalyticsManager.h"

#include <algorithm>
#include <array>

#include "data/DataConstant.h"
#include "data/Progress.h"
#include "engine/platform/Application.h"
#include "model/state/GoodsInfo.h"
#include "services/platform/BriskoHelper.h"
#include "services/sdk/PublisherSdk.h"

namespace {

using BriskoHelper::ReportEvent;

/// Marks the events that the statistics service follows up in depth.
const EventParameter kDeepEvent{"growth_deepevent", 1};

/// The statistics service's scenes, numbered from 1 in this order.
constexpr std::array<std::string_view, 12> kPositionTypes = {"抽奖",     "复活",     "多倍奖励", "体力获取",
                                                             "解锁物品", "解锁关卡", "加速",     "升级物品",
                                                             "跳过",     "保留进度", "每日任务", "分享"};

// A position that matches none of the constants counts as a multiplied reward, so a new kind of
// advert position needs its own line here. The texts returned must be spelt as in kPositionTypes,
// or GetRitSceneDescribe falls back to the scene of multiplied rewards.
std::string GetPositionType(const std::string& adPosition) {
  using namespace DataConstant;
  if (adPosition == Recover_Physical) return "体力获取";
  if (adPosition == Battle_Rebirth) return "复活";
  if (adPosition == Battle_Refresh_Talent || adPosition == Battle_GetAll_Talent) return "解锁物品";
  return "多倍奖励";
}

/// A position type that the service does not know counts as a multiplied reward.
int GetRitSceneDescribe(const std::string& positionType) {
  const auto found = std::ranges::find(kPositionTypes, positionType);
  // This ends after one more step because the fallback text is itself in the table. Removing or
  // respelling that entry would make the function call itself without end.
  if (found == kPositionTypes.end()) return GetRitSceneDescribe("多倍奖励");
  // The iterator distance counts from 0 and the service from 1: "复活" stands at index 1 and gives
  // 2, "多倍奖励" at index 2 gives 3.
  return static_cast<int>(found - kPositionTypes.begin()) + 1;
}

void ReportAdvert(const std::string& eventName, const EventParameters& details) {
  EventParameters parameters = {{"ad_type", "激励视频"}, {"rit_id", BriskoConfig::AD_ID}};
  // The details follow the common parameters and are not checked for repeated keys. StandInSdk
  // stores parameters by key, so there a detail named ad_type would replace the common value.
  parameters.insert(parameters.end(), details.begin(), details.end());
  ReportEvent(eventName, parameters);
}

// Sends the position both as given and as its scene name. Since ReportAdvert adds its own pair in
// front, a placement event begins with ad_type, rit_id, ad_position and ad_position_type, in that
// order.
void ReportPlacement(const std::string& eventName, const std::string& adPosition, const EventParameters& details) {
  EventParameters parameters = {{"ad_position", adPosition}, {"ad_position_type", GetPositionType(adPosition)}};
  parameters.insert(parameters.end(), details.begin(), details.end());
  ReportAdvert(eventName, parameters);
}

// Every value without a case, NONE included, reads as a success, so a new way of failing needs a
// case of its own.
const char* ResultText(AdCloseType closeType) {
  switch (closeType) {
    case AdCloseType::LOAD_FAILED: return "失败";
    case AdCloseType::CLOSE: return "跳过";
    default: return "成功";
  }
}

// The switch has no default, which lets the compiler warn when a step is added without a text.
const char* StepText(DataGameInitSetp step) {
  switch (step) {
    case DataGameInitSetp::Open: return "打开App";
    case DataGameInitSetp::InitTime: return "初始化时间";
    case DataGameInitSetp::LoadData: return "加载配置文件";
    case DataGameInitSetp::LoadRes: return "加载资源";
    case DataGameInitSetp::LoadSaveData: return "加载用户存档";
    case DataGameInitSetp::EnterMain: return "进入主界面";
  }
  // Reached only by a number cast to the enum that matches none of its steps.
  return "";
}

/// A desktop cannot tell carrier data ("移动网络") from any other connection.
const char* NetworkText() { return Application::IsNetworkReachable() ? "WiFi" : "无网络"; }

// Task also puts this text in front of the task id, so rewording a kind changes the ids that are
// reported for it.
const char* TaskKindText(TaskKind kind) {
  switch (kind) {
    case TaskKind::Daily: return "每日任务";
    case TaskKind::MainGuide: return "主线任务";
    case TaskKind::BattlePassDaily: return "战令每日任务";
    case TaskKind::BattlePassSeason: return "战令赛季任务";
    default: return "未知类型";
  }
}

}  // namespace

// Sent without the deep-event mark, unlike the click, the show and the end of an advert.
void DataAnalyticsManager::OnRewardVideoButtonShow(const std::string& adPosition) {
  ReportPlacement("brisko_game_button_show", adPosition, {});
}

void DataAnalyticsManager::OnRewardVideoButtonClick(const std::string& adPosition) {
  ReportPlacement("brisko_game_button_click", adPosition, {kDeepEvent});
}

void DataAnalyticsManager::OnRewardVideoShow(const std::string& adPosition) {
  // The scene number comes from the position's type, not from the position itself: Battle_Rebirth
  // becomes "复活" and is sent as 2, while both talent positions become "解锁物品" and share 5.
  const int scene = GetRitSceneDescribe(GetPositionType(adPosition));
  ReportPlacement("brisko_game_show", adPosition, {{"rit_scene", "0"}, {"rit_scene_describe", scene}, kDeepEvent});
}

void DataAnalyticsManager::OnRewardVideoShowEnd(const std::string& adPosition, AdCloseType closeType) {
  ReportPlacement("brisko_game_show_end", adPosition, {{"result", ResultText(closeType)}, kDeepEvent});
}

// Neither this event nor the one for the answer carries a position, so they skip ReportPlacement.
void DataAnalyticsManager::OnRewardVideoRequest() { ReportAdvert("brisko_game_request", {}); }

void DataAnalyticsManager::OnRewardVideoSend(const std::string& errCode, bool isSuccess) {
  ReportAdvert("brisko_game_send", {{"ad_code", errCode}, {"result", isSuccess ? "成功" : "失败"}});
}

void DataAnalyticsManager::OnGameInit(DataGameInitSetp setp) {
  // The first and last steps send two events, their own and then the general one. EnterMain gives
  // app_home_show, followed by brisko_game_init with initid 6, as the steps count up from Open =
  // 1.
  if (setp == DataGameInitSetp::Open) ReportEvent("app_loading_show", {});
  if (setp == DataGameInitSetp::EnterMain) ReportEvent("app_home_show", {});
  ReportEvent("brisko_game_init",
              {{"initid", static_cast<int>(setp)}, {"initname", StepText(setp)}, {"network", NetworkText()}});
}

void DataAnalyticsManager::OnGuideEvent(int groupId, int index, const std::string& desc) {
  // Group and step are packed into one number: group 3, step 12 becomes 3012. The index must stay
  // within 0 to 999, since step 1000 of group 3 would equal step 0 of group 4.
  constexpr int kStepsPerGroup = 1000;
  ReportEvent("brisko_game_guide", {{"guideid", groupId * kStepsPerGroup + index}, {"guidedesc", desc}});
}

void DataAnalyticsManager::LevelEnter(int levelId) { PublisherSdk::Current().LevelStart(std::to_string(levelId)); }

// Win and loss are separate calls of the sdk rather than a parameter; both get the level and the
// wave as decimal text.
void DataAnalyticsManager::LevelFinished(int levelId, bool isWin, int waveIndex) {
  if (isWin) {
    PublisherSdk::Current().LevelFinish(std::to_string(levelId), std::to_string(waveIndex));
  } else {
    PublisherSdk::Current().LevelFail(std::to_string(levelId), std::to_string(waveIndex));
  }
}

void DataAnalyticsManager::Level(int levelId, int wave, int time, const std::string& roleId, int64_t fightPower) {
  ReportEvent("custom_event_level", {{"levelid", levelId},
                                     {"wave", wave},
                                     {"time", time},
                                     {"roleId", roleId},
                                     {"fightPower", fightPower},
                                     kDeepEvent});
}

void DataAnalyticsManager::BattleWave(int levelId, int wave, int time, const std::string& roleId, int64_t fightPower) {
  // LevelWave joins level and wave into a single value, so this event has no separate levelid as
  // the one from Level has.
  ReportEvent("custom_event_battle_wave", {{"waveId", LevelWave(levelId, wave)},
                                           {"time", time},
                                           {"roleId", roleId},
                                           {"fightPower", fightPower},
                                           kDeepEvent});
}

// The step is sent as its number, counted from 0: Start is 0, Win is 3, Reborn is 5. Reordering
// BattleMapStep would change the meaning of the reported numbers. The passed flag arrives as
// "True" or "False".
void DataAnalyticsManager::BattleMap(int mapIndex, int wave, BattleMapStep step, bool passed, int costtime) {
  ReportEvent("brisko_game_battlemap", {{"battletype", "休闲模式"},
                                        {"mapid", mapIndex},
                                        {"submapid", wave},
                                        {"battleresult", static_cast<int>(step)},
                                        {"passed", passed},
                                        {"costtime", costtime},
                                        kDeepEvent});
}

void DataAnalyticsManager::SelectTalent(const std::string& talentId, int wave) {
  ReportEvent("custom_event_select_talent", {{"talentId", talentId}, {"wave", wave}});
}

void DataAnalyticsManager::BuyTreasure(const std::string& treasureId, int level, int wave) {
  ReportEvent("custom_event_buy_treasure", {{"treasureId", treasureId}, {"level", level}, {"wave", wave}});
}

void DataAnalyticsManager::EndlessEnter(int startFloor, int maxFloor) {
  ReportEvent("custom_event_endless_enter", {{"startFloor", startFloor}, {"maxFloor", maxFloor}});
}

void DataAnalyticsManager::KeyButtonClick(const std::string& buttonname) {
  ReportEvent("custom_event_key_button_click", {{"buttonname", buttonname}});
}

void DataAnalyticsManager::RoleUpgrade(const std::string& roleId, int level) {
  ReportEvent("custom_event_role_upgrade", {{"roleId", roleId}, {"level", level}});
}

void DataAnalyticsManager::EquipUpgrade(EquipmentType equipmentType, int level) {
  // EventParameter::TextOf writes a described enum by name, so the cast is what fixes this value
  // to a number.
  ReportEvent("custom_event_equipment_upgrade", {{"type", static_cast<int>(equipmentType)}, {"level", level}});
}

void DataAnalyticsManager::BuyPropId(const std::string& propId) {
  ReportEvent("custom_event_buy_prop_id", {{"PropId", propId}});
}

void DataAnalyticsManager::BuyBox(const std::string& boxName, int times) {
  ReportEvent("custom_event_buy_box", {{"boxName", boxName}, {"times", times}});
}

// The kind is put in front of the id so that equal ids of different kinds stay apart: a daily task
// "12" is reported as "每日任务12". The result is a constant 1, so call this only for a task that has
// been completed.
void DataAnalyticsManager::Task(TaskKind taskKind, const std::string& taskId, const std::string& des) {
  const std::string kind = TaskKindText(taskKind);
  ReportEvent("brisko_game_task",
              {{"tasktype", kind}, {"taskid", kind + taskId}, {"taskname", des}, {"taskresult", 1}});
}

void DataAnalyticsManager::BattlePassExpChanged(const std::string& type, int64_t exp) {
  ReportEvent("custom_event_battlepass_exp", {{"battlePasstype", type}, {"curexp", exp}});
}

// Each field is turned into text during the call, so goodsInfo need not outlive it.
void DataAnalyticsManager::Fishing(const GoodsInfo& goodsInfo) {
  ReportEvent("custom_event_fishing", {{"type", goodsInfo.type},
                                       {"id", goodsInfo.ID},
                                       {"count", goodsInfo.count},
                                       {"quality", goodsInfo.quality},
                                       {"level", goodsInfo.level}});
}

void DataAnalyticsManager::WoodLevelUp(int curLevelIndex) {
  ReportEvent("custom_event_wood_level_up", {{"curLevel", curLevelIndex}});
}

void DataAnalyticsManager::AdventureSelectType(const std::string& typeId) {
  ReportEvent("custom_event_adventure_select", {{"typeid", typeId}});
}
