/*
 * Plays clips on a cut-out figure's tracks and turns them into placed pictures. OnAnimate moves
 * the playheads on by itself, or a caller hands one in through Follow. Draw, Snapshot and
 * BonePosition each call Pose, which builds the figure from rest, lets the tracks overwrite it in
 * order, blends in the fading clip and places the bones. The slot poses hold bare pointers into
 * mSetupPictures and the skins, so they have to be rebuilt after either changes.
 */
#include "engine/motion/Skeleton.h"

#include "engine/render/Painter.h"

namespace {

constexpr float kCrossFade = 0.08f;
// In the order x, y, angle, sx, sy. ValueOf indexes by the enum's number, so MotionProperty has to
// count these five from 0 in the same order.
constexpr std::array<float, 5> kRestPose{0, 0, 0, 1, 1};

float& ValueOf(std::array<float, 5>& pose, MotionProperty property) { return pose[static_cast<int>(property)]; }

/// Scales and turns about `pivot`, then moves.
Affine PlacementOf(const std::array<float, 5>& pose, Vec2 pivot) {
  const auto [x, y, angle, sx, sy] = pose;
  const Vec2 turn = angle == 0 ? Vec2(1, 0) : UnitVector(angle);
  Affine placement;
  placement.x = Vec3(turn * sx, 0);
  placement.y = Vec3(Vec2(-turn.y, turn.x) * sy, 0);
  // Point(pivot) is taken before the origin is set, so the subtraction keeps the pivot in place:
  // with pivot (10, 0), scale 2 and no move it gives 20, the origin becomes -10 and the pivot
  // lands on 10 again.
  placement.origin = Vec3(pivot + Vec2(x, y) - placement.Point(pivot), 0);
  return placement;
}

Affine Scaled(const Affine& placement, float factor) {
  return {placement.x * factor, placement.y * factor, placement.z, placement.origin * factor};
}

}  // namespace

void Skeleton::Describe(Schema<Skeleton>& s) {
  s.Base<Drawable>();
  s.Field("rig", &Skeleton::rig);
  s.Field("initialSkin", &Skeleton::initialSkin);
  s.Field("animation", &Skeleton::animation);
  s.Field("timeScale", &Skeleton::timeScale);
  s.Field("completed", &Skeleton::completed);
  s.Field("timelineEvent", &Skeleton::timelineEvent);
  s.Action("PlayAnimation", &Skeleton::Play);
  s.Action("Wear", &Skeleton::Wear);
}

void Skeleton::Initialize() {
  if (!rig) return;
  if (rig->bones.empty()) {
    rig = nullptr;
    return Log::Error("the rig of {} has no bones", GetNode()->Path());
  }
  mSkin = rig->FindSkin(initialSkin);
  if (!mSkin && !initialSkin.empty()) Log::Warning("{} has no skin {}", GetNode()->Path(), initialSkin);
  SetSlotsToSetupPose();
  if (mIsDriven) return;

  mTracks.clear();
  mFadeLeft = 0;
  const std::string& first = animation.empty() ? rig->start : animation;
  if (!first.empty() && first != "none") Play(first);
}

void Skeleton::Wear(const std::string& skin) {
  initialSkin = skin;
  Initialize();
}

void Skeleton::OnAnimate() {
  if (mIsDriven) return;
  const float elapsed = mClock.DeltaTime(*this) * timeScale;
  mFadeLeft -= elapsed;
  // Goes by index and counts the tracks anew at each step, because an event handler may start a
  // clip and make mTracks grow.
  for (int track = 0; track < Count(mTracks); ++track) AdvanceTrack(track, elapsed);
}

void Skeleton::AdvanceTrack(int track, float elapsed) {
  const MotionClip* clip = mTracks[track].clip;
  std::vector<const MotionEvent*> passed;
  const bool hasEnded = mTracks[track].Advance(elapsed, passed);
  // The next clip starts before the events go out, so a handler that picks another clip has the
  // last word. That is also why `clip` was copied out first: the track may hold another by the
  // time `completed` names it.
  if (hasEnded && track == 0 && mFollowsNext && !clip->next.empty()) Play(clip->next);
  for (const MotionEvent* event : passed) timelineEvent.Invoke(event->name);
  if (hasEnded) completed.Invoke(clip->name);
}

