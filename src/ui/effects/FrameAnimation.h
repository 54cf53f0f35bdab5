#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

class Group;

/// A flip book: named lists of pictures, shown one after another. A one-shot ends on its first picture.
class FrameAnimation : public Component {
 public:
  struct AnimationInfo {
    static void Describe(Schema<AnimationInfo>& s);

    std::string name;
    std::vector<SpritePtr> sprites;
  };

  static void Describe(Schema<FrameAnimation>& s);

  const AnimationInfo* GetAnimation(std::string_view name) const;
  /// The picture changes only when the next frame time has gathered.
  void Play(const std::string& animationName, bool repeat);
  void PlayFrame(int index);
  void Stop();
  void StopAndSetFrame(int index);
  bool IsPlaying() const { return isPlaying; }

  void OnCreate() override;
  void OnUpdate() override;

  float timeSclae = 1;

 protected:
  virtual void ShowPicture(const SpritePtr& picture) = 0;
  virtual void OnPlayingChanged(bool /*playing*/) {}

 private:
  std::vector<AnimationInfo> animations;
  bool loop = true;
  bool autoDestroy = false;
  std::string defaultName;
  float intervalTime = 0.1f;

  float curTime = 0;
  bool isPlaying = false;
  int curIndex = 0;
  std::vector<SpritePtr> curSprites;
};

/// Plays in the image on its node.
class FrameAnimationComponent : public FrameAnimation {
 protected:
  void ShowPicture(const SpritePtr& picture) override;
};

/// Plays in the sprite renderer on its node, which is active only while it plays.
class SpriteFrameAnimationComponent : public FrameAnimation {
 public:
  void SetEffectScale(const Vec3& scale) { GetNode()->SetScale(scale); }

 protected:
  void ShowPicture(const SpritePtr& picture) override;
  void OnPlayingChanged(bool playing) override { SetActive(playing); }
};

/// Lights or dims a lantern when an animation's event says so.
class FrameEvent : public Component {
 public:
  static void Describe(Schema<FrameEvent>& s);

  void Function(int IsBool);

  void OnLateUpdate() override;

 private:
  Ref<Node> mLantern;
  Ref<Group> mLGroup;
  float mTargetAlpha = 0;
  bool mIsFading = false;
};
