#pragma once

#include <string>
#include <vector>

#include "ui/BaseDialog.h"

/// Opens dialogs by resource path, stacks them and closes them; it also fronts the pop-up, the toasts and the busy
/// overlay. The last segment of a dialog's path names its class.
class DialogManager : public Component {
 public:
  static inline Ref<DialogManager> Instance;

  /// A dialog that is already open comes to the front with the new parameters instead.
  void CreateDialog(const std::string& dialogRes, Params parameters = {}, const std::string& customKey = {});
  bool DestroyDialog(BaseDialog* baseDialog, bool isClearTemplates = false);
  bool DestroyDialog(const std::string& dialogRes, bool isClearTemplates = false);
  void DestroyAllDialog(const std::vector<std::string>& exceptArr = {}, bool isClearTemplates = false);

  bool IsDialogExist() const;
  bool IsDialogExist(const std::string& dialogRes) const;
  /// Whether a full-screen dialog is open, and whether one is open and not hidden.
  bool IsExistFullSceenDialog() const;
  bool IsExitFullScreenDialog() const;
  void ShowAllDialog();
  void HideAllDialog();
  /// The keys of the open dialogs, from the lowest to the topmost.
  std::vector<std::string> OpenDialogs() const;
  /// Null when it is not open.
  BaseDialog* FindDialog(const std::string& dialogRes) const;

  /// Blocks all touches at once and shows a spinner after `delay` seconds. Not counted: one removal ends it.
  void AddLoadingCricle(float delay);
  void RemoveLoadingCricle();
  /// The shared pop-up; its cancel button shows only with `cbCancel`.
  void AddPopDialog(const std::string& content, Action cbOK = {}, Action cbCancel = {});
  /// A rising toast.
  void AddTipDialog(const std::string& content);
  /// The centred tip.
  void ShowTip(const std::string& content);

  void OnCreate() override;

 private:
  BaseDialog* InstantiateDialog(const std::string& dialogRes, const std::string& key);
  /// The dialogs under the root, closing ones included, from the lowest to the topmost.
  std::vector<BaseDialog*> Stack() const;
  std::vector<BaseDialog*> Registered() const;
  std::string KeyOf(const BaseDialog* dialog) const;
  void HideDialogsBelow(const BaseDialog* top);
  void ShowDialogsWithout(const BaseDialog* closing);

  Ref<Node> dialogNode;
  OrderedMap<std::string, Ref<BaseDialog>> createdDialogs;
  OrderedMap<std::string, Ref<Node>> loadedDialogTemplates;
};
