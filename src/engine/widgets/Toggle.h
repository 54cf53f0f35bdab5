#pragma once

#include <vector>

#include "engine/widgets/Button.h"

class ToggleGroup;

/// A button that is on or off. It joins the nearest `ToggleGroup` above it unless it is given another.
class Toggle : public Button {
 public:
  static void Describe(Schema<Toggle>& s);
  void OnCreate() override;
  void OnPointerClick(const PointerEvent& event) override;

  bool IsOn() const { return mIsOn; }
  /// Fires `changed` if that changes anything, after switching off the others of its group.
  void SetOn(bool on) { Set(on, true); }
  /// The same without firing this toggle's `changed`.
  void SetOnSilently(bool on) { Set(on, false); }
  void SetGroup(ToggleGroup* group);

  Event<bool> changed;
  /// Shown only while it is on, and only while it is off.
  Ref<Node> mark;
  Ref<Node> offMark;

 private:
  void Set(bool on, bool notify);
  void ShowMarks();

  bool mIsOn = false;
  Ref<ToggleGroup> mGroup;
};

/// Keeps at most one of its toggles on.
class ToggleGroup : public Component {
 public:
  static void Describe(Schema<ToggleGroup>& s);

  /// Whether a tap may switch off the toggle that is on.
  bool allowNone = false;

 private:
  friend class Toggle;

  std::vector<Ref<Toggle>> mToggles;
};
