/*
 * Drives the title screen in two phases: the bar and the tip follow the start-up, then LoadFinish
 * swaps the bar for the enter button and keeps the callback that its click runs. The progress is
 * stored here as well as passed to the bar, so that AddProgress can build on it. OnStart sets up
 * the first phase and would undo the swap if it ran after LoadFinish.
 */
#include "app/LoadingComponent.h"

#include "data/Constant.h"
#include "engine/platform/Application.h"
#include "engine/widgets/Text.h"
#include "ui/AudioManager.h"
#include "ui/DialogManager.h"
#include "ui/widgets/ProgressBarComponent.h"

void LoadingComponent::Describe(Schema<LoadingComponent>& s) {
  s.Field("mProgress", &LoadingComponent::mProgress);
  s.Field("mTipText", &LoadingComponent::mTipText);
  s.Field("mVersionText", &LoadingComponent::mVersionText);
  s.Field("mRootNode", &LoadingComponent::mRootNode);
  s.Field("mEntryButton", &LoadingComponent::mEntryButton);
  s.Action("ButtonClickEvent", &LoadingComponent::ButtonClickEvent);
}

void LoadingComponent::OnStart() {
  mProgress->SetActive(true);
  mEntryButton->SetActive(false);
}

void LoadingComponent::Init() { mVersionText->text = Application::Version(); }

void LoadingComponent::SetTip(const std::string& text) { mTipText->text = text; }

void LoadingComponent::SetProgress(float progress) {
  // Clamped before it is stored, so an overshoot is not carried along: 0.9 plus 0.3 gives 1, and
  // taking 0.5 off then gives 0.5.
  mCurProgress = Clamp01(progress);
  mProgress->SetProgress(mCurProgress);
}

void LoadingComponent::AddProgress(float addProgress) { SetProgress(mCurProgress + addProgress); }

void LoadingComponent::Show() { mRootNode->SetActive(true); }

void LoadingComponent::Hide() {
  mRootNode->SetActive(false);
  SetProgress(0);
}

void LoadingComponent::LoadFinish(Action callBack) {
  mClickEvent = std::move(callBack);
  mEntryButton->SetActive(true);
  mProgress->SetActive(false);
  Log::Debug("进入按钮已显示");
}

void LoadingComponent::ButtonClickEvent(const std::string& parameter) {
  PlayClickSound();
  if (parameter == "ageTip") DialogManager::Instance->CreateDialog(Constant::SuitableAgeDialog);
  if (parameter == "questionTip") DialogManager::Instance->CreateDialog(Constant::AppraiseDialog);
  // Until LoadFinish has supplied a callback, "enterGame" only makes the click sound.
  if (parameter == "enterGame" && mClickEvent) mClickEvent();
}
