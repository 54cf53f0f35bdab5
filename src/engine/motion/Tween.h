#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/motion/Ease.h"

class Camera;
class Drawable;
class Group;
class Node;
struct TweenState;

/// How a repeat goes on: from the start again, backwards, or from where the run before it ended.
enum class LoopType { Restart, Yoyo, Incremental };

/// A handle to a tween or a sequence; `Tweens` makes them. It can be copied or dropped freely, and does nothing once
/// the tween has ended. A tween starts by itself, reads its start value when it begins, runs on inactive nodes too and
/// ends quietly when its target is destroyed.
///
///     Tweens::Scale(mPanel, 1, 0.2f).SetEase(Ease::OutBack).OnComplete([this] { Opened(); });
///     Tweens::Sequence(this).AppendInterval(0.5f).Append(Tweens::Fade(mTip, 0, 1)).Join(Tweens::MoveY(node, 9, 1));
class Tween {
 public:
  static constexpr int kForever = -1;

  Tween() = default;
  explicit Tween(std::weak_ptr<TweenState> state) : mState(std::move(state)) {}

  /// `OutQuad` by default. A sequence has no ease of its own.
  Tween SetEase(Ease ease) const;
  /// Waits once, before the first run.
  Tween SetDelay(float seconds) const;
  /// `count` runs in all, or `kForever`.
  Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
  /// Runs on regardless of the engine's time scale.
  Tween SetUnscaled() const;
  /// Replaces the action for the end of the last run.
  Tween OnComplete(Action action) const;

  // Sequences only. A tween that is put into one belongs to it, so set its ease, delay and loops first.

  Tween Append(const Tween& tween) const;
  /// Starts together with what was appended last.
  Tween Join(const Tween& tween) const;
  Tween Insert(float at, const Tween& tween) const;
  Tween AppendInterval(float seconds) const;
  /// Callbacks fire in every loop.
  Tween AppendCallback(Action action) const;
  Tween InsertCallback(float at, Action action) const;

  /// False once it has completed or was killed.
  bool IsActive() const;
  /// Stops where it is, without any end action.
  void Kill() const;
  /// Jumps to the end and runs the end actions. An endless tween is killed.
  void Complete() const;

 private:
  std::weak_ptr<TweenState> mState;
};

/// Makes tweens. The arguments are always the target, the end value and the seconds; a null target gives a dead tween.
namespace Tweens {

/// An empty sequence that ends with `owner`.
Tween Sequence(const Object* owner);
/// Calls `apply` with the eased progress, from 0 to 1 (and beyond in incremental loops), after calling `begin` once.
Tween Progress(const Object* target, float seconds, std::function<void(float)> apply, Action begin = {});

/// Moves any value that `Lerp` can blend from what `get` answers when the tween begins.
template <class T, class Get, class Set>
Tween To(const Object* target, Get get, Set set, T to, float seconds) {
  const auto from = std::make_shared<T>();
  return Progress(
      target, seconds, [=](float t) { set(Lerp(*from, to, t)); }, [=] { *from = get(); });
}
/// Counts from `from` to `to`.
Tween Value(const Object* target, float from, float to, float seconds, std::function<void(float)> set);

Tween Scale(Node* node, float to, float seconds);
Tween Scale(Node* node, const Vec3& to, float seconds);
Tween ScaleX(Node* node, float to, float seconds);
Tween ScaleY(Node* node, float to, float seconds);

/// In the world; a Vec2 leaves z alone.
Tween Move(Node* node, const Vec3& to, float seconds);
Tween Move(Node* node, Vec2 to, float seconds);
Tween MoveX(Node* node, float to, float seconds);
Tween MoveY(Node* node, float to, float seconds);
Tween LocalMove(Node* node, Vec2 to, float seconds);
Tween LocalMoveX(Node* node, float to, float seconds);
Tween LocalMoveY(Node* node, float to, float seconds);
Tween AnchoredMove(Node* node, Vec2 to, float seconds);
Tween AnchoredMoveX(Node* node, float to, float seconds);
Tween AnchoredMoveY(Node* node, float to, float seconds);
/// From where the node is through the points, in straight lines at an even pace.
Tween Path(Node* node, std::vector<Vec2> worldPoints, float seconds);
Tween LocalPath(Node* node, std::vector<Vec2> localPoints, float seconds);
/// Jolts the local position up to `strength` away, ever less, and ends where it began. A new shake of the same node
/// first completes the old one.
Tween Shake(Node* node, float strength, float seconds);

/// About z. Angles are not wrapped, so 720 is two turns.
Tween Rotate(Node* node, float toDegrees, float seconds);
Tween RotateBy(Node* node, float degrees, float seconds);
Tween SizeDelta(Node* node, Vec2 to, float seconds);

/// The alpha of an image, a text or anything else that is drawn.
Tween Fade(Drawable* drawable, float to, float seconds);
Tween Fade(Group* group, float to, float seconds);
Tween Tint(Drawable* drawable, Color to, float seconds);
Tween OrthographicSize(Camera* camera, float to, float seconds);

/// Every tween of that very node or component, and every sequence that it owns.
void Kill(const Object* target);
void Complete(const Object* target);

/// Called by the frame loop, after the animators.
void Step();

}  // namespace Tweens
