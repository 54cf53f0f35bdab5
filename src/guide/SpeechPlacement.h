#pragma once

#include <functional>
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

/// What the lessons of a scene speak of besides the step's target, such as the hero and the foes of a battle. The
/// speech keeps off the first kind as it keeps off the target, and covers as little of the others as it can. They
/// belong to the screen, so they count only while no dialog is open. The scene that sets them owns them; they end with
/// it.
class SpeechSubjects {
 public:
  struct Seen {
    /// What must stay in view, such as the hero.
    std::vector<Rect> kept;
    /// What may be covered where nothing else is clear, such as a crowd of foes.
    std::vector<Rect> others;
  };
  using Finder = std::function<Seen()>;
  static void Set(const Object& owner, Finder find);
  /// Their screen rectangles now.
  static Seen InView();

 private:
  static inline RefBase sOwner;
  static inline Finder sFind;
};

/// Where the speech goes: the centre nearest in height to `preferred` at which its box, `extent` around the centre,
/// lies on `screen` and covers none of `targets` and `landmarks`, with a margin around them. Where no height is clear
/// of them all, the speech covers as little of the targets as it can, however much of the rest that takes, then as
/// little of the margin around them, and then as little of the rest. A room just as tall as the box is found. All in
/// one frame, such as the screen's.
Vec2 PlaceSpeech(const Rect& extent, Vec2 preferred, const Rect& screen, std::span<const Rect> targets,
                 std::span<const Rect> landmarks);
/// The same for a speech whose box is made of parts, such as the bubble and the hint that hangs under it: only what
/// the parts cover counts, not the room between them.
Vec2 PlaceSpeech(std::span<const Rect> parts, Vec2 preferred, const Rect& screen, std::span<const Rect> targets,
                 std::span<const Rect> landmarks);
