/*
 * Holds the text of an input field and shows it, with any composition, in the label. Focused is
 * shared by all fields, so one at most has the keyboard. Typing and Backspace go through SetText,
 * which filters and cuts the text and fires `edited` only on a change.
 */
#include "engine/widgets/TextInput.h"

#include "engine/render/Utf8.h"

namespace {

constexpr double kBlinkSeconds = 1;

/// The printable characters of a text.
std::u32string Characters(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) {
    const char32_t character = Utf8::TakeFirst(text);
    // Drops line breaks, tabs and other control characters below the space.
    if (character >= ' ') characters += character;
  }
  return characters;
}

std::string Encode(std::u32string_view characters) {
  std::string text;
  for (const char32_t character : characters) Utf8::Append(text, character);
  return text;
}

}  // namespace

void TextInput::Describe(Schema<TextInput>& s) {
  s.Base<Button>();
  s.Field("text", &TextInput::mText);
  s.Field("maxLength", &TextInput::maxLength);
  s.Field("label", &TextInput::label);
  s.Optional("placeholder", &TextInput::placeholder);
  s.Field("edited", &TextInput::edited);
  s.Field("endEdit", &TextInput::endEdit);
}

void TextInput::OnDisable() {
  Button::OnDisable();
  // Gives up the keyboard without firing endEdit.
  if (HasKeyboard()) Focused = nullptr;
  mComposition.clear();
}

void TextInput::OnUpdate() {
  Button::OnUpdate();
  Show();
}

void TextInput::OnPointerClick(const PointerEvent& event) {
  if (IsInteractable()) BeginEdit();
  Button::OnPointerClick(event);
}

void TextInput::SetText(std::string_view text) {
  std::u32string characters = Characters(text);
  // Counts code points, not bytes: with a limit of 3, "héllo" becomes "hél", which takes four
  // bytes.
  if (maxLength > 0 && Count(characters) > maxLength) characters.resize(maxLength);
  const std::string accepted = Encode(characters);
  if (accepted == mText) return;
  mText = accepted;
  Show();
  edited.Invoke(accepted);
}

void TextInput::BeginEdit() {
  // The other field ends its edit, and fires its endEdit, before this one takes over.
  if (Focused && !HasKeyboard()) Focused->EndEdit();
  Focused = this;
}

void TextInput::Type(std::string_view typed) {
  mComposition.clear();
  SetText(mText + std::string(typed));
}

void TextInput::Backspace() {
  // While an input method is composing, the key is meant for it.
  if (mText.empty() || !mComposition.empty()) return;
  // Decoding first removes a character of several bytes whole.
  std::u32string characters = Characters(mText);
  if (!characters.empty()) characters.pop_back();
  SetText(Encode(characters));
}

void TextInput::EndEdit() {
  if (!HasKeyboard()) return;
  // Cleared before the event, so a listener that calls EndEdit again returns at once.
  Focused = nullptr;
  mComposition.clear();
  endEdit.Invoke(std::string(mText));
}

void TextInput::Show() {
  // Colour tags that someone types appear as plain text.
  label->markup = false;
  label->text = mText + mComposition;
  label->caret = HasKeyboard() && std::fmod(Clock::UnscaledNow(), kBlinkSeconds) < kBlinkSeconds / 2;
  if (placeholder) placeholder->SetActive(label->text.empty() && !HasKeyboard());
}
