/*
 * Keeps the open dialogs in two views: `createdDialogs` maps keys to dialogs, and the children of
 * `dialogNode` give their stacking order. Opening loads a template, copies it under the root,
 * registers it and, for a full-screen dialog, hides the others after a delay. Closing unregisters
 * first and destroys the node once its animation ends, so a closing dialog is still among the
 * children but no longer in the map. Both end by announcing the change.
 */
#include "ui/DialogManager.h"

#include <algorithm>

#include "ui/AudioManager.h"
#include "ui/DialogActionComponent.h"
#include "ui/MessageManager.h"
#include "ui/ResourceManager.h"
#include "ui/overlays/LoadingCricleComponent.h"
#include "ui/overlays/PopComponent.h"
#include "ui/overlays/TipComponent.h"

namespace {

/// Long enough for the opening animation of the dialog that covers the others.
constexpr float kHideDelay = 1;

// "a/b/ShopDialog.x" gives "ShopDialog". With no slash, `rfind` yields `npos`, which plus 1 wraps
// to 0, so the whole string is the file name; with no dot the name is kept whole.
std::string ClassNameOf(const std::string& dialogRes) {
  const std::string file = dialogRes.substr(dialogRes.rfind('/') + 1);
  return file.substr(0, file.find('.'));
}

void AnnounceChange() { MessageManager::Instance->EmitMessage(CommonEventType::COMMON_DIALOG_CHANGED); }

}  // namespace

void DialogManager::OnCreate() {
  Instance = this;
  dialogNode = GetNode();
}

void DialogManager::CreateDialog(const std::string& dialogRes, Params parameters, const std::string& customKey) {
  // A custom key lets one resource be open several times. Lookups by string then need that key
  // instead of the path.
  const std::string key = customKey.empty() ? dialogRes : customKey;
  if (BaseDialog* open = FindDialog(key)) {
    Log::Error("dialog exist:" + dialogRes);
    open->GetNode()->SetAsLastSibling();
    open->SetParameter(std::move(parameters));
    open->Show();
    return;
  }

  BaseDialog* dialog = InstantiateDialog(dialogRes, key);
  if (!dialog) return;
  dialog->SetParameter(std::move(parameters));
  // An entry whose dialog is gone may still sit under this key, since `FindDialog` gives null for
  // it too. Erasing it makes the next line a fresh insertion.
  createdDialogs.erase(key);
  createdDialogs[key] = dialog;
  if (dialog->mHideLowerDialog) HideDialogsBelow(dialog);

  Log::Debug("create dialog:" + dialogRes);
  if (AudioManager::Instance) AudioManager::Instance->PlaySound("Sound/UI_ClickTab");
  AnnounceChange();
}

BaseDialog* DialogManager::InstantiateDialog(const std::string& dialogRes, const std::string& key) {
  // Templates are cached by key, not by path: a key that has its template keeps it, even when
  // called with another path.
  if (!dialogRes.empty() && !loadedDialogTemplates.contains(key)) {
    loadedDialogTemplates[key] = ResourceManager::Instance->LoadTemplate(dialogRes);
  }
  const Node* dialogTemplate = loadedDialogTemplates.Get(key);
  if (!dialogTemplate) {
    Log::Error("invail dialog res:" + dialogRes);
    return nullptr;
  }
  const std::string className = ClassNameOf(dialogRes);
  // Checked on the template, before anything is instantiated, so a wrong class leaves no stray
  // node under the root. It also justifies the `static_cast` on the copy.
  if (!dynamic_cast<BaseDialog*>(dialogTemplate->GetComponent(className))) {
    Log::Error("not find dialog script:" + dialogRes);
    return nullptr;
  }
  return static_cast<BaseDialog*>(Instantiate(dialogTemplate, dialogNode)->GetComponent(className));
}

// A null dialog counts as already destroyed and returns true, whereas the overload taking a string
// returns false when it finds nothing.
bool DialogManager::DestroyDialog(BaseDialog* baseDialog, bool isClearTemplates) {
  if (!baseDialog) return true;
  const std::string key = KeyOf(baseDialog);
  // The key is free from here on, so the same dialog can be opened again while the old one is
  // still animating out.
  if (!createdDialogs.erase(key)) Log::Warning("destroy dialog not find");
  // Set before the animation starts, so that further `CloseDialog` calls do nothing and no pending
  // hide switches the dialog off halfway.
  baseDialog->SetDestroy(true);
  if (isClearTemplates) loadedDialogTemplates.erase(key);
  Log::Debug("destroy dialog:" + key);

  Node* node = baseDialog->GetNode();
  if (auto* animation = node->GetComponent<DialogActionComponent>()) {
    animation->DialogOut(node->Guard([node] { node->Destroy(); }));
  } else {
    node->Destroy();
  }
  // The closing dialog is passed along because its node may still be among the children.
  ShowDialogsWithout(baseDialog);
  AnnounceChange();
  return true;
}

