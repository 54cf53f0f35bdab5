#pragma once

#include <string>

#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"

/// A one-line field. A tap gives it the keyboard; Enter or a tap elsewhere ends the edit.
class TextInput : public Button {
 public:
  /// The field that has the keyboard. The platform passes what is typed on to it.
  static inline Ref<TextInput> Focused;

  TextInput() { pressScale = 1; }
  static void Describe(Schema<TextInput>& s);
  void OnCreate() override { Show(); }
  void OnDisable() override;
  void OnUpdate() override;
  void OnPointerClick(const PointerEvent& event) override;

  const std::string& GetText() const { return mText; }
  /// Cuts the text to `maxLength` and fires `edited` if it differs.
  void SetText(std::string_view text);

  void BeginEdit();
  void Type(std::string_view typed);
  /// Shows what an input method is still composing.
  void SetComposition(std::string_view composition) { mComposition = composition; }
  void Backspace();
  void EndEdit();

  Event<std::string> edited;
  Event<std::string> endEdit;
  Ref<Text> label;
  /// Shown while the field is empty.
  Ref<Node> placeholder;
  /// In characters; 0 is no limit.
  int maxLength = 0;

 private:
  bool HasKeyboard() const { return Focused.Get() == this; }
  void Show();

  std::string mText;
  std::string mComposition;
};
