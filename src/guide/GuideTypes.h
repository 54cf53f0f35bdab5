#pragma once

#include "engine/core/Enum.h"

/// `Custom` shows only the tip and ends by a command.
DESCRIBED_ENUM(GuideType, Click, Draw, Dialogue, Custom);
DESCRIBED_ENUM(GuideShape, Circle, Rect);
/// Whether a click step wants a tap on its target or anywhere.
DESCRIBED_ENUM(GuideContinueType, ClickMask, ClickAll);
DESCRIBED_ENUM(GuidePosition, Top, Center, Bottom);

/// What the game tells the tutorial: a trigger lets a step begin, a finish command ends one.
DESCRIBED_ENUM(GuideCommand, None, Drag_Joystick, COCK_FALL, StandUp, ReleaseSkill, MatingDelayTime, EnterBattle,
               StartBattle, AuctionStatue, NickName, MoveToTargetPos, SummonEnemy, KillAllEnemy, SummonEnemyToDrawLine,
               DrawLineToKillEnemy, NotifyFirstFinishFish, NotifySecondFinishFish, NotifyShowFirstFishReward,
               NotifyShowSecondFishReward, NotifyTreasureTreeDownTimeFinish, NotifyClickAutoFight, NotifyClickTreasure,
               NotifyTriggerUnlockedNewRole, NotifyTriggerMpIsNotEnough, NotifyTriggerRage, NotifyTriggerMpExplain,
               ReadyToGetExpGuide, FinishGetExpGuide, ReadyToSelectTalent, ReadyToFinishBattleGuide,
               NotifyTriggerFirstSelectTalent, NotifyTriggerGetAllTalent, NotifyTriggerExpExplain, NotifyTriggerTry,
               NotifyTriggerExit, FinishChangeRole, NotifyCancelChangeRole, NotifyTriggerGuideBattleSelectTalent2,
               NotifyTriggerGuideBattleSelectTalent3);