bool DialogManager::DestroyDialog(const std::string& dialogRes, bool isClearTemplates) {
  if (BaseDialog* dialog = FindDialog(dialogRes)) return DestroyDialog(dialog, isClearTemplates);
  Log::Error("not find dialog:" + dialogRes);
  return false;
}

void DialogManager::DestroyAllDialog(const std::vector<std::string>& exceptArr, bool isClearTemplates) {
  // `DestroyDialog` erases from the map, so the walk goes over the keys and looks each dialog up
  // anew. A lookup that gives null is accepted there. Exceptions are matched by key, custom keys
  // included.
  for (const std::string& key : createdDialogs.Keys()) {
    if (!std::ranges::count(exceptArr, key)) DestroyDialog(FindDialog(key), isClearTemplates);
  }
}

void DialogManager::HideDialogsBelow(const BaseDialog* top) {
  for (BaseDialog* dialog : Stack()) {
    if (dialog != top && !dialog->GetDestroy() && dialog->mHideEnable) dialog->Hide(kHideDelay);
  }
}

// Walks from the top down and stops at the first full-screen dialog. With A, a full-screen B and a
// closing C from bottom to top, C is skipped, B is shown and A stays as it was. `Show` also
// cancels a hide that is still pending.
void DialogManager::ShowDialogsWithout(const BaseDialog* closing) {
  const std::vector<BaseDialog*> stack = Stack();
  for (auto dialog = stack.rbegin(); dialog != stack.rend(); ++dialog) {
    // One that is on its way out covers nothing any more.
    if (*dialog == closing || (*dialog)->GetDestroy()) continue;
    (*dialog)->Show();
    if ((*dialog)->mHideLowerDialog) break;
  }
}

std::vector<BaseDialog*> DialogManager::Stack() const {
  std::vector<BaseDialog*> stack;
  for (const Node* child : dialogNode->Children()) {
    if (auto* dialog = child->GetComponent<BaseDialog>()) {
      stack.push_back(dialog);
    } else {
      Log::Error("{} lies among the dialogs but is none", child->name);
    }
  }
  return stack;
}

// Returns an empty string for a dialog that is not registered, such as a closing one;
// `OpenDialogs` uses this to leave those out.
std::string DialogManager::KeyOf(const BaseDialog* dialog) const {
  for (const auto& [key, open] : createdDialogs) {
    if (open.Get() == dialog) return key;
  }
  return {};
}

BaseDialog* DialogManager::FindDialog(const std::string& dialogRes) const { return createdDialogs.Get(dialogRes); }

std::vector<std::string> DialogManager::OpenDialogs() const {
  std::vector<std::string> keys;
  for (const BaseDialog* dialog : Stack()) {
    if (std::string key = KeyOf(dialog); !key.empty()) keys.push_back(std::move(key));
  }
  return keys;
}

std::vector<BaseDialog*> DialogManager::Registered() const {
  std::vector<BaseDialog*> dialogs;
  for (const auto& [key, dialog] : createdDialogs) {
    // Skips entries whose dialog no longer exists.
    if (dialog) dialogs.push_back(dialog);
  }
  return dialogs;
}

bool DialogManager::IsDialogExist() const { return !Registered().empty(); }
bool DialogManager::IsDialogExist(const std::string& dialogRes) const { return FindDialog(dialogRes) != nullptr; }

bool DialogManager::IsExistFullSceenDialog() const {
  return std::ranges::any_of(Registered(), &BaseDialog::mHideLowerDialog);
}

bool DialogManager::IsExitFullScreenDialog() const {
  return std::ranges::any_of(Registered(),
                             [](const BaseDialog* dialog) { return dialog->mHideLowerDialog && dialog->IsActive(); });
}

// Sets the active state directly, so full-screen covering and `mHideEnable` play no part, and
// pending hides are not cancelled.
void DialogManager::ShowAllDialog() {
  for (BaseDialog* dialog : Registered()) dialog->SetActive(true);
}

void DialogManager::HideAllDialog() {
  for (BaseDialog* dialog : Registered()) dialog->SetActive(false);
}

// This and the calls below go straight to the overlays' instances, which must exist by then.
void DialogManager::AddLoadingCricle(float delay) { LoadingCricleComponent::Instance->AddLoadingCricle(delay); }
void DialogManager::RemoveLoadingCricle() { LoadingCricleComponent::Instance->RemoveLoadingCricle(); }

void DialogManager::AddPopDialog(const std::string& content, Action cbOK, Action cbCancel) {
  PopComponent::Instance->AddPopDialog(content, std::move(cbOK), std::move(cbCancel));
}

void DialogManager::AddTipDialog(const std::string& content) { TipComponent::Instance->AddTip(content); }
void DialogManager::ShowTip(const std::string& content) { TipComponent::Instance->ShowTip(content); }
