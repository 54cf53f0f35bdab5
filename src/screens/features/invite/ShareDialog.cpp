/*
 * Turns the player's choice into one of the opener's actions. Closing shuts the dialog before
 * "cancel" runs, while inviting leaves it open.
 */
#include "screens/features/invite/ShareDialog.h"

#include "ui/AudioManager.h"

void ShareDialog::Describe(Schema<ShareDialog>& s) {
  s.Base<BaseDialog>();
  s.Action("ButtonClick", &ShareDialog::ButtonClick);
}

void ShareDialog::ButtonClick(const std::string& parameter) {
  PlayClickSound();
  if (parameter == "invite") {
    parameters.Run("success");
  } else if (parameter == "close") {
    CloseDialog();
    parameters.Run("cancel");
  }
}
