/*
 * Scrolls by moving the content node within its parent, measured as an offset that is 0 at the
 * start and Range at the end. Dragging, the wheel, the bar and the gliding all move it through
 * SetOffset. Late in each frame the view either measures the speed of a drag or lets the content
 * glide, then updates the bar and reports a change of offset.
 */
#include "engine/widgets/ScrollView.h"

namespace {

/// The share of its speed that a glide keeps after one second.
constexpr float kGlideRetention = 0.135f;
constexpr float kSpringSeconds = 0.1f;
/// How quickly, per second, the glide's speed follows the finger's.
constexpr float kVelocityFollowRate = 15;
constexpr float kRestingSpeed = 4;
constexpr float kRestingDistance = 0.5f;
constexpr float kWheelStep = 140;

/// Which way the content moves as the offset grows: to the left, and up.
const Vec2 kContentDirection(-1, 1);

/// The part of a pull beyond the end that the content follows, which never reaches the size of the view.
float RubberBand(float pull, float viewSize) {
  constexpr float kGive = 0.55f;
  // A pull of 100 on a view of 400 moves the content by 22000 / 455, about 48. The test for zero
  // avoids 0 / 0 in a view without size.
  return pull == 0 ? 0 : pull * kGive * viewSize / (std::abs(pull) * kGive + viewSize);
}

}  // namespace

void ScrollView::Describe(Schema<ScrollView>& s) {
  s.Optional("content", &ScrollView::content);
  s.Field("horizontal", &ScrollView::horizontal);
  s.Field("vertical", &ScrollView::vertical);
  s.Optional("bar", &ScrollView::bar);
  s.Field("valueChanged", &ScrollView::valueChanged);
}

void ScrollView::OnCreate() {
  if (!horizontal) vertical = true;
  if (!content) {
    const std::vector<Node*> children = GetNode()->Children();
    if (children.empty()) throw std::runtime_error(GetNode()->Path() + " has no content to scroll");
    content = children.front();
  }
  for (const int axis : {0, 1}) {
    if (Scrolls(axis)) HangContent(axis);
  }
  // Taken after the content is hung, so that its first placement is not reported as a move.
  mLastOffset = Offset();
  if (bar) bar->changed.Listen(this, [this](float value) { SetPosition(bar->vertical ? 1 : 0, value); });
}

/// Content that hangs from its start stays in place when it grows.
void ScrollView::HangContent(int axis) {
  Vec2 pivot = content->Pivot();
  Vec2 anchorMin = content->AnchorMin();
  Vec2 anchorMax = content->AnchorMax();
  // Content that stretches along the axis, or has a pivot chosen off centre, keeps its anchors.
  if (pivot[axis] == 0.5f && anchorMin[axis] == anchorMax[axis]) {
    pivot[axis] = anchorMin[axis] = anchorMax[axis] = axis == 0 ? 0 : 1;
    content->SetPivot(pivot);
    content->SetAnchors(anchorMin, anchorMax);
  }
  SetOffset(axis, 0);
}

void ScrollView::OnDisable() {
  mIsDragging = false;
  StopMovement();
}

void ScrollView::OnLateUpdate() {
  if (!content) return;
  const float deltaTime = Clock::UnscaledDeltaTime();
  for (const int axis : {0, 1}) {
    // Without elapsed time there is no speed to measure, and the division below would fail.
    if (!Scrolls(axis) || deltaTime <= 0) continue;
    if (mIsDragging) {
      const float speed = (Offset() - mLastOffset)[axis] / deltaTime;
      // At 60 frames a second this closes a quarter of the gap per frame. A finger that rests
      // before lifting thus lets the speed fade, and no glide follows.
      mVelocity[axis] = Lerp(mVelocity[axis], speed, Clamp01(deltaTime * kVelocityFollowRate));
    } else {
      Glide(axis, deltaTime);
    }
  }
  if (bar) ShowOnBar();
  if (std::exchange(mLastOffset, Offset()) != Offset()) valueChanged.Invoke(NormalizedPosition());
}

