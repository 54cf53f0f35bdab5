#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/motion/Ease.h"
#include "engine/render/Sprite.h"

/// What a curve changes. A bone has those up to `scale`; a slot has `alpha` to `active`; a node has all.
DESCRIBED_ENUM(MotionProperty, x, y, angle, sx, sy, scale, alpha, color, picture, active, turn, width, height, fill,
               flash, shine);

/// One property of one node, bone or slot over the time of a clip.
struct MotionCurve {
  struct Key {
    float time = 0;
    /// How the value gets here from the key before.
    Ease ease = Ease::Linear;
    float number = 0;
    Color color;
    /// As it was written, which is also its name as an attachment.
    std::string pictureName;
    SpritePtr picture;
  };

  float NumberAt(float time) const;
  Color ColorAt(float time) const;
  /// The last key that has been reached, or else the first.
  const Key& KeyAt(float time) const;
  bool MovesBone() const { return property <= MotionProperty::scale; }

  std::string target;
  /// The bone or slot, when the motion is a rig.
  int index = -1;
  MotionProperty property = MotionProperty::x;
  std::vector<Key> keys;
};

struct MotionEvent {
  float time = 0;
  std::string name;
  std::string argument;
};

/// A named animation, which is also a state of an animator.
struct MotionClip {
  std::string name;
  float duration = 1;
  bool loop = false;
  /// The state that an animator goes on to at the end.
  std::string next;
  std::vector<MotionCurve> curves;
  /// In the order of their times.
  std::vector<MotionEvent> events;
};

/// When an animator changes its state.
struct MotionRule {
  enum class Kind { Trigger, FlagOn, FlagOff };

  Kind kind = Kind::Trigger;
  std::string parameter;
  std::string to;
  /// Empty for any state.
  std::vector<std::string> from;
};

/// A joint of a rig, which turns and scales about `pivot` (in the rig's coordinates, at rest).
struct Bone {
  std::string name;
  int parent = -1;
  Vec2 pivot;
};

/// A place on a bone that shows one attachment at a time.
struct Slot {
  std::string name;
  int bone = 0;
  /// The attachment of the setup pose.
  std::string attachment;
  /// Of the picture's pivot, in the rig's coordinates, at rest.
  Affine placement;
};

/// Pictures by slot index and attachment name. What a skin lacks comes from its rig's default skin.
struct Skin {
  /// Null when the skin has none.
  SpritePtr GetAttachment(int slot, const std::string& attachment) const;
  void SetAttachment(int slot, const std::string& attachment, SpritePtr picture);
  /// Takes over all attachments of `other`.
  void AddSkin(const Skin& other);

  std::string name;
  std::map<std::pair<int, std::string>, SpritePtr> attachments;
};
using SkinPtr = std::shared_ptr<const Skin>;

struct Motion;
using MotionPtr = std::shared_ptr<const Motion>;

/// What a motion text describes (docs/motion.md): clips, the rules between them and, for a skeleton, the rig.
struct Motion {
  /// The file `path` + ".motion", kept for the run. Throws when it is missing or faulty.
  static MotionPtr Load(const std::string& path);
  /// Throws on a fault, naming `source` and the line.
  static MotionPtr FromText(std::string_view text, const std::string& source = "motion");

  /// Null, or -1, when there is none of that name.
  const MotionClip* FindClip(std::string_view name) const;
  SkinPtr FindSkin(std::string_view name) const;
  int FindBone(std::string_view name) const;
  int FindSlot(std::string_view name) const;

  std::vector<MotionClip> clips;
  std::vector<MotionRule> rules;
  /// The state that an animator begins in; empty for none.
  std::string start;

  /// Parents come before their children.
  std::vector<Bone> bones;
  /// From back to front.
  std::vector<Slot> slots;
  /// In a rig the first is the default skin.
  std::vector<SkinPtr> skins;
  /// Scales the whole rig.
  float size = 1;
};

/// The path of a motion file, or the text itself.
template <>
struct ValueTraits<MotionPtr> {
  static MotionPtr Parse(std::string_view text);
};

/// How far a clip has been played.
struct Playhead {
  /// The time within the clip.
  float ClipTime() const;
  /// 1 at the end of the first run; it keeps growing after that.
  float NormalizedTime() const { return clip ? time / clip->duration : 0; }
  bool IsOver() const { return clip && !loop && time >= clip->duration; }
  /// Moves on and adds the events on the way to `passed`. Tells whether a run has ended.
  bool Advance(float seconds, std::vector<const MotionEvent*>& passed);

  const MotionClip* clip = nullptr;
  bool loop = false;
  float time = 0;
};
