#pragma once

#include <deque>
#include <functional>
#include <string>

#include "engine/core/Component.h"

class Animator;
class Image;
class Text;

/// The banner for a finished quest. Lines that come while one shows, or while a change of scene covers the screen,
/// wait their turn.
class ShowFinishedEffectComponent : public Component {
 public:
  static inline Ref<ShowFinishedEffectComponent> Instance;
  static void Describe(Schema<ShowFinishedEffectComponent>& s);

  /// For a main quest, a battle task, and a task that unlocks a skill.
  void ShowEffect(const std::string& text) { Announce("完成主线：" + text); }
  void ShowEffect2(const std::string& text) { Announce("完成任务：" + text); }
  void ShowEffect3(const std::string& text) { Announce("完成任务，解锁技能：" + text); }

  void OnCreate() override;
  void OnLateUpdate() override;

  /// A relay that takes a line (answers true) makes it wait its turn there instead of showing at once; the relay then
  /// shows it with `Play`.
  void SetRelay(std::function<bool(const std::string&)> relay) { mRelay = std::move(relay); }
  /// Gives the line to the relay, or shows it after those that wait here.
  void Announce(const std::string& line);
  /// Shows the line now, for `kShowSeconds`.
  void Play(const std::string& line);
  /// Takes the banner away at once, if it is showing.
  void Hide();
  const std::deque<std::string>& Waiting() const { return mWaiting; }

  static constexpr float kShowSeconds = 2.4f;
  /// A breath between two banners.
  static constexpr float kGapSeconds = 0.2f;
  /// A banner that has stood this long has been read.
  static constexpr float kReadSeconds = 1.5f;

 private:
  /// Puts the banner back in its place, or near it where it would cover a title in view.
  void KeepOffTitles();

  Ref<Animator> mEffectAnim;
  Ref<Text> mText;
  Ref<Image> mBanner;
  Vec2 mRestingPlace;
  std::function<bool(const std::string&)> mRelay;
  std::deque<std::string> mWaiting;
  /// How much longer the banner that shows holds its place, with the breath after it.
  float mShowingLeft = 0;
  float mShownFor = 0;
};
