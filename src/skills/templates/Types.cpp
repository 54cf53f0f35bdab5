/*
 * Lists the skill data objects and skill templates as type arguments of two `RegisterTypes`
 * constants. Nothing reads the constants, so constructing them is their whole effect, and it takes
 * place during static initialization. The order of that against statics in other source files is
 * not fixed, so another static's constructor must not count on these types being registered.
 */
#include "skills/templates/BulletSkillTemplates.h"
#include "skills/templates/CombatAssets.h"
#include "skills/templates/SkillDataObject.h"

namespace {

using namespace Vy::Combat;

// `SkillConfig_ActionList` stands with the data objects here, in spite of its prefix, and is not
// repeated in `kTemplates`.
const RegisterTypes<SkillDataObject, BuffDataObject, UnitDataObject, PropDataObject, SkillConfig_ActionList> kAssets;

const RegisterTypes<SkillConfig_Common, SkillConfig_NormalAttack, SkillConfig_CommonSummon, SkillConfig_ElementMastery,
                    SkillConfig_Spirit, SkillConfig_SpiritSystem, SkillConfig_Turretn, SkillConfig_TurretSystem,
                    SkillConfig_ShanowMagic, SkillConfig_ContagionSystem, SkillConfig_SurroundSystem,
                    SkillConfig_BianPao, SkillConfig_Dihuo, SkillConfig_FeiShi, SkillConfig_JianQi, SkillConfig_LeiQiu,
                    SkillConfig_LeiTingWanJun, SkillConfig_LeiZhan, SkillConfig_MiJianJueYing,
                    SkillConfig_MiaoMiaoBaoDan, SkillConfig_SanHun, SkillConfig_XuanFeng, SkillConfig_XuanFengLuanWu,
                    SkillConfig_YouTong, SkillConfig_ZaDi, SkillConfig_WindSystemBlade, SkillConfig_WindSystemConfusion,
                    SkillConfig_WindSystemCyclone, SkillConfig_ThunderSystemBenLeiZhan,
                    SkillConfig_ThunderSystemJingHun, SkillConfig_ThunderSystemLeiTing, SkillConfig_BladeSystemBurst,
                    SkillConfig_BladeSystemScatter, SkillConfig_BladeSystemSuRenZhan, SkillConfig_FireSystemBianPao,
                    SkillConfig_FireSystemDragon, SkillConfig_FireSystemYouTong>
    kTemplates;

}  // namespace
