/*
 * Works out what a tween shows at a given time. Seek goes forward, finishes the runs that are due
 * and fires actions; ShowRun either calls `apply` or passes the time on to the children, which do
 * the same. Scrub shows earlier moments without actions, for rewinding and for the backward runs
 * of a sequence.
 */
#include "engine/motion/TweenState.h"

#include <ranges>

#include "engine/core/Log.h"

namespace {

constexpr float kEndless = std::numeric_limits<float>::infinity();

}  // namespace

float TweenState::TotalTime() const { return loops == Tween::kForever ? kEndless : delay + duration * loops; }

void TweenState::Seek(float time) {
  if (!IsActive() || time < delay) return;
  if (!std::exchange(hasBegun, true) && begin) begin();

  const bool reachesEnd = time >= TotalTime();
  const float running = time - delay;
  // An endless loop that takes no time makes one run a frame.
  const int dueRun = reachesEnd ? loops - 1 : duration > 0 ? ToInt(running / duration) : run + 1;
  // Finishes each run that a long frame skips, so its callbacks still fire: with a duration of 2
  // and 5 seconds gone, runs 0 and 1 are ended and run 2 shows 5 - 4 = 1.
  while (run < dueRun && run + 1 != loops && IsActive()) {
    ShowRun(duration);
    if (IsActive()) BeginNextRun();
  }
  if (IsActive()) ShowRun(reachesEnd ? duration : running - duration * run);
  if (!reachesEnd || !IsActive()) return;

  // Set before the action, which thus finds the tween inactive.
  isDone = true;
  // A copy, because the action may replace itself.
  if (onComplete) Log::Catch("tween: ", Action(onComplete));
}

void TweenState::ShowRun(float time) {
  if (apply) return Apply(time);
  if (RunsBackwards()) return ScrubChildren(duration - time);
  for (size_t i = 0; i < children.size(); ++i) {
    const Child child = children[i];
    // At the very end, rounding must not leave a child just short of its own.
    const bool isLast = time >= duration && child.tween->loops != Tween::kForever;
    child.tween->Seek(isLast ? child.tween->TotalTime() : time - child.start);
  }
}

void TweenState::Apply(float time) const {
  const float part = duration > 0 ? Clamp01(time / duration) : 1;
  const float progress = Eased(ease, RunsBackwards() ? 1 - part : part);
  // Half way through run 2, a linear incremental tween passes on 2.5.
  apply(loopType == LoopType::Incremental ? progress + run : progress);
}

void TweenState::BeginNextRun() {
  ++run;
  if (RunsBackwards()) return;
  // Restart shows the starts again and keeps the start values once read; Incremental lets the
  // children read them anew, from where they ended.
  if (loopType == LoopType::Restart) ScrubChildren(0);
  for (const Child& child : children) {
    child.tween->Rearm();
    if (loopType == LoopType::Incremental) child.tween->hasBegun = false;
  }
}

void TweenState::Scrub(float time) {
  if (!hasBegun || isKilled || HasLostTarget()) return;
  const float running = std::clamp(time - delay, 0.f, TotalTime() - delay);
  run = duration > 0 ? ToInt(running / duration) : 0;
  // At the very end the division gives one run too many: a duration of 2, 3 loops and 6 seconds
  // give 3, while the last run is 2.
  if (run == loops) --run;
  const float within = running - duration * run;
  if (apply) return Apply(within);
  ScrubChildren(RunsBackwards() ? duration - within : within);
}

void TweenState::ScrubChildren(float time) {
  // The last first, so that of two tweens of one value the earlier has the last word.
  for (const Child& child : children | std::views::reverse) {
    if (time <= child.start + child.tween->TotalTime()) child.tween->Scrub(time - child.start);
  }
}

void TweenState::Rearm() {
  run = 0;
  isDone = false;
  for (const Child& child : children) child.tween->Rearm();
}

void TweenState::Add(float start, std::shared_ptr<TweenState> child) {
  child->isNested = true;
  // An endless child counts for one run, since its total time is infinite.
  const float length = child->loops == Tween::kForever ? child->delay + child->duration : child->TotalTime();
  duration = std::max(duration, start + length);
  // Goes after those with the same start, so they keep the order in which they were added.
  const auto place = std::ranges::upper_bound(children, start, {}, &Child::start);
  children.insert(place, {start, std::move(child)});
}

void TweenState::Kill() {
  isKilled = true;
  for (const Child& child : children) child.tween->Kill();
}

void TweenState::Complete() {
  if (loops == Tween::kForever) return Kill();
  Seek(TotalTime());
}
