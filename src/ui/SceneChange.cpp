#include "ui/SceneChange.h"

#include "ui/DialogManager.h"
#include "ui/EngineHelper.h"

void LeaveForScene(const std::string& sceneName) {
  DialogManager::Instance->DestroyAllDialog();
  EngineHelper::LoadSceneAsync(sceneName);
}
