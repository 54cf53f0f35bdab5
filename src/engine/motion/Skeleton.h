#pragma once

#include "engine/motion/Motion.h"
#include "engine/motion/MotionSpeed.h"
#include "engine/render/Visual.h"

/// One picture of a posed skeleton, placed in the rig's pixels.
struct PosedPicture {
  SpritePtr picture;
  Affine placement;
  Color color;
};

/// A cut-out figure (docs/motion.md), in the world or under a canvas, with its origin at the node. It plays clips on
/// tracks, or is driven by an `Animator` on its node. Time passes every frame, but a pose is worked out only to be
/// drawn.
class Skeleton : public Drawable {
 public:
  static void Describe(Schema<Skeleton>& s);
  void OnCreate() override { Initialize(); }
  void OnEnable() override { mClock.Reset(); }
  void OnAnimate() override;
  void Draw(Painter& painter) override;

  /// Builds the skeleton anew from `rig` in the skin `initialSkin` (an unknown one is logged and leaves the default
  /// skin), and starts `animation`.
  void Initialize();
  /// Makes `skin` the initial skin and builds the skeleton anew.
  void Wear(const std::string& skin);

  /// Plays a clip from its start; higher tracks override lower ones. An unknown clip is logged as an error.
  void SetAnimation(int track, std::string_view clip, bool loop);
  /// On track 0, looping if the clip says so. One that does not loop goes on to the clip named after its `then`.
  void Play(std::string_view clip);
  /// Plays what is on track 0 again from its start.
  void Restart();
  void ClearTrack(int track);
  /// Empty while the track is.
  std::string_view CurrentAnimation(int track = 0) const;
  bool HasAnimation(std::string_view clip) const { return rig && rig->FindClip(clip); }
  /// For an animator: shows this moment on track 0, and leaves the passing of time to the caller from now on.
  void Follow(const Playhead& playhead, float elapsed);

  /// Null while only the default skin shows.
  const SkinPtr& CurrentSkin() const { return mSkin; }
  void SetSkin(SkinPtr skin);
  /// Overrides what a slot shows, until `SetSlotsToSetupPose`; null empties it.
  void SetSlotPicture(std::string_view slot, SpritePtr picture);
  /// Every slot shows its own attachment in the current skin again.
  void SetSlotsToSetupPose();

  /// The pictures of this moment, from back to front; `PoseSnapshot` can go on showing them.
  std::vector<PosedPicture> Snapshot();
  /// Where the bone's pivot is now, in the rig's pixels.
  Vec2 BonePosition(std::string_view bone);

  MotionPtr rig;
  std::string initialSkin;
  /// The clip that it begins with: by default the rig's first, and nothing for "none".
  std::string animation;
  float timeScale = 1;
  /// With the clip's name, at the end of each of its runs.
  Event<std::string> completed;
  /// With the event's name, when a clip passes it.
  Event<std::string> timelineEvent;

 private:
  /// x, y, angle, sx and sy, away from rest.
  using BonePose = std::array<float, 5>;
  struct SlotPose {
    bool IsShown() const { return picture && *picture && color.a > 0; }

    const SpritePtr* picture = nullptr;
    Color color;
  };

  void Start(int track, const Playhead& playhead);
  void AdvanceTrack(int track, float elapsed);
  const SpritePtr* FindAttachment(int slot, const std::string& name) const;
  void Pose();
  void PoseBones(const Playhead& playhead, std::vector<BonePose>& poses) const;
  void PoseSlots(const Playhead& playhead);
  void BlendFadingPose();
  void PlaceBones();
  Affine SlotPlacement(size_t slot) const;

  std::vector<Playhead> mTracks;
  /// What track 0 showed last before its clip changed, and for how much longer that is blended in.
  Playhead mFading;
  float mFadeLeft = 0;
  bool mIsDriven = false;
  bool mFollowsNext = false;
  MotionClock mClock;

  SkinPtr mSkin;
  std::vector<SpritePtr> mSetupPictures;
  std::vector<BonePose> mBonePoses;
  std::vector<BonePose> mFadingPoses;
  std::vector<Affine> mBonePlacements;
  std::vector<SlotPose> mSlotPoses;
};

/// Shows a pose that a skeleton once had.
class PoseSnapshot : public Drawable {
 public:
  void Draw(Painter& painter) override;

  std::vector<PosedPicture> pose;
};
