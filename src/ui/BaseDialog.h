#pragma once

#include "engine/core/Params.h"
#include "ui/CustomBehaviour.h"

/// The base of every dialog, and of the home screen's parts. Its parameters are set after `OnCreate` and before
/// `OnStart`.
class BaseDialog : public CustomBehaviour {
 public:
  static void Describe(Schema<BaseDialog>& s);

  /// The value under `key`, or `fallback`.
  template <class T>
  T GetParameter(std::string_view key, T fallback = {}) const {
    return parameters.Get<T>(key, std::move(fallback));
  }
  const Params& GetParameter() const { return parameters; }
  void SetParameter(Params dictionary) { parameters = std::move(dictionary); }

  void SetDestroy(bool destroying);
  /// Whether the dialog is closing.
  bool GetDestroy() const { return isDestroy; }
  /// Switches the dialog off after `delay` seconds; with no delay it only cancels a pending hide.
  void Hide(float delay);
  void Show();

  /// Closes this dialog through the dialog manager; harmless when it is already closing.
  void CloseDialog();
  /// What a plain close button does: the click sound, then `CloseDialog`. Layouts name it "ClickClose".
  void ClickClose();

  /// A full-screen dialog: the dialogs below are hidden while it is open.
  bool mHideLowerDialog = false;
  /// Whether a full-screen dialog above may hide this one.
  bool mHideEnable = true;
  Params parameters;

 private:
  static constexpr int64_t kNoTimer = -1;

  void CancelHide();

  bool isDestroy = false;
  int64_t mHideTimer = kNoTimer;
};
