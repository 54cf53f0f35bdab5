#pragma once

#include <deque>
#include <optional>
#include <string>

#include "engine/core/Component.h"

class Animator;
class BattleBaseObjectUnit;
class Group;
class Image;
class Skeleton;
class Text;

/// The texts and banners over the fight. They run on the engine's clock, untouched by slow motion and pauses.
///
/// The wave banner, the notice of a new talent and the banner of a finished task share one slot: one shows at a time,
/// the others wait their turn, and none shows while a dialog is open, the battle is paused, a boss comes or falls, an
/// ace's banner is up or a lesson waits for the player. A banner that such a moment cuts short before it could be read
/// shows again from its start afterwards; one that had stood long enough to be read ends there.
class BattleShowInfoManager : public Component {
 public:
  static inline Ref<BattleShowInfoManager> Instance;

  static void Describe(Schema<BattleShowInfoManager>& s);
  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;

  /// A floating number over the fighter. Does nothing outside the battle scene.
  static void ShowDamage(const BattleBaseObjectUnit& unit, int damage, bool crit);

  /// The combo counter of a dash, with its damage bonus.
  void ChangeHitPaintNum(int num);
  void DisappearHitPaintNum();
  /// The banner of the ace with that skill id.
  void AppearSkillPaintName(const std::string& name);
  /// The banner of a boss's defeat.
  void AppearKillPaintName();
  /// The banner of a wave, once for each: a second call with the same wave does nothing.
  void ShowWaveMsg(const std::string& s);
  /// The notice of a newly unlocked talent.
  void AppearUnlockSkill(const std::string& skillId);

  /// What a banner of the slot is, and the text or talent id that it shows.
  struct Banner {
    enum class Kind { Wave, Unlock, Finished } kind;
    std::string content;
    bool operator==(const Banner&) const = default;
  };
  /// The banner in the slot, if any, and those waiting, in turn.
  const std::optional<Banner>& Showing() const { return mShowing; }
  const std::deque<Banner>& Waiting() const { return mWaiting; }

 private:
  void ShowDamageAt(Vec2 position, int damage, bool crit);
  void AppearHitPaintNum();
  void DisappearSkillPaintName();
  /// Whether the slot must stay empty for now.
  bool IsBannerHeld() const;
  /// Shows the banner and says for how long it holds the slot.
  float Present(const Banner& banner);
  /// Takes the banner in the slot away and, unless it has been read already, puts it first in line again.
  void Interrupt();

  Ref<Node> mDamageTemplate;
  Ref<Node> mRootObject;
  /// Numbers fly off to the left and to the right in turn.
  bool mShowDamageRight = false;

  Ref<Node> mHitGroupObject;
  Ref<Node> mHitNumObject;
  Ref<Node> mHitNumSpecialObject;
  Ref<Text> mTextHitNum;
  Ref<Image> mImageHitString;
  Ref<Text> mTextDamageNum;
  Ref<Text> mTextDamageTitle;
  Ref<Group> mHitNumFadeGroup;

  Ref<Animator> mSkillGroupObject;
  Ref<Image> mSkillName;
  Ref<Image> mSkillHead;
  Ref<Skeleton> mKillGroupObject;
  Ref<Node> mWaveGroupObject;
  Ref<Text> mTextWave;
  Ref<Node> mUnlockSkillGroupObject;
  Ref<Image> mUnlockSkillBack;
  Ref<Image> mUnlockSkillIcon;

  std::deque<Banner> mWaiting;
  std::optional<Banner> mShowing;
  float mShowingLeft = 0;
  /// How long the banner in the slot has been up.
  float mShownFor = 0;
  std::string mAnnouncedWave;
};