void ScrollView::Glide(int axis, float deltaTime) {
  float& velocity = mVelocity[axis];
  const float offset = Offset()[axis];
  const float inRange = std::clamp(offset, 0.f, Range()[axis]);
  // Beyond the ends the spring takes over from the glide, whatever speed is left.
  if (std::abs(offset - inRange) > kRestingDistance) {
    SetOffset(axis, SmoothDamp(offset, inRange, velocity, kSpringSeconds, deltaTime));
    // Speed left over from the spring would otherwise start a new glide at the end.
    if (std::abs(Offset()[axis] - inRange) <= kRestingDistance) velocity = 0;
  } else if (std::abs(velocity) > kRestingSpeed) {
    // The power makes the slowdown independent of the frame rate: half a second leaves about 0.37
    // of the speed, in however many frames.
    velocity *= std::pow(kGlideRetention, deltaTime);
    SetOffset(axis, offset + velocity * deltaTime);
  } else {
    velocity = 0;
    SetOffset(axis, inRange);
  }
}

void ScrollView::ShowOnBar() {
  const int axis = bar->vertical ? 1 : 0;
  const float viewSize = GetNode()->Size()[axis];
  // A view of 300 with 900 left to scroll gives a handle of a quarter of the track.
  bar->handleShare = Clamp01(viewSize / (viewSize + Range()[axis]));
  // Silent, because `changed` would call SetPosition and stop the glide.
  bar->SetValueSilently(NormalizedPosition()[axis]);
}

bool ScrollView::WantsDrag(const PointerEvent& event) const {
  const Vec2 moved = glm::abs(event.position - event.pressPosition);
  // The longer direction of the movement decides, and a tie counts as vertical. A view that does
  // not scroll that way leaves the drag to one further up.
  return Scrolls(moved.x > moved.y ? 0 : 1);
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  mIsDragging = true;
  // Starts from the pointer's previous position, so the OnDrag that follows with the same event
  // moves the content by this frame's step, without a jump over the drag threshold.
  mDragStartPoint = GetNode()->ToLocal(event.position - event.delta);
  mDragStartOffset = Offset();
  StopMovement();
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!mIsDragging) return;
  // Reckoned from the start of the drag, not from the current offset, which may already be reduced
  // by the rubber band.
  const Vec2 wanted = mDragStartOffset + (GetNode()->ToLocal(event.position) - mDragStartPoint) * kContentDirection;
  for (const int axis : {0, 1}) {
    const float inRange = std::clamp(wanted[axis], 0.f, Range()[axis]);
    if (Scrolls(axis)) SetOffset(axis, inRange + RubberBand(wanted[axis] - inRange, GetNode()->Size()[axis]));
  }
}

void ScrollView::OnWheel(const PointerEvent& event) {
  // A view that scrolls both ways uses the wheel for the vertical axis.
  const int axis = Scrolls(1) ? 1 : 0;
  if (!Scrolls(axis)) return;
  StopMovement();
  SetOffset(axis, std::clamp(Offset()[axis] - event.wheel * kWheelStep, 0.f, Range()[axis]));
}

Vec2 ScrollView::NormalizedPosition() const {
  // Content that fits has no range and counts as being at its start, which is 0 for x and 1 for y.
  const auto travelled = [this](int axis) { return Range()[axis] > 0 ? Offset()[axis] / Range()[axis] : 0; };
  return {travelled(0), 1 - travelled(1)};
}

void ScrollView::SetPosition(int axis, float position) {
  // Range depends on the content's size, which may be out of date right after filling it.
  Arranger::ArrangeUnder(*content);
  mVelocity[axis] = 0;
  SetOffset(axis, Clamp01(axis == 0 ? position : 1 - position) * Range()[axis]);
}

Vec2 ScrollView::Offset() const {
  const Rect view = content->Parent()->LocalRect();
  const Rect own = content->LocalRect();
  const Vec2 topLeft = Vec2(content->LocalPosition()) + Vec2(own.min.x, own.max.y) * Vec2(content->Scale());
  return (topLeft - Vec2(view.min.x, view.max.y)) * kContentDirection;
}

Vec2 ScrollView::Range() const {
  // Content smaller than the view gets a range of 0, not a negative one.
  return glm::max(content->Size() * Vec2(content->Scale()) - content->Parent()->Size(), 0.f);
}

void ScrollView::SetOffset(int axis, float offset) {
  constexpr float kRoundingError = 0.01f;
  Vec2 move;
  move[axis] = (offset - Offset()[axis]) * kContentDirection[axis];
  // Skipping tiny moves keeps rounding from nudging content at rest and firing valueChanged.
  if (std::abs(move[axis]) > kRoundingError) content->SetAnchoredPosition(content->AnchoredPosition() + move);
}
