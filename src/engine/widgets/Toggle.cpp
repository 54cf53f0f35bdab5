/*
 * Taps and both public setters end in Set, which stores the state, swaps the marks, switches the
 * rest of the group off and fires the event last. Toggles of a group share its list, where
 * SetGroup moves each one's own entry.
 */
#include "engine/widgets/Toggle.h"

void Toggle::Describe(Schema<Toggle>& s) {
  s.Base<Button>();
  s.Field("on", &Toggle::mIsOn);
  s.Field("changed", &Toggle::changed);
  s.Optional("mark", &Toggle::mark);
  s.Optional("offMark", &Toggle::offMark);
  s.Optional("group", &Toggle::mGroup);
}

void Toggle::OnCreate() {
  SetGroup(mGroup ? mGroup.Get() : GetComponentInParent<ToggleGroup>());
  ShowMarks();
}

void Toggle::OnPointerClick(const PointerEvent& event) {
  if (!IsInteractable()) return;
  // Without allowNone, a tap on a grouped toggle that is on passes true, which Set ignores.
  SetOn(!mIsOn || (mGroup && !mGroup->allowNone));
  Button::OnPointerClick(event);
}

void Toggle::SetGroup(ToggleGroup* group) {
  const auto isGoneOrThis = [this](const Toggle* toggle) { return !toggle || toggle == this; };
  if (mGroup) std::erase_if(mGroup->mToggles, isGoneOrThis);
  mGroup = group;
  if (group) group->mToggles.emplace_back(this);
}

void Toggle::Set(bool on, bool notify) {
  if (on == mIsOn) return;
  mIsOn = on;
  ShowMarks();
  if (on && mGroup) {
    // Iterates a copy, since listeners of the others may change the list through SetGroup.
    for (const Ref<Toggle>& other : std::vector(mGroup->mToggles)) {
      if (other && other.Get() != this) other->SetOn(false);
    }
  }
  if (notify) changed.Invoke(on);
}

void Toggle::ShowMarks() {
  if (mark) mark->SetActive(mIsOn);
  if (offMark) offMark->SetActive(!mIsOn);
}

void ToggleGroup::Describe(Schema<ToggleGroup>& s) { s.Field("allowNone", &ToggleGroup::allowNone); }
