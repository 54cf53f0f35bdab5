#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

/// The battle's tuning, set in the battle scene. Lengths are world units and times seconds.
class BattleConfigData : public Component {
 public:
  static inline Ref<BattleConfigData> Instance;

  static void Describe(Schema<BattleConfigData>& s);
  void OnCreate() override { Instance = this; }

  /// How far the hero must dash before it may strike the same enemy again.
  float mLineAttackSameEnemyNeedDis = 2.5f;
  /// The unit of whatever grows with the length of a dash.
  float mLineDisAdditionBaseDis = 5;
  int mComposeTreasureNeedNum = 3;
  int mCanDrawLineMaxDis = 30;
  /// The MP factor of the lines that auto fight draws.
  float mAutoFightAdditionalConsumeMp = 1.2f;
  /// How far from its last target an auto-fight line looks for safety, and how often it goes all the way there.
  float mAutoFightSafePosRange = 3;
  float mAutoFightSafePosProbability = 0.3f;
  /// The origin and spacing of the turret grid.
  float mTurretBasePosX = 0;
  float mTurretBasePosY = 0;
  float mTurretBaseIntervalX = 0.5f;
  float mTurretBaseIntervalY = 0.5f;
  float mLineAttackMoveSpeed = 40;
  /// The hero's hit-stop.
  float mLineAttackStaticTime = 0.2f;
  int mTalentClassNum = 4;
  int mDefaultPickUpRange = 2;
  /// What the pools hold at the start: templates with their counts, and resource paths with theirs.
  std::vector<Ref<Node>> mTemplateObjectList;
  std::vector<int> mTemplateNumList1;
  std::vector<std::string> mTemplateStringList;
  std::vector<int> mTemplateNumList2;
  /// The length of an ace's line lies strictly between these.
  float mUseAceDisMinDis = 0;
  float mUseAceDisMaxDis = 0;
  int mFreeRefreshTalentNum = 1;
};
