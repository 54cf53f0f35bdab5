/*
 * Moves a playhead through the current clip each frame, changes state at a clip's end or by rule,
 * and hands the pose to a `Skeleton` or a `NodePoser`. `States` decides which motion supplies the
 * clips and rules, and every change of state ends in `Enter`. Within a frame the pose is shown
 * before events are raised, so handlers see the new state.
 */
#include "engine/motion/Animator.h"

#include "engine/motion/NodePoser.h"
#include "engine/motion/Skeleton.h"

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::Describe(Schema<Animator>& s) {
  s.Field("clips", &Animator::clips);
  s.Field("start", &Animator::start);
  s.Field("speed", &Animator::speed);
  s.Field("finished", &Animator::finished);
  s.Action("Play", &Animator::Play);
  s.Action("SetTrigger", &Animator::SetTrigger);
  s.Action("Restart", &Animator::Restart);
}

// Own clips take precedence over a skeleton. A state that was entered before creation is kept.
void Animator::OnCreate() {
  if (!clips) mSkeleton = GetComponent<Skeleton>();
  if (!mPlayhead.clip) Restart();
}

// The playhead is left alone, so an animator that was merely disabled resumes where it stopped.
void Animator::OnEnable() {
  mClock.Reset();
  ShowPose(0);
}

// Tells a node that was switched off from a component that was disabled: only the first starts
// over.
void Animator::OnDisable() {
  if (!GetNode()->IsActiveInHierarchy()) Restart();
}

void Animator::OnAnimate() {
  const float elapsed = mClock.DeltaTime(*this) * speed;
  // Remembered because `Enter` and `FollowFlags` may replace the clip, while `finished` has to
  // name the one that ended.
  const MotionClip* state = mPlayhead.clip;
  const bool wasOver = mPlayhead.IsOver();
  std::vector<const MotionEvent*> passed;
  const bool hasEnded = mPlayhead.Advance(elapsed, passed) && !mPlayhead.loop;
  // The next state begins at 0; time beyond the end of the old one is not carried over.
  if (hasEnded && !state->next.empty()) Enter(States()->FindClip(state->next), 0);
  FollowFlags();
  // A finished clip lets go of its nodes, so that code can take them over.
  if (!wasOver || mSkeleton) ShowPose(elapsed);

  for (const MotionEvent* event : passed) Raise(*event);
  if (hasEnded) finished.Invoke(state->name);
}

// With a clip of 2 seconds, 0.25 starts at 0.5 seconds; negative values count as 0. Events before
// the starting point are not raised.
void Animator::PlayFrom(std::string_view state, float normalizedTime) {
  if (!HasState(state)) return Log::Error("{} has no animation state {}", GetNode()->Path(), state);
  const MotionClip* clip = States()->FindClip(state);
  Enter(clip, clip->duration * std::max(0.f, normalizedTime));
}

void Animator::Restart() {
  mFlags.clear();
  if (!States()) return;
  const std::string& first = start.empty() ? States()->start : start;
  if (first.empty() || first == "none") return Enter(nullptr, 0);
  Play(first);
}

// The first rule in order that allows the current state wins. If the trigger has rules but none
// applies now, nothing happens, even when a state bears its name.
void Animator::SetTrigger(std::string_view trigger) {
  if (!States()) return;
  bool hasRule = false;
  for (const MotionRule& rule : States()->rules) {
    if (rule.kind != MotionRule::Kind::Trigger || rule.parameter != trigger) continue;
    if (MayFollow(rule)) return Play(rule.to);
    hasRule = true;
  }
  if (!hasRule && HasState(trigger)) Play(trigger);
}

// Stores just the flags that are on. Rules see the change at the next `OnAnimate`, not at once.
void Animator::SetBool(std::string_view flag, bool on) {
  const auto found = mFlags.find(flag);
  if (on && found == mFlags.end()) mFlags.emplace(flag);
  if (!on && found != mFlags.end()) mFlags.erase(found);
}

bool Animator::HasState(std::string_view state) const { return States() && States()->FindClip(state); }

std::string_view Animator::CurrentState() const { return mPlayhead.clip ? mPlayhead.clip->name : std::string_view(); }

const Motion* Animator::States() const { return mSkeleton ? mSkeleton->rig.get() : clips.get(); }

void Animator::Enter(const MotionClip* state, float time) {
  mPlayhead = {state, state && state->loop, time};
  if (GetNode()->IsActiveInHierarchy()) ShowPose(0);
}

bool Animator::MayFollow(const MotionRule& rule) const {
  return rule.from.empty() || std::ranges::count(rule.from, CurrentState()) > 0;
}

void Animator::FollowFlags() {
  if (!States()) return;
  for (const MotionRule& rule : States()->rules) {
    // Skipping a rule that leads to the current state keeps a lasting flag from restarting it
    // every frame.
    if (rule.kind == MotionRule::Kind::Trigger || rule.to == CurrentState() || !MayFollow(rule)) continue;
    if (GetBool(rule.parameter) == (rule.kind == MotionRule::Kind::FlagOn)) return Play(rule.to);
  }
}

void Animator::ShowPose(float elapsed) {
  if (mSkeleton) return mSkeleton->Follow(mPlayhead, elapsed);
  if (!clips) return;
  // The poser is built for the first pose. If that fails, the animator disables itself rather than
  // trying again each frame.
  if (!mPoser && !Log::Catch("", [&] { mPoser = std::make_unique<NodePoser>(*GetNode(), clips); })) {
    return SetEnabled(false);
  }
  mPoser->Show(mPlayhead);
}

// Searches from this node upwards and stops at the first component with such an action. A skeleton
// hears of the event first, so there a missing action is no error.
void Animator::Raise(const MotionEvent& event) {
  if (mSkeleton) mSkeleton->timelineEvent.Invoke(event.name);
  for (const Node* node = GetNode(); node; node = node->Parent()) {
    for (const auto& component : node->Components()) {
      if (component->Type().FindAction(event.name)) return component->Call(event.name, event.argument);
    }
  }
  if (!mSkeleton) Log::Error("nothing at {} has the action {}", GetNode()->Path(), event.name);
}
