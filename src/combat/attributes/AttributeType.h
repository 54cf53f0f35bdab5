#pragma once

#include "engine/core/Enum.h"

namespace Vy::Combat {

/// The framework's own attribute codes, not the battle's. Each kind but `Hp` is composed of five parts, whose codes are
/// ten times its own plus 1 to 5. The `Pct` parts are whole percentages added to 100.
DESCRIBED_ENUM(AttributeType,
    Hp = 1000,
    MaxHP = 1001, MaxHPBase = 10011, MaxHPAdd, MaxHPPct, MaxHPFinalAdd, MaxHPFinalPct,
    AttackPower = 1002, AttackPowerBase = 10021, AttackPowerAdd, AttackPowerPct,
        AttackPowerFinalAdd, AttackPowerFinalPct,
    CritProbability = 1003, CritProbabilityBase = 10031, CritProbabilityAdd, CritProbabilityPct,
        CritProbabilityFinalAdd, CritProbabilityFinalPct,
    MoveSpeed = 1004, MoveSpeedBase = 10041, MoveSpeedAdd, MoveSpeedPct, MoveSpeedFinalAdd, MoveSpeedFinalPct,
    AttackSpeed = 1005, AttackSpeedBase = 10051, AttackSpeedAdd, AttackSpeedPct,
        AttackSpeedFinalAdd, AttackSpeedFinalPct,
    CritMultiplier = 1006, CritMultiplierBase = 10061, CritMultiplierAdd, CritMultiplierPct,
        CritMultiplierFinalAdd, CritMultiplierFinalPct,
    Momentum = 1007, MomentumBase = 10071, MomentumAdd, MomentumPct, MomentumFinalAdd, MomentumFinalPct,
    MissPR = 1008, MissPRBase = 10081, MissPRAdd, MissPRPct, MissPRFinalAdd, MissPRFinalPct,
    FallPR = 1009, FallPRBase = 10091, FallPRAdd, FallPRPct, FallPRFinalAdd, FallPRFinalPct,
    StandUpPR = 1010, StandUpPRBase = 10101, StandUpPRAdd, StandUpPRPct, StandUpPRFinalAdd, StandUpPRFinalPct,
    NormalAttackDamage = 1011, NormalAttackBase = 10111, NormalAttackAdd, NormalAttackPct,
        NormalAttackFinalAdd, NormalAttackFinalPct,
    HeavyAttackDamage = 1012, HeavyAttackDamageBase = 10121, HeavyAttackDamageAdd, HeavyAttackDamagePct,
        HeavyAttackDamageFinalAdd, HeavyAttackDamageFinalPct,
    Defense = 1013, DefenseBase = 10131, DefenseAdd, DefensePct, DefenseFinalAdd, DefenseFinalPct,
    JumpAttackDamage = 1014, JumpAttackDamageBase = 10141, JumpAttackDamageAdd, JumpAttackDamagePct,
        JumpAttackDamageFinalAdd, JumpAttackDamageFinalPct,
    SkillDamage = 1015, SkillDamageBase = 10151, SkillDamageAdd, SkillDamagePct,
        SkillDamageFinalAdd, SkillDamageFinalPct,
    SkillResist = 1016, SkillResistBase = 10161, SkillResistAdd, SkillResistPct,
        SkillResistFinalAdd, SkillResistFinalPct,
    ImmuneFillNum = 1017, ImmuneFillNumBase = 10171, ImmuneFillNumAdd, ImmuneFillNumPct,
        ImmuneFillNumFinalAdd, ImmuneFillNumFinalPct,
    RepelLen = 1018, RepelLenBase = 10181, RepelLenAdd, RepelLenPct, RepelLenFinalAdd, RepelLenFinalPct,
    Max = 10000);

}  // namespace Vy::Combat