void Skeleton::SetAnimation(int track, std::string_view clip, bool loop) {
  if (!HasAnimation(clip)) return Log::Error("{} has no animation {}", GetNode()->Path(), clip);
  if (track == 0) mFollowsNext = false;
  Start(track, {rig->FindClip(clip), loop, 0});
}

void Skeleton::Play(std::string_view clip) {
  SetAnimation(0, clip, HasAnimation(clip) && rig->FindClip(clip)->loop);
  // Comes after SetAnimation, which clears the flag for track 0.
  mFollowsNext = true;
}

void Skeleton::Restart() {
  mFadeLeft = 0;
  if (!mTracks.empty()) mTracks.front().time = 0;
}

void Skeleton::ClearTrack(int track) { Start(track, {}); }

std::string_view Skeleton::CurrentAnimation(int track) const {
  const bool isPlaying = track >= 0 && track < Count(mTracks) && mTracks[track].clip;
  return isPlaying ? mTracks[track].clip->name : std::string_view();
}

void Skeleton::Follow(const Playhead& playhead, float elapsed) {
  mIsDriven = true;
  // Counted down before Start, so that a fade which begins now keeps its full length.
  mFadeLeft -= elapsed;
  Start(0, playhead);
}

void Skeleton::Start(int track, const Playhead& playhead) {
  if (track >= Count(mTracks)) mTracks.resize(track + 1);
  const Playhead before = std::exchange(mTracks.at(track), playhead);
  // A fade needs a changed clip that had already moved on from 0, so handing in the same clip
  // every frame does not renew it. The copy in mFading stands still while it is blended out.
  if (track == 0 && before.clip != playhead.clip && before.time > 0) {
    mFading = before;
    mFadeLeft = kCrossFade;
  }
}

void Skeleton::SetSkin(SkinPtr skin) {
  mSkin = std::move(skin);
  SetSlotsToSetupPose();
}

void Skeleton::SetSlotPicture(std::string_view slot, SpritePtr picture) {
  const int index = rig ? rig->FindSlot(slot) : -1;
  if (index < 0) return Log::Error("{} has no slot {}", GetNode()->Path(), slot);
  mSetupPictures.at(index) = std::move(picture);
}

void Skeleton::SetSlotsToSetupPose() {
  mSetupPictures.clear();
  for (int slot = 0; rig && slot < Count(rig->slots); ++slot) {
    const SpritePtr* picture = FindAttachment(slot, rig->slots[slot].attachment);
    mSetupPictures.push_back(picture ? *picture : nullptr);
  }
}

const SpritePtr* Skeleton::FindAttachment(int slot, const std::string& name) const {
  // The worn skin comes first and the rig's first skin fills its gaps. The result points into the
  // skin's own map.
  for (const Skin* skin : {mSkin.get(), rig->skins.front().get()}) {
    if (!skin) continue;
    const auto found = skin->attachments.find({slot, name});
    if (found != skin->attachments.end()) return &found->second;
  }
  return nullptr;
}

void Skeleton::Pose() {
  if (!rig) return;
  mBonePoses.assign(rig->bones.size(), kRestPose);
  mSlotPoses.clear();
  for (const SpritePtr& picture : mSetupPictures) mSlotPoses.push_back({&picture, {}});
  // A higher track overwrites just the values that its clip has curves for; the rest show through
  // from below.
  for (const Playhead& playhead : mTracks) {
    if (!playhead.clip) continue;
    PoseBones(playhead, mBonePoses);
    PoseSlots(playhead);
  }
  if (mFadeLeft > 0) BlendFadingPose();
  PlaceBones();
}

void Skeleton::PoseBones(const Playhead& playhead, std::vector<BonePose>& poses) const {
  const float time = playhead.ClipTime();
  for (const MotionCurve& curve : playhead.clip->curves) {
    if (!curve.MovesBone()) continue;
    BonePose& pose = poses[curve.index];
    const float value = curve.NumberAt(time);
    if (curve.property == MotionProperty::scale) {
      ValueOf(pose, MotionProperty::sx) = value;
      ValueOf(pose, MotionProperty::sy) = value;
    } else {
      ValueOf(pose, curve.property) = value;
    }
  }
}

