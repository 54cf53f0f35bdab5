/*
 * Turns queued events into the touch state of one frame. Submit only appends; BeginFrame clears
 * what belongs to a single frame, then applies events in order until a press or release shows, and
 * leaves the rest queued. Position and the held flag carry over between frames.
 */
#include "engine/platform/Input.h"

#include <queue>

#include "engine/core/Singleton.h"

namespace Input {
namespace {

struct Frame {
  Vec2 delta;
  float wheel = 0;
  bool pressed = false;
  bool released = false;
  bool back = false;
};

struct State {
  std::queue<InputEvent> queue;
  Vec2 position;
  bool held = false;
  Frame frame;
};

Singleton<State> state;

// Compares with the old position and held flag, so both are overwritten last. Held at (10, 10), a
// move to (14, 10) and a release at (15, 10) add up to a delta of (5, 0).
void MoveTouch(Vec2 position, bool held) {
  if (state->held) state->frame.delta += position - state->position;
  state->frame.pressed = held && !state->held;
  state->frame.released = !held && state->held;
  state->position = position;
  state->held = held;
}

}  // namespace

Vec2 Position() { return state->position; }
Vec2 Delta() { return state->frame.delta; }
bool IsHeld() { return state->held; }
bool WasPressed() { return state->frame.pressed; }
bool WasReleased() { return state->frame.released; }
float Wheel() { return state->frame.wheel; }
bool WasBackPressed() { return state->frame.back; }

void Submit(InputEvent event) { state->queue.push(std::move(event)); }

void BeginFrame(const std::function<void(const InputEvent&)>& other) {
  state->frame = {};
  while (!state->queue.empty() && !WasPressed() && !WasReleased()) {
    // Taken off the queue before the dispatch, so an event that `other` submits joins the end
    // undisturbed.
    const InputEvent event = std::move(state->queue.front());
    state->queue.pop();
    switch (event.kind) {
      case InputEvent::Kind::Press: MoveTouch(event.position, true); break;
      case InputEvent::Kind::Move: MoveTouch(event.position, state->held); break;
      case InputEvent::Kind::Release: MoveTouch(event.position, false); break;
      case InputEvent::Kind::Wheel: state->frame.wheel += event.wheel; break;
      case InputEvent::Kind::Back: state->frame.back = true; break;
      default: other(event);
    }
  }
}

}  // namespace Input
