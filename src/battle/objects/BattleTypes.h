#pragma once

// The small vocabulary of everything that stands on the battlefield.

#include <memory>

#include "data/Enums.h"
#include "engine/core/Enum.h"

enum class BattleBaseObjectType { UNIT = 1, BULLET, EFFECT, ORNAMENT };

enum class BattleObjectDirectionType { UP = 1, DOWN, LEFT, RIGHT };

/// The drawing layer.
DESCRIBED_ENUM(BattleObjectHierarchyType, DEFAULT = 1, TOP_LAYER, BOTTOM_LAYER, COMMON_UNIT);

enum class BattleUnitState { IDLE = 1, LINE_ATTACK, ONHURT, DEAD, HIT_FLY };

enum class EffectUnitType { NONE, COMMON, BOX, ITEM, TURRET, SPIRIT, MYSTICAL_TREASURE, REWARD_ITEM, EXP };

/// What starts a skill. `None`, `OnHurt` and `Dead` are never raised.
DESCRIBED_ENUM(EventTriggerBaseType, None, ActiveUseAce, LineAttackStart, LineAttackEnd, LineAttackHurt, LineAttackMove,
               OnHurt, Dead, Always, Kill, GetItem, ActiveUseSkill, Max = 10000);

class BattleBaseObjectData;
class BattleBaseObjectUnit;
class BattleBulletObjectData;
class BattleEffectObjectData;
class BattleExecution;
class BattlePlayerObjectData;
class BattleSkillData;
class BattleSkillExecution;
class BattleUnitObjectData;
struct BattleHurtData;
struct TriggerData;

// Models are shared, so that one that has left the battle stays readable for whoever still refers to it.
using BattleObjectPtr = std::shared_ptr<BattleBaseObjectData>;
using BattleUnitPtr = std::shared_ptr<BattleUnitObjectData>;
using BattleBulletPtr = std::shared_ptr<BattleBulletObjectData>;
using BattleViewPtr = std::shared_ptr<BattleBaseObjectUnit>;
using BattleExecutionPtr = std::shared_ptr<BattleExecution>;
using SkillExecutionPtr = std::shared_ptr<BattleSkillExecution>;
using BattleSkillPtr = std::shared_ptr<BattleSkillData>;
using BattleHurtPtr = std::shared_ptr<BattleHurtData>;
using TriggerDataPtr = std::shared_ptr<TriggerData>;

/// The folders of the templates of fighters and of named effects.
inline constexpr char kUnitTemplateFolder[] = "Battle/Unit/";
inline constexpr char kEffectTemplateFolder[] = "Battle/Effect/";
