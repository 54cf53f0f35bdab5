#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "model/state/BattleData.h"

class Image;
class LevelPips;
class Text;

/// What every view of a treasure shows: its icon in its frame, its level, its name and its type.
class TreasureFace : public Component {
 public:
  static void Describe(Schema<TreasureFace>& s);

  void Show(const BattleTreasureData& treasure);
  /// Leaves only a plain frame.
  void ShowNothing();

 private:
  Ref<Image> mImageIconBack;
  Ref<Image> mImageIcon;
  Ref<LevelPips> mLevelPips;
  Ref<Image> mImageType;
  // Slots have neither.
  Ref<Text> mTextName;
  Ref<Image> mImageNameBack;
};

/// A treasure slot: filled, empty or locked. A tap on a treasure shows its details.
class TreasureItem : public TreasureFace {
 public:
  static void Describe(Schema<TreasureItem>& s);

  /// Shows the hero's treasures in a row of slots, then its free and its locked ones.
  static void ShowOwnedTreasures(const std::vector<Ref<TreasureItem>>& slots);

  /// `treasure` may be null. `pos` counts slots from 0.
  void Init(BattleTreasurePtr treasure, bool isLock = false, int pos = 1);
  void OnClick(const std::string& name);

 private:
  BattleTreasurePtr mBattleTreasureData;
  bool mCanSell = true;
  Ref<Node> mLockObject;
  Ref<Text> mTextLock;
  Ref<Node> mAddObject;
};
