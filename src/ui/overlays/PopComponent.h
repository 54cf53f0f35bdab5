#pragma once

#include <string>

#include "engine/core/Component.h"

class DialogActionComponent;
class Text;

/// The one OK/Cancel pop-up. A second message replaces the first; nothing is queued.
class PopComponent : public Component {
 public:
  static inline Ref<PopComponent> Instance;
  static void Describe(Schema<PopComponent>& s);

  /// With only `cancel`, both buttons show and OK runs it.
  void AddPopDialog(const std::string& message, Action ok, Action cancel);
  /// "ok" or "cancel".
  void ButtonEvent(const std::string& button);
  bool IsShowing() const;
  const std::string& Message() const;

  void OnCreate() override { Instance = this; }

 private:
  Ref<Node> rootNode;
  Ref<Node> cancelBtn;
  Ref<Text> content;
  Ref<DialogActionComponent> mDialogAction;
  Action cbOK;
  Action cbCancel;
};
