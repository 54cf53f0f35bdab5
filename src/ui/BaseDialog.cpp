/*
 * Handles a dialog's delayed hiding and its closing. `Hide`, `Show` and `SetDestroy` first cancel
 * the pending hide, so at most one is waiting.
 */
#include "ui/BaseDialog.h"

#include "ui/AudioManager.h"
#include "ui/DialogManager.h"

void BaseDialog::Describe(Schema<BaseDialog>& s) {
  s.Field("mHideLowerDialog", &BaseDialog::mHideLowerDialog);
  s.Field("mHideEnable", &BaseDialog::mHideEnable);
  s.Action("ClickClose", &BaseDialog::ClickClose);
}

void BaseDialog::SetDestroy(bool destroying) {
  isDestroy = destroying;
  CancelHide();
}

void BaseDialog::Hide(float delay) {
  CancelHide();
  if (delay > 0) mHideTimer = StartSchedulerOnce([this] { SetActive(false); }, delay);
}

void BaseDialog::Show() {
  CancelHide();
  SetActive(true);
}

void BaseDialog::CloseDialog() {
  if (!isDestroy) DialogManager::Instance->DestroyDialog(this);
}

void BaseDialog::ClickClose() {
  PlayClickSound();
  CloseDialog();
}

// The id is reset before removal; a repeated cancel passes -1, which no timer has, as ids count
// upwards from 2.
void BaseDialog::CancelHide() { RemoveScheduler(std::exchange(mHideTimer, kNoTimer)); }
