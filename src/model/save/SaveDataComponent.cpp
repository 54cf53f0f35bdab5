#include "model/save/SaveDataComponent.h"

#include "data/Constant.h"
#include "engine/scene/Scenes.h"
#include "model/save/SettingsStoreEx.h"

namespace {

constexpr float kAutosaveInterval = 60;

}  // namespace

void SaveDataComponent::OnStart() {
  Scenes::Keep(GetNode());
  StartScheduler([this] { SaveGameData(); }, kAutosaveInterval, kForever);
  MessageManager::Instance->AddListener(CommonEventType::COMMON_EVENT_TYPE_GAME_HIDE, this);
  MessageManager::Instance->AddListener(CommonEventType::COMMON_EVENT_TYPE_GAME_QUIT, this);
}

void SaveDataComponent::SaveGameData() {
  MessageManager::Instance->EmitMessage(Constant::MSG_SAVE_DATA);
  SettingsStoreEx::Save();
}

void SaveDataComponent::MessageCallbackHandler(const std::string&, const std::any&) { SaveGameData(); }
