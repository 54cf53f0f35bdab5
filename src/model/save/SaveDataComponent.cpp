/*
 * Saves the game at a fixed interval and whenever the game is hidden or quits; each of these ends
 * in SaveGameData, which reports a failed flush to the player.
 */
#include "model/save/SaveDataComponent.h"

#include "data/Constant.h"
#include "engine/platform/Store.h"
#include "engine/scene/Scenes.h"
#include "ui/DialogManager.h"

namespace {

constexpr float kAutosaveInterval = 60;

std::string SaveFailed(Store::Fault fault) {
  switch (fault) {
    case Store::Fault::kFull: return "存档失败：磁盘已满";
    case Store::Fault::kReadOnly: return "存档失败：存档目录不可写";
    case Store::Fault::kInUse: return "存档失败：存档正被其他程序占用";
    case Store::Fault::kDevice: return "存档失败：磁盘读写出错";
    // Shares the general text below.
    case Store::Fault::kDamaged: break;
  }
  return "存档失败：存档文件有误";
}

}  // namespace

void SaveDataComponent::OnStart() {
  Scenes::Keep(GetNode());
  StartScheduler([this] { SaveGameData(); }, kAutosaveInterval, kForever);
  MessageManager::Instance->AddListener(CommonEventType::COMMON_EVENT_TYPE_GAME_HIDE, this);
  MessageManager::Instance->AddListener(CommonEventType::COMMON_EVENT_TYPE_GAME_QUIT, this);
}

void SaveDataComponent::SaveGameData() {
  // Must precede the flush, which can only write what the listeners have handed over by then.
  MessageManager::Instance->EmitMessage(Constant::MSG_SAVE_DATA);
  // A toast, because the one pop-up may be waiting for another answer.
  if (!Store::Flush()) DialogManager::Instance->AddTipDialog(SaveFailed(Store::LastFault()));
}

void SaveDataComponent::MessageCallbackHandler(const std::string&, const std::any&) { SaveGameData(); }