void Skeleton::PoseSlots(const Playhead& playhead) {
  const float time = playhead.ClipTime();
  for (const MotionCurve& curve : playhead.clip->curves) {
    if (curve.MovesBone()) continue;
    SlotPose& slot = mSlotPoses[curve.index];
    switch (curve.property) {
      case MotionProperty::alpha: slot.color.a = Clamp01(curve.NumberAt(time)); break;
      // Keeps the alpha, so alpha and color curves give the same result in either order.
      case MotionProperty::color: slot.color = curve.ColorAt(time).WithAlpha(slot.color.a); break;
      case MotionProperty::picture: slot.picture = FindAttachment(curve.index, curve.KeyAt(time).pictureName); break;
      default:
        if (curve.KeyAt(time).number == 0) slot.picture = nullptr;
    }
  }
}

void Skeleton::BlendFadingPose() {
  mFadingPoses.assign(rig->bones.size(), kRestPose);
  PoseBones(mFading, mFadingPoses);
  for (size_t bone = 0; bone < mBonePoses.size(); ++bone) {
    // The short way round, so that a finished somersault does not unwind.
    const float angle = ValueOf(mBonePoses[bone], MotionProperty::angle);
    float& fadingAngle = ValueOf(mFadingPoses[bone], MotionProperty::angle);
    // With a new angle of 10 and an old one of 350 the remainder is -20, so the blend starts from
    // -10 instead of 350.
    fadingAngle = angle + std::remainder(fadingAngle - angle, 360.f);
    for (size_t i = 0; i < kRestPose.size(); ++i) {
      // The old pose weighs 1 at first and fades toward 0; with 0.02 of the 0.08 seconds left it
      // still counts for a quarter.
      mBonePoses[bone][i] = Lerp(mBonePoses[bone][i], mFadingPoses[bone][i], mFadeLeft / kCrossFade);
    }
  }
}

void Skeleton::PlaceBones() {
  mBonePlacements.resize(rig->bones.size());
  for (size_t i = 0; i < mBonePlacements.size(); ++i) {
    const Bone& bone = rig->bones[i];
    const Affine own = PlacementOf(mBonePoses[i], bone.pivot);
    // Reads the parent's placement from this same pass, so a parent has to stand before its
    // children in the rig. The size enters at the roots alone and reaches the other bones through
    // the product.
    mBonePlacements[i] = bone.parent < 0 ? Scaled(own, rig->size) : mBonePlacements[bone.parent] * own;
  }
}

Affine Skeleton::SlotPlacement(size_t slot) const {
  return mBonePlacements[rig->slots[slot].bone] * rig->slots[slot].placement;
}

void Skeleton::Draw(Painter& painter) {
  Pose();
  for (size_t i = 0; i < mSlotPoses.size(); ++i) {
    const SlotPose& slot = mSlotPoses[i];
    if (!slot.IsShown()) continue;
    painter.DrawSprite(**slot.picture, Scaled(SlotPlacement(i), painter.UnitsPerPixel()), slot.color);
  }
}

std::vector<PosedPicture> Skeleton::Snapshot() {
  Pose();
  std::vector<PosedPicture> pictures;
  for (size_t i = 0; i < mSlotPoses.size(); ++i) {
    const SlotPose& slot = mSlotPoses[i];
    // Copies the picture pointer and leaves out the unit scale, which PoseSnapshot applies when it
    // draws.
    if (slot.IsShown()) pictures.push_back({*slot.picture, SlotPlacement(i), slot.color});
  }
  return pictures;
}

Vec2 Skeleton::BonePosition(std::string_view bone) {
  const int index = rig ? rig->FindBone(bone) : -1;
  if (index < 0) return {};
  Pose();
  return mBonePlacements[index].Point(rig->bones[index].pivot);
}

void PoseSnapshot::Draw(Painter& painter) {
  for (const PosedPicture& part : pose) {
    painter.DrawSprite(*part.picture, Scaled(part.placement, painter.UnitsPerPixel()), part.color);
  }
}
