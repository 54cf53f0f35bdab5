/*
 * Plays clips on nodes by writing straight to their properties. The constructor makes a channel
 * for each curve and node it moves, and `Bind` stores the value found there as the rest. `Show`
 * first puts back what the new clip leaves alone, then writes the values for the present time.
 * Offsets are added to the rest, scales multiply it, and other properties are set outright.
 */
#include "engine/motion/NodePoser.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/widgets/Group.h"
#include "engine/widgets/Image.h"

namespace {

using enum MotionProperty;

// Goes through the whole tree, also below a match, so that all nodes of the name are found.
void CollectNamed(const Node& parent, std::string_view name, std::vector<Node*>& found) {
  for (Node* child : parent.Children()) {
    if (child->name == name) found.push_back(child);
    CollectNamed(*child, name, found);
  }
}

std::vector<Node*> TargetsOf(const MotionCurve& curve, Node& root) {
  std::vector<Node*> found;
  CollectNamed(root, curve.target, found);
  // The root is a target only if no node below it has the name.
  if (found.empty() && (curve.target == "." || curve.target == root.name)) found.push_back(&root);
  if (found.empty()) throw std::runtime_error(fmt::format("{} has no node {} to animate", root.Path(), curve.target));
  return found;
}

bool IsOffset(MotionProperty property) {
  return property == x || property == y || property == angle || property == turn;
}
bool IsFactor(MotionProperty property) { return property == sx || property == sy || property == scale; }

template <class Vector>
Vector With(Vector vector, int axis, float value) {
  vector[axis] = value;
  return vector;
}

}  // namespace

// Channels point at curves inside the motion, which `mMotion` keeps alive. All of them are bound
// before anything is shown, so curves in different clips find the same untouched rest values.
NodePoser::NodePoser(Node& root, MotionPtr motion) : mMotion(std::move(motion)) {
  for (const MotionClip& clip : mMotion->clips) {
    std::vector<Channel>& channels = mChannels.emplace_back();
    for (const MotionCurve& curve : clip.curves) {
      for (Node* node : TargetsOf(curve, root)) {
        Channel& channel = channels.emplace_back();
        channel.curve = &curve;
        channel.node = node;
        channel.Bind();
      }
    }
  }
}

const std::vector<NodePoser::Channel>& NodePoser::ChannelsOf(const MotionClip& clip) const {
  // The index comes from the address, so `clip` must be an element of this motion's `clips` and
  // not a copy.
  return mChannels.at(&clip - mMotion->clips.data());
}

void NodePoser::Show(const Playhead& playhead) {
  const MotionClip* before = std::exchange(mShown, playhead.clip);
  if (before && before != playhead.clip) {
    for (const Channel& channel : ChannelsOf(*before)) {
      const auto takesOver = [&](const Channel& next) {
        // Both node and property must match. From `scale` to `sx` the old channel does go to rest.
        return next.node.Get() == channel.node.Get() && next.curve->property == channel.curve->property;
      };
      const bool goesOn = playhead.clip && std::ranges::any_of(ChannelsOf(*playhead.clip), takesOver);
      if (channel.node && !goesOn) channel.Rest();
    }
  }
  // Without a clip, all that the last one moved has now gone to rest. The resting has to come
  // before the new values: a resting `scale` writes all axes and would wipe out an `sx` just
  // shown.
  if (!playhead.clip) return;
  const float time = playhead.ClipTime();
  for (const Channel& channel : ChannelsOf(*playhead.clip)) {
    if (channel.node) channel.Show(time);
  }
}

