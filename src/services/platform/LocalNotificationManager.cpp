/*
 * Sets the shared Instance and hands its node to Scenes::Keep; the permission and clearing
 * requests only write to the log.
 */
#include "services/platform/LocalNotificationManager.h"

#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"

void LocalNotificationManager::OnCreate() {
  Instance = this;
  Scenes::Keep(GetNode());
}

void LocalNotificationManager::RequestNotificationPermission() { Log::Debug("请求权限"); }

void LocalNotificationManager::ClearAllNotification() { Log::Debug("清理全部通知"); }
