/*
 * Registers the framework's concrete types by constructing two file-local constants, one for
 * components and one for the records that assets hold.
 */
#include "combat/ai/AIRecords.h"
#include "combat/bullets/Bullets.h"
#include "combat/context/BattleContext.h"
#include "combat/context/ShowBattleInfo.h"
#include "combat/effects/ColliderBase.h"
#include "combat/effects/CollisionListener.h"
#include "combat/executions/Actions.h"
#include "combat/executions/Behaviors.h"
#include "combat/views/AnimationConfig.h"
#include "combat/views/GameUnitView.h"
#include "combat/views/YawFlip.h"

namespace Vy::Combat {

namespace {

const RegisterTypes<BattleContext, ShowBattleInfo, UnitViewBase, GameUnitView, AnimationConfig, YawFlip, BulletNormal,
                    BulletCollider, BulletInertialTracking, EffectNormal, ColliderNormal, CollisionListener3D,
                    CollisionListener2D>
    kComponents;

// AIConditionBase and AIDistanceCondition are left out because they are abstract: neither
// implements Attribute(). A new concrete condition or action belongs in this list.
const RegisterTypes<ActionTag, ActionGotoTag, ActionDelayTime, Action_WaitTime, BehaviorNormal, AICondition_TargetNull,
                    AICondition_TargetDist, AICondition_EnnemyDist>
    kRecords;

}  // namespace

}  // namespace Vy::Combat