void NodePoser::Channel::Bind() {
  const MotionProperty property = curve->property;
  drawable = node->GetComponent<Drawable>();
  group = node->GetComponent<Group>();
  // Only a drawable without children fades through its own colour. Other nodes get a `Group` if
  // they have none.
  if (property == alpha && !group && (!drawable || node->ChildCount() > 0)) group = node->AddComponent<Group>();

  const bool lacksDrawable = !drawable && (property == color || property == flash || property == shine);
  // The cast gives null for a missing drawable too. `Number` and `SetNumber` cast to `Image`
  // unchecked and rely on this test.
  const bool lacksImage = property == fill && !dynamic_cast<Image*>(drawable.Get());
  if (lacksDrawable || lacksImage || (property == picture && !Picture())) {
    throw std::runtime_error(fmt::format("{} has no {} to animate", node->Path(), EnumName(property)));
  }
  // Must follow the checks above, as `Number` uses the drawable without a test.
  restNumber = Number();
  restScale = node->Scale();
  if (drawable) restColor = drawable->color;
  if (property == picture) restPicture = *Picture();
}

void NodePoser::Channel::Show(float time) const {
  switch (curve->property) {
    case color: return SetColor(curve->ColorAt(time));
    case picture: *Picture() = curve->KeyAt(time).picture; return;
    // Takes the value of a key as it is, since a node cannot be half active.
    case active: return SetNumber(curve->KeyAt(time).number);
    // A node that rests at x 40 stands at 50 when the curve says 10.
    default: return SetNumber(curve->NumberAt(time) + (IsOffset(curve->property) ? restNumber : 0));
  }
}

void NodePoser::Channel::Rest() const {
  switch (curve->property) {
    case color: return SetColor(restColor);
    case picture: *Picture() = restPicture; return;
    // A scale rests at factor 1. `Number` gives 0 for it, which would shrink the node to nothing.
    default: return SetNumber(IsFactor(curve->property) ? 1 : restNumber);
  }
}

float NodePoser::Channel::Number() const {
  switch (curve->property) {
    case x: return node->AnchoredPosition().x;
    case y: return node->AnchoredPosition().y;
    case angle: return node->Rotation().z;
    case turn: return node->Rotation().y;
    case width: return node->Size().x;
    case height: return node->Size().y;
    case active: return node->IsActive() ? 1 : 0;
    case alpha: return group ? group->alpha : drawable->color.a;
    case fill: return static_cast<Image&>(*drawable).fillAmount;
    case flash: return drawable->material.flash;
    case shine: return drawable->material.shine;
    default: return 0;
  }
}

void NodePoser::Channel::SetNumber(float value) const {
  switch (curve->property) {
    case x: return node->SetAnchoredPosition(With(node->AnchoredPosition(), 0, value));
    case y: return node->SetAnchoredPosition(With(node->AnchoredPosition(), 1, value));
    case angle: return node->SetRotation(With(node->Rotation(), 2, value));
    case turn: return node->SetRotation(With(node->Rotation(), 1, value));
    // Works from the rest scale and not the present one, or the factor would pile up frame by
    // frame. With a rest of 2, a value of 0.5 always gives 1.
    case sx: return node->SetScale(With(node->Scale(), 0, restScale.x * value));
    case sy: return node->SetScale(With(node->Scale(), 1, restScale.y * value));
    case scale: return node->SetScale(restScale * Vec3(value, value, 1));
    case width: return node->SetSize(With(node->Size(), 0, value));
    case height: return node->SetSize(With(node->Size(), 1, value));
    case active: return node->SetActive(value != 0);
    // A curve value of 1.2 counts as 1.
    case alpha: (group ? group->alpha : drawable->color.a) = Clamp01(value); return;
    case fill: static_cast<Image&>(*drawable).fillAmount = value; return;
    case flash: drawable->material.flash = value; return;
    case shine: drawable->material.shine = value; return;
    default: return;
  }
}

// Keeps the present alpha, so that curves for `color` and `alpha` can run side by side; the alpha
// of a colour key has no effect.
void NodePoser::Channel::SetColor(Color value) const { drawable->color = value.WithAlpha(drawable->color.a); }

// Gives a pointer to the field itself, for reading and writing. It is null for other drawables,
// which `Bind` turns away, so the callers need no test.
SpritePtr* NodePoser::Channel::Picture() const {
  if (auto* image = dynamic_cast<Image*>(drawable.Get())) return &image->picture;
  auto* renderer = dynamic_cast<SpriteRenderer*>(drawable.Get());
  return renderer ? &renderer->picture : nullptr;
}
