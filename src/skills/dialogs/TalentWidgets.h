#pragma once

#include <string>
#include <vector>

#include "data/AttributeType.h"
#include "engine/core/Component.h"
#include "model/state/BattleData.h"

class Image;
class Text;

/// A talent slot: filled, empty or locked. A tap shows the talent's details, or how the slot opens.
class CommonTalentItem : public Component {
 public:
  static void Describe(Schema<CommonTalentItem>& s);

  /// Shows the hero's active talents in a row of slots, then its free and its locked ones.
  static void ShowActiveTalents(const std::vector<Ref<CommonTalentItem>>& slots);

  /// `talent` may be null. `pos` counts slots from 0; `isEvolution` shows the talent named and evolved.
  void Init(BattleTalentPtr talent, bool isLock = false, int pos = 1, bool isEvolution = false);
  void OnClick(const std::string& name);

 private:
  void ShowTalent(const BattleTalentData& talent, bool isEvolution);

  BattleTalentPtr mBattleTalentData;
  bool mIsLock = false;
  int mPos = 1;

  Ref<Image> mImageIcon;
  Ref<Image> mImageIconBack;
  Ref<Text> mTextLevel;
  Ref<Node> mLevelObject;
  Ref<Text> mTextName;
  Ref<Image> mImageNameBack;
  Ref<Node> mLockObject;
  Ref<Node> mAddObject;
  Ref<Node> mEvolutionObject;
};

/// A talent's card without level pips, as on the result screen. The offer cards and the detail view build on it.
class NoLevelTalentItem : public Component {
 public:
  static void Describe(Schema<NoLevelTalentItem>& s);

  void Init(BattleTalentPtr talent);

 protected:
  BattleTalentPtr mBattleTalentData;
  Ref<Image> mImageNameBack;
  Ref<Image> mImageIconBack;

 private:
  Ref<Text> mTextName;
  Ref<Text> mTextDescribe;
  Ref<Text> mTextLevel;
  Ref<Image> mImageIcon;
  Ref<Image> mImageType;
  Ref<Image> mImageWeapon;
  Ref<Image> mImageQualityBack;
  Ref<Node> mCatObject;
};

/// One line of the summary of passive gains.
class HertAttributeUI : public Component {
 public:
  static void Describe(Schema<HertAttributeUI>& s);

  void Init(AttributeType code, float total);

 private:
  Ref<Text> mTextContent;
};
