/*
 * Shrinks a pressed button at draw time without touching its node. The pointer handlers set a
 * flag, OnUpdate moves the depth towards it and Modify turns the depth into a zoom.
 */
#include "engine/widgets/Button.h"

#include "engine/widgets/Group.h"

namespace {

constexpr float kPressSeconds = 0.06f;

}  // namespace

void Button::Describe(Schema<Button>& s) {
  s.Field("click", &Button::click);
  s.Field("interactable", &Button::interactable);
  s.Field("pressScale", &Button::pressScale);
}

void Button::OnDisable() {
  mIsPressed = false;
  mDepth = 0;
}

void Button::OnUpdate() {
  mDepth = MoveTowards(mDepth, mIsPressed ? 1 : 0, Clock::UnscaledDeltaTime() / kPressSeconds);
}

void Button::Modify(DrawState& state) const {
  state.grey |= !interactable;
  if (mDepth == 0) return;
  // A large button, such as a card or a backdrop, gives way by no more than a small one does.
  constexpr float kLargestFullyPressed = 400;
  const Node& node = *GetNode();
  // A node 800 wide has a share of 0.5, so a pressScale of 0.93 shrinks it to 0.965 at full depth.
  const float share = kLargestFullyPressed / std::max({node.Size().x, node.Size().y, kLargestFullyPressed});
  const bool isBackdrop = node.Size().y >= kVirtualScreen.y;
  const float zoom = isBackdrop ? 1 : Lerp(1.f, pressScale, mDepth * share);
  // This holds the centre still while zooming, and needs the zoom from before the next line.
  state.shift += node.WorldRect().Center() * (1 - zoom) * state.zoom;
  state.zoom *= zoom;
}

void Button::OnPointerClick(const PointerEvent&) {
  if (IsInteractable()) click.Invoke();
}

bool Button::IsInteractable() const {
  for (const Node* node = GetNode(); node; node = node->Parent()) {
    const Group* group = node->GetComponent<Group>();
    if (group && group->IsEnabled() && !group->interactable) return false;
  }
  return interactable;
}
