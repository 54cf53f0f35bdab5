#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/Component.h"

/// Marks what the tutorial's speech must leave in view: a dialog's title, or a box that the master may speak of. It
/// counts while it shows and belongs to the topmost dialog, or to the screen when no dialog is open.
class SpeechKeepOut : public Component {
 public:
  static void Describe(Schema<SpeechKeepOut>&) {}
  void OnEnable() override { sShowing.push_back(this); }
  void OnDisable() override { std::erase(sShowing, this); }

  /// The screen rectangles of the marks that count now.
  static std::vector<Rect> InView();

 private:
  /// The marks that are active and enabled, so that a look at them need not walk the whole tree.
  static inline std::vector<const SpeechKeepOut*> sShowing;
};

/// Where the speech goes: the centre nearest in height to `preferred` at which its box, `extent` around the centre,
/// lies on `screen` and covers neither `target` nor any of `landmarks`. Where no height is clear of them all, the
/// speech stays off the target if it can and covers as little of the rest as it can. All in one frame, such as the
/// screen's.
Vec2 PlaceSpeech(const Rect& extent, Vec2 preferred, const Rect& screen, const std::optional<Rect>& target,
                 std::span<const Rect> landmarks);
