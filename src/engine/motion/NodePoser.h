#pragma once

#include "engine/core/Node.h"
#include "engine/motion/Motion.h"

class Drawable;
class Group;

/// Shows the clips of a motion on a tree of nodes.
class NodePoser {
 public:
  /// Finds the targets and takes their present values as the rest pose. Throws when a target is missing.
  NodePoser(Node& root, MotionPtr motion);

  /// What the clip before animated and this one does not goes back to rest.
  void Show(const Playhead& playhead);

 private:
  /// One curve on one node.
  struct Channel {
    void Bind();
    void Show(float time) const;
    void Rest() const;
    float Number() const;
    void SetNumber(float value) const;
    void SetColor(Color value) const;
    SpritePtr* Picture() const;

    const MotionCurve* curve = nullptr;
    Ref<Node> node;
    Ref<Drawable> drawable;
    Ref<Group> group;
    float restNumber = 0;
    Vec3 restScale;
    Color restColor;
    SpritePtr restPicture;
  };

  const std::vector<Channel>& ChannelsOf(const MotionClip& clip) const;

  MotionPtr mMotion;
  /// By clip.
  std::vector<std::vector<Channel>> mChannels;
  const MotionClip* mShown = nullptr;
};
