#pragma once

#include "tests/support/PlayerTest.h"
#include "ui/BaseDialog.h"
#include "ui/DialogManager.h"

/// A player who has come some way and stands in the courtyard.
class HomeScreenTest : public PlayerTest {
 protected:
  void GoHomeAt(int chapter) {
    Run(fmt::format("reach {}", chapter));
    // Neither the advert box nor the name dialog is to open by itself.
    User().mAdsBoxIsOpen = true;
    User().mNickName = "橘子";
    Run("press enterGame\nuntil button LevelBtn\nwait 2");
  }

  /// Opens a dialog and lets its entrance play. Empty when it has gone again by then.
  Ref<BaseDialog> Open(const std::string& dialog, Params parameters = {}) {
    DialogManager::Instance->CreateDialog(dialog, std::move(parameters));
    const Ref<BaseDialog> opened = DialogManager::Instance->FindDialog(dialog);
    Wait(0.5f);
    return opened;
  }

  static bool IsOpen(const std::string& dialog) { return DialogManager::Instance->IsDialogExist(dialog); }
};
