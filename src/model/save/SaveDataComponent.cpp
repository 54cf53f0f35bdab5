#include "model/save/SaveDataComponent.h"

#include "data/Constant.h"
#include "engine/platform/Store.h"
#include "engine/scene/Scenes.h"
#include "ui/DialogManager.h"

namespace {

constexpr float kAutosaveInterval = 60;
constexpr const char* kSaveFailed = "存档失败：磁盘已满或存档目录不可写";

}  // namespace

void SaveDataComponent::OnStart() {
  Scenes::Keep(GetNode());
  StartScheduler([this] { SaveGameData(); }, kAutosaveInterval, kForever);
  MessageManager::Instance->AddListener(CommonEventType::COMMON_EVENT_TYPE_GAME_HIDE, this);
  MessageManager::Instance->AddListener(CommonEventType::COMMON_EVENT_TYPE_GAME_QUIT, this);
}

void SaveDataComponent::SaveGameData() {
  MessageManager::Instance->EmitMessage(Constant::MSG_SAVE_DATA);
  // A toast, because the one pop-up may be waiting for another answer.
  if (!Store::Flush()) DialogManager::Instance->AddTipDialog(kSaveFailed);
}

void SaveDataComponent::MessageCallbackHandler(const std::string&, const std::any&) { SaveGameData(); }
