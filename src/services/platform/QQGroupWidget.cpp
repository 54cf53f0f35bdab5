/*
 * Reads the group's number and key once at start and keeps both for the tap, so a later change of
 * the configuration does not reach a widget that has already started.
 */
#include "services/platform/QQGroupWidget.h"

#include "engine/core/Schema.h"
#include "engine/widgets/Text.h"
#include "services/platform/PlatformHelper.h"
#include "services/web/NetConfigManager.h"
#include "ui/DialogManager.h"

void QQGroupWidget::Describe(Schema<QQGroupWidget>& s) {
  s.Field("mQQNum", &QQGroupWidget::mQQNum);
  s.Action("AddGroup", &QQGroupWidget::AddGroup);
}

void QQGroupWidget::OnStart() {
  mQQRealNum = NetConfigManager::Instance->GetQQNum();
  mQQRealKey = NetConfigManager::Instance->GetQQKey();
  // The number may come from the server.
  mQQNum->markup = false;
  mQQNum->text = mQQRealNum;
  SetActive(!mQQRealKey.empty());
}

void QQGroupWidget::AddGroup() {
  // The tip speaks only of the copy, which is made even when no group link is set.
  DialogManager::Instance->AddTipDialog("QQ群已复制");
  PlatformHelper::CopyText(mQQRealNum);
  PlatformHelper::AddQQClub(mQQRealNum, mQQRealKey);
}
