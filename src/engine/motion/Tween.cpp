/*
 * Holds the tweens in one shared list and moves them on frame by frame. Launch puts a new state
 * into the list, the handle's methods change it through a weak pointer, and Step seeks each root
 * to its elapsed time and then drops what has ended. A tween put into a sequence is marked as
 * nested: Step then lets go of it, and its parent owns and moves it.
 */
#include "engine/motion/Tween.h"

#include "engine/core/Clock.h"
#include "engine/core/Node.h"
#include "engine/core/Singleton.h"
#include "engine/motion/MotionRandom.h"
#include "engine/motion/TweenState.h"

namespace {

using StatePtr = std::shared_ptr<TweenState>;

/// All tweens, in the order of their making.
struct RunningTweens {
  static inline Singleton<RunningTweens> Instance;

  std::vector<StatePtr> all;
};

StatePtr Launch(const Object* target, bool needsTarget) {
  const auto state = std::make_shared<TweenState>();
  state->target = RefBase(target);
  // With a null target and needsTarget set, the state is inactive from the start, and the next
  // Step that runs removes it.
  state->needsTarget = needsTarget;
  RunningTweens::Instance->all.push_back(state);
  return state;
}

StatePtr LaunchProgress(const Object* target, float seconds, std::function<void(float)> apply, Action begin) {
  const StatePtr state = Launch(target, true);
  state->duration = seconds > 0 ? seconds : 0;
  state->apply = std::move(apply);
  state->begin = std::move(begin);
  return state;
}

void CollectByTarget(const StatePtr& state, const Object* target, std::vector<StatePtr>& found) {
  // There is no search below a match, since killing or completing it reaches its children too.
  if (state->target.Target() == target) return found.push_back(state);
  for (const TweenState::Child& child : state->children) CollectByTarget(child.tween, target, found);
}

std::vector<StatePtr> TweensOf(const Object* target) {
  std::vector<StatePtr> found;
  if (!target || !RunningTweens::Instance.Exists()) return found;
  for (const StatePtr& state : RunningTweens::Instance->all) {
    // Until the next Step a nested tween is still in the list as well as in its parent; skipping
    // it here keeps it from being found twice.
    if (!state->isNested) CollectByTarget(state, target, found);
  }
  return found;
}

template <class Change>
Tween Changed(const std::weak_ptr<TweenState>& handle, Change change) {
  // The lock keeps the state alive during the change. With an expired handle nothing happens and
  // the chain of calls goes on.
  if (const StatePtr state = handle.lock()) change(*state);
  return Tween(handle);
}

}  // namespace

Tween Tween::SetEase(Ease ease) const {
  return Changed(mState, [&](TweenState& state) { state.ease = ease; });
}

Tween Tween::SetDelay(float seconds) const {
  return Changed(mState, [&](TweenState& state) { state.delay = std::max(0.f, seconds); });
}

Tween Tween::SetLoops(int count, LoopType type) const {
  return Changed(mState, [&](TweenState& state) {
    state.loops = count < 0 ? kForever : std::max(count, 1);
    state.loopType = type;
  });
}

Tween Tween::SetUnscaled() const {
  return Changed(mState, [](TweenState& state) { state.isUnscaled = true; });
}

Tween Tween::OnComplete(Action action) const {
  return Changed(mState, [&](TweenState& state) { state.onComplete = std::move(action); });
}

Tween Tween::Append(const Tween& tween) const {
  // Moves the join point to the present end: after 0.5 seconds of content a tween of 1 second
  // starts at 0.5, the length becomes 1.5, and a following Join starts at 0.5 too.
  return Changed(mState, [](TweenState& state) { state.lastAppendedAt = state.duration; }).Join(tween);
}

Tween Tween::Join(const Tween& tween) const {
  return Changed(mState, [&](TweenState& state) { Insert(state.lastAppendedAt, tween); });
}

Tween Tween::Insert(float at, const Tween& tween) const {
  return Changed(mState, [&](TweenState& state) {
    if (const StatePtr child = tween.mState.lock()) state.Add(at, child);
  });
}

Tween Tween::AppendInterval(float seconds) const {
  return Changed(mState, [&](TweenState& state) {
    state.lastAppendedAt = state.duration;
    state.duration += std::max(0.f, seconds);
  });
}

Tween Tween::AppendCallback(Action action) const {
  // An empty sequence with no length ends as soon as it is reached, so its end action serves as
  // the callback. The null owner means that it depends on no object.
  return Append(Tweens::Sequence(nullptr).OnComplete(std::move(action)));
}

Tween Tween::InsertCallback(float at, Action action) const {
  return Insert(at, Tweens::Sequence(nullptr).OnComplete(std::move(action)));
}

bool Tween::IsActive() const {
  const StatePtr state = mState.lock();
  return state && state->IsActive();
}

void Tween::Kill() const {
  Changed(mState, [](TweenState& state) { state.Kill(); });
}

void Tween::Complete() const {
  Changed(mState, [](TweenState& state) { state.Complete(); });
}

Tween Tweens::Sequence(const Object* owner) { return Tween(Launch(owner, owner != nullptr)); }

Tween Tweens::Progress(const Object* target, float seconds, std::function<void(float)> apply, Action begin) {
  return Tween(LaunchProgress(target, seconds, std::move(apply), std::move(begin)));
}

Tween Tweens::Shake(Node* node, float strength, float seconds) {
  for (const StatePtr& other : TweensOf(node)) {
    // Completing puts the node back at rest; otherwise the new shake would take a jolted position
    // for it.
    if (other->isShake && !other->isNested) other->Complete();
  }
  const auto rest = std::make_shared<Vec2>();
  const auto jolt = [=](float t) {
    // The reach shrinks with t: a strength of 8 is down to 2 at t = 0.75 and to 0 at the end.
    node->SetLocalPosition(*rest + UnitVector(MotionRandom::Range({0, 360})) * (strength * (1 - t)));
  };
  const StatePtr shake = LaunchProgress(node, seconds, jolt, [=] { *rest = node->LocalPosition(); });
  shake->isShake = true;
  return Tween(shake).SetEase(Ease::Linear);
}

void Tweens::Kill(const Object* target) {
  for (const StatePtr& state : TweensOf(target)) state->Kill();
}

void Tweens::Complete(const Object* target) {
  for (const StatePtr& state : TweensOf(target)) state->Complete();
}

void Tweens::Step() {
  std::vector<StatePtr>& all = RunningTweens::Instance->all;
  // What a callback adds waits for the next frame.
  for (size_t i = 0, count = all.size(); i < count; ++i) {
    TweenState& state = *all[i];
    const float elapsed = state.isUnscaled ? Clock::UnscaledDeltaTime() : Clock::DeltaTime();
    if (state.isNested || elapsed <= 0) continue;
    state.elapsed += elapsed;
    // An error in a callback ends this tween with its children, and the others still move.
    if (!Log::Catch("tween: ", [&] { state.Seek(state.elapsed); })) state.Kill();
  }
  std::erase_if(all, [](const StatePtr& state) { return state->isNested || !state->IsActive(); });
}
