#pragma once

#include "engine/core/Component.h"
#include "engine/motion/Tween.h"

class BattleUnitObjectData;
class Group;
class Text;

/// Directs a boss's entrance and its death, between two black bars and on battle time.
class BossStage : public Component {
 public:
  static void Describe(Schema<BossStage>& s);

  void StartBossAppear();
  void StartBossDead();
  /// Advances the sequence that the battle's state calls for, if any.
  void BattleUpdate(float step);

 private:
  enum class Entrance { Wait, CameraMove, Summon, BarsClose, Coming, BarsOpen, Fight };
  enum class Death { Wait, CameraMove, BarsClose, Frozen, Banner, Fading, Restore, BarsOpen, Collect };

  void UpdateEntrance();
  void Enter(Entrance phase);
  void SummonBoss();
  void UpdateDeath();
  void Enter(Death phase);
  void CloseBars();
  void OpenBars();
  void ResumeFight();

  Ref<Node> mBossShowDownObject;
  Ref<Node> mBossShowUpObject;
  /// Fades away while the bars are closed.
  Ref<Group> mHudGroup;
  Ref<Group> mBossNameGroup;
  Ref<Text> mTextBossTitle;
  Ref<Text> mTextBossName;

  Entrance mBossAppearState = Entrance::Wait;
  Death mBossDeadState = Death::Wait;
  /// The battle time spent in the current phase.
  float mTimer = 0;
  Tween mBarsMove;
};
