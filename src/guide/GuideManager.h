#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Singleton.h"

/// What the game tells the tutorial: triggers that let a step start, and commands that finish one.
DESCRIBED_ENUM(GuideCommand, None, Drag_Joystick, COCK_FALL, StandUp, ReleaseSkill, MatingDelayTime, EnterBattle,
               StartBattle, AuctionStatue, NickName, MoveToTargetPos, SummonEnemy, KillAllEnemy, SummonEnemyToDrawLine,
               DrawLineToKillEnemy, NotifyFirstFinishFish, NotifySecondFinishFish, NotifyShowFirstFishReward,
               NotifyShowSecondFishReward, NotifyTreasureTreeDownTimeFinish, NotifyClickAutoFight, NotifyClickTreasure,
               NotifyTriggerUnlockedNewRole, NotifyTriggerMpIsNotEnough, NotifyTriggerRage, NotifyTriggerMpExplain,
               ReadyToGetExpGuide, FinishGetExpGuide, ReadyToSelectTalent, ReadyToFinishBattleGuide,
               NotifyTriggerFirstSelectTalent, NotifyTriggerGetAllTalent, NotifyTriggerExpExplain, NotifyTriggerTry,
               NotifyTriggerExit, FinishChangeRole, NotifyCancelChangeRole, NotifyTriggerGuideBattleSelectTalent2,
               NotifyTriggerGuideBattleSelectTalent3);

// PENDING: the guide engine. It becomes a component with `static inline Ref<GuideManager> Instance`.
class GuideManager {
 public:
  static inline Singleton<GuideManager> Instance;

  void TriggerCommand(GuideCommand /*com*/) {}
  void FinishedCommand(GuideCommand /*com*/) {}
  bool IsGuiding() const { return false; }
};
