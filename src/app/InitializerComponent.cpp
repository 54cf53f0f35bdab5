#include "app/InitializerComponent.h"

#include "battle/flow/BattleManager.h"
#include "battle/scene/BattleScene.h"
#include "engine/core/Clock.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/scene/Scenes.h"
#include "services/sdk/PublisherSdk.h"
#include "ui/DialogManager.h"
#include "ui/overlays/PopComponent.h"

namespace {

constexpr const char* kQuitQuestion = "是否退出游戏？";

/// The battle that is being played, if any.
BattleManager* RunningBattle() {
  if (!BattleManager::Instance.Exists() || !BattleManager::Instance->mScene) return nullptr;
  return BattleManager::Instance.Get();
}

}  // namespace

void InitializerComponent::OnStart() {
  if (!Application::IsDebugBuild()) Log::SetEnabled(false);
  Scenes::Keep(GetNode());
}

void InitializerComponent::OnUpdate() {
  // The question may go without its cancel: another message can take the one pop-up over.
  if (mHeldBattle && !IsAsking()) ReleaseBattle();
  // Behind an advert, where time stands still, the question would stay unseen until the advert ends.
  if (!Input::WasBackPressed() || Clock::TimeScale() == 0) return;
  if (PublisherSdk& sdk = PublisherSdk::Current(); sdk.IsSupportExit()) return sdk.OpenExitGame();
  // There is one pop-up, and whoever put another message on it is waiting for the answer.
  if (PopComponent::Instance->IsShowing() && !IsAsking()) return;
  HoldBattle();
  DialogManager::Instance->AddPopDialog(kQuitQuestion, Application::Quit, Guard([this] { ReleaseBattle(); }));
}

bool InitializerComponent::IsAsking() {
  return PopComponent::Instance->IsShowing() && PopComponent::Instance->Message() == kQuitQuestion;
}

void InitializerComponent::HoldBattle() {
  // The battle stands as it does behind the pause dialog, whatever opens, closes or resumes beneath the question.
  BattleManager* battle = RunningBattle();
  if (!battle || mHeldBattle) return;
  battle->Hold();
  mHeldBattle = battle->mScene;
}

void InitializerComponent::ReleaseBattle() {
  BattleManager* battle = RunningBattle();
  if (battle && mHeldBattle && battle->mScene.Get() == mHeldBattle.Get()) battle->Release();
  mHeldBattle = nullptr;
}
