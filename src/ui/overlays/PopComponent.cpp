/*
 * Shows one message and keeps a callback for each button. AddPopDialog overwrites text and
 * callbacks together; ButtonEvent closes the pop-up and runs the callback that matches the
 * button's name.
 */
#include "ui/overlays/PopComponent.h"

#include "engine/widgets/Text.h"
#include "ui/AudioManager.h"
#include "ui/DialogActionComponent.h"

void PopComponent::Describe(Schema<PopComponent>& s) {
  s.Field("rootNode", &PopComponent::rootNode);
  s.Field("cancelBtn", &PopComponent::cancelBtn);
  s.Field("content", &PopComponent::content);
  s.Field("mDialogAction", &PopComponent::mDialogAction);
  s.Action("ButtonEvent", &PopComponent::ButtonEvent);
}

void PopComponent::AddPopDialog(const std::string& message, Action ok, Action cancel) {
  mDialogAction->DialogIn();
  rootNode->SetActive(true);
  content->text = message;
  // This must test `cancel` before it is moved from below.
  cancelBtn->SetActive(cancel != nullptr);
  cbOK = std::move(ok);
  cbCancel = std::move(cancel);
  // After the swap `cbCancel` is empty, so Cancel just closes the pop-up.
  if (!cbOK) std::swap(cbOK, cbCancel);
}

void PopComponent::ButtonEvent(const std::string& button) {
  PlayClickSound();
  if (button != "ok" && button != "cancel") return;
  // A copy, because the callback may put up the next message.
  const Action chosen = button == "ok" ? cbOK : cbCancel;
  // Closing comes before the callback; the other way round, it would hide a message that the
  // callback puts up.
  rootNode->SetActive(false);
  if (chosen) chosen();
}

bool PopComponent::IsShowing() const { return rootNode->IsActive(); }
const std::string& PopComponent::Message() const { return content->text; }
