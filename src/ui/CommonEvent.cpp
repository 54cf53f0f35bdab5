/*
 * Reacts to focus and quitting by emitting a message, and on focus changes also sets the time
 * scale and the music.
 */
#include "ui/CommonEvent.h"

#include "engine/platform/Application.h"
#include "engine/scene/Scenes.h"
#include "ui/AudioManager.h"
#include "ui/MessageManager.h"

void CommonEvent::OnStart() {
  Scenes::Keep(GetNode());
  Application::Quitting().Listen(this, [this] { OnGameQuit(); });
}

void CommonEvent::OnFocus(bool hasFocus) {
  if (hasFocus) {
    OnGameShow();
  } else {
    OnGameHide();
  }
}

void CommonEvent::OnGameShow() {
  Log::Debug("游戏进入前台");
  // Emitted before the time scale goes back to 1; `OnGameHide` likewise emits before setting it to
  // 0.
  MessageManager::Instance->EmitMessage(CommonEventType::COMMON_EVENT_TYPE_GAME_SHOW);
  Clock::SetTimeScale(1);
  // The audio manager may be absent, but the message manager must exist.
  if (AudioManager::Instance) AudioManager::Instance->ResumePause();
}

void CommonEvent::OnGameHide() {
  Log::Debug("游戏进入后台");
  MessageManager::Instance->EmitMessage(CommonEventType::COMMON_EVENT_TYPE_GAME_HIDE);
  Clock::SetTimeScale(0);
  if (AudioManager::Instance) AudioManager::Instance->PauseMusic();
}

void CommonEvent::OnGameQuit() {
  Log::Debug("游戏进入后台");
  MessageManager::Instance->EmitMessage(CommonEventType::COMMON_EVENT_TYPE_GAME_QUIT);
}
