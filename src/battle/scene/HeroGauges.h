#pragma once

#include "engine/core/Component.h"

class BattlePlayerObjectData;
class BattleUnitObjectData;
class Image;
class Text;

/// A health bar with a lighter one that trails behind it after a hit.
class HealthBar : public Component {
 public:
  static void Describe(Schema<HealthBar>& s);

  /// Starts at the fighter's present health.
  void Reset(const BattleUnitObjectData& fighter);
  void Paint(const BattleUnitObjectData& fighter, float realSeconds);

  Ref<Image> mImageFront;

 private:
  Ref<Image> mImageTrail;
  /// The seconds in which the trail crosses the whole bar.
  float mChangeHpValueNeedTime = 1;
  float mCurPaintHpValue = 0;
};

/// The hero's part of the HUD: health, MP, the ace, the special skill and the level.
class HeroGauges : public Component {
 public:
  static void Describe(Schema<HeroGauges>& s);

  void Init(const BattlePlayerObjectData& hero);
  void UpdatePlayerData(const BattlePlayerObjectData& hero, float realSeconds);
  /// The pop of the experience icon.
  void StartGetExpAnim();

 private:
  /// Switches on and off at a steady beat.
  struct Blinker {
    bool Advance(float seconds, float period);

    float timer = 0;
    bool isOn = false;
  };

  void PaintHp(const BattlePlayerObjectData& hero, float realSeconds);
  void PaintMp(const BattlePlayerObjectData& hero, float realSeconds);
  void PaintSkills(const BattlePlayerObjectData& hero);
  void PaintLevel(const BattlePlayerObjectData& hero);

  Ref<Image> mImageHead;
  Ref<HealthBar> mHpBar;
  Ref<Text> mTextHp;
  Blinker mHpBlinker;

  /// The fill with enough MP for a line, the one without, and the flash for an empty bar.
  Ref<Image> mImageMp;
  Ref<Image> mImageMpShort;
  Ref<Image> mImageMpFlash;
  Ref<Text> mTextMp;
  Ref<Node> mInfiniteMpObject;
  float mChangeMpValueNeedTime = 0.5f;
  float mCurPaintMpValue = 0;
  Blinker mMpBlinker;

  Ref<Image> mImageAce;
  Ref<Node> mCanUseAce;
  Ref<Node> mCanUseAceTalk;
  Ref<Node> mSpecialSkillObject;
  Ref<Node> mSpecialSkillLock;
  Ref<Node> mCanUseSpecialSkill;
  Ref<Image> mImageSpecialSkill;
  Ref<Image> mImageSpecialSkillIcon;

  Ref<Text> mTextLevel;
  Ref<Text> mTextExp;
  Ref<Image> mImageExp;
  Ref<Node> mExpIcon;
};
