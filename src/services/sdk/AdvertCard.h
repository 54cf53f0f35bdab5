#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

class Image;
class Text;

/// The game's own advert: a full-screen picture that takes all touches and counts down while the game stands still.
class AdvertCard : public Component {
 public:
  static void Describe(Schema<AdvertCard>& s);

  /// Puts a card over everything, whatever scene comes; null when its layout is missing.
  static AdvertCard* Show();

  void OnUpdate() override;
  void OnFocus(bool hasFocus) override { mIsInView = hasFocus; }

  /// The close button: the advert ends unwatched.
  void Close();

  /// Fires once, telling whether the advert was watched to the end.
  Event<bool> ended;

 private:
  void End(bool isWatched);

  Ref<Text> mCountdown;
  Ref<Image> mProgress;
  Ref<Node> mRays;
  Ref<Node> mSteam;
  float mWatchedSeconds = 0;
  bool mIsInView = true;
};
