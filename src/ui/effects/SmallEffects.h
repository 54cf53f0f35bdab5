#pragma once

#include "engine/core/Component.h"
#include "ui/MessageManager.h"

class Image;

/// Shakes its node when the bus says MSG_SHAKE_SCREEN.
class ShakeComponent : public Component, public IMessageHandler {
 public:
  static void Describe(Schema<ShakeComponent>& s);

  void RunShake() { mIsRun = true; }
  /// Ends the shake and puts the node back.
  void InitFunc();

  void OnStart() override;
  void OnUpdate() override;
  void MessageCallbackHandler(const std::string&, const std::any&) override { RunShake(); }

 private:
  float shakeTime = 0.3f;
  bool isHorizontal = true;
  bool isVertical = true;
  float shakeAmount = 0.7f;
  /// The amplitude shrinks during the shake.
  bool isAmountLess = false;

  bool mIsRun = false;
  float mRunTime = 0;
  float mShakeAmount = 0;
  Vec3 mInitPos;
};

/// Pulses an image between clear and opaque.
class Blink : public Component {
 public:
  static void Describe(Schema<Blink>& s);
  void OnStart() override;

 private:
  Ref<Image> mLight;
};

/// Spins its node about the vertical axis.
class Rotate : public Component {
 public:
  void OnUpdate() override;
};

/// Sweeps a shine across the image on its node, again and again.
class WaveLightCtrl : public Component {
 public:
  static void Describe(Schema<WaveLightCtrl>& s);
  void OnStart() override;
  void OnUpdate() override;

 private:
  /// The pause between two sweeps.
  float mIntervalTime = 1;
  /// Waits a random part of `mDelayTime` instead of all of it, so that several shines are out of step.
  bool mIsDelay = false;
  float mDelayTime = 2;

  Ref<Image> mImage;
  float mValue = 0;
  float mCurIntervalTime = 0;
};

/// Turns a wind source a new way every few seconds.
class WindZoneCtrl : public Component {
 public:
  void OnUpdate() override;

 private:
  float timer = 0;
  float randomTime = 5;
};

/// Receives the events of a light or splash animation.
class OpenEggWidget : public Component {
 public:
  static void Describe(Schema<OpenEggWidget>& s);

  void Init(Action showAct) { mShowAction = std::move(showAct); }
  void ShowAction();
  void HideObj() { SetActive(false); }

 private:
  Action mShowAction;
};
