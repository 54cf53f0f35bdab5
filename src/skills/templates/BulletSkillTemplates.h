/*
 * Defines the config types by which named skills are told apart when executions are registered.
 * Two bases carry the rules: a burst fires its first recipe alone, and a compound burst also needs
 * that recipe to have a follow-up. A type picks its base by what its execution asks for, and
 * overrides NamesCreator if its bullets may depend on the caster. FindFault is virtual and calls
 * upwards, so a type answers for the checks of its bases too.
 */
#pragma once

// The templates of the named bullet skills. Nearly all differ from the generic one only by the execution they pick.

#include "skills/templates/SkillTemplates.h"

/// A skill whose bullets are all copies of its first recipe.
struct BurstSkillConfig : SkillConfig_Common {
  using SkillConfig_Common::SkillConfig_Common;
  // Asks NamesCreator, so a derived type changes the result by overriding that and need not repeat
  // the check.
  std::string FindFault() const override;
  /// The others only add to the count.
  std::span<const CommonBulletConfig> FiredRecipes() const override {
    // With five recipes this gives a span of one, and with none an empty span, so no element is
    // touched. The span looks into mBullets and is valid just as long as that list is unchanged.
    return {mBullets.data(), mBullets.empty() ? 0u : 1u};
  }
  /// Whether its bullets know their caster, and so can orbit it or end with it.
  virtual bool NamesCreator() const { return false; }
};

/// A burst whose bullets each carry a copy of the first recipe's first follow-up.
struct CompoundSkillConfig : BurstSkillConfig {
  using BurstSkillConfig::BurstSkillConfig;
  // Adds the follow-up test ahead of the burst checks, so executions that call FollowUp have
  // something to copy.
  std::string FindFault() const override;
};

/// An afterimage of the caster fires the bullets.
struct SkillConfig_ShanowMagic : SkillConfig_Common {
  static void Describe(Schema<SkillConfig_ShanowMagic>& s);
  // Built on the common config and not on the burst one, so neither the first-recipe rule nor the
  // burst checks apply to it.
  SkillConfig_ShanowMagic() : SkillConfig_Common("残影施法技能") {}

  // Optional in Describe, so it may still be unset after loading.
  Ref<Node> mShadowMagicRes;
  std::string mMagicActionName;
  float mMagicActionTime = 0;
  float mMagicNeedTime = 0;
  float mMagicKeyTime = 0;
};

struct SkillConfig_ContagionSystem : BurstSkillConfig {
  static void Describe(Schema<SkillConfig_ContagionSystem>& s);
  SkillConfig_ContagionSystem() : BurstSkillConfig("传染体系技能配置") {}
  // Lets a first recipe that orbits its creator or ends with it pass FindFault.
  bool NamesCreator() const override { return true; }

  // Step and formula by which the execution raises the recipe's mCanContagionMinNum with the
  // skill's level. Both belong to the skill, while the starting value stays in the recipe.
  int mCanContagionMinNumByLevel = 0;
  FormulaType mCanContagionMinNumFormulaType = FormulaType::None;
};

struct SkillConfig_SurroundSystem : BurstSkillConfig {
  SkillConfig_SurroundSystem() : BurstSkillConfig("环绕系统技能配置") {}
  // Needed because these bullets circle the caster; with the default answer, a recipe in surround
  // mode would be refused.
  bool NamesCreator() const override { return true; }
};
// A plain burst: no follow-up is asked for, and a first recipe that depends on its creator counts
// as a fault.
struct SkillConfig_BianPao : BurstSkillConfig {
  SkillConfig_BianPao() : BurstSkillConfig("鞭炮技能配置") {}
};
struct SkillConfig_Dihuo : BurstSkillConfig {
  SkillConfig_Dihuo() : BurstSkillConfig("地火技能配置") {}
};
// Compound because the stone breaks into copies of the follow-up.
struct SkillConfig_FeiShi : CompoundSkillConfig {
  SkillConfig_FeiShi() : CompoundSkillConfig("飞石技能配置") {}
};
struct SkillConfig_JianQi : BurstSkillConfig {
  SkillConfig_JianQi() : BurstSkillConfig("剑罡斩技能配置") {}
};
// Compound because the arm of smaller balls is made from the follow-up.
struct SkillConfig_LeiQiu : CompoundSkillConfig {
  SkillConfig_LeiQiu() : CompoundSkillConfig("雷球斩技能配置") {}
};
struct SkillConfig_LeiTingWanJun : BurstSkillConfig {
  SkillConfig_LeiTingWanJun() : BurstSkillConfig("必杀雷霆万钧技能配置") {}
};
struct SkillConfig_LeiZhan : BurstSkillConfig {
  SkillConfig_LeiZhan() : BurstSkillConfig("雷斩技能配置") {}
};
struct SkillConfig_MiJianJueYing : BurstSkillConfig {
  SkillConfig_MiJianJueYing() : BurstSkillConfig("必杀秘剑绝影技能配置") {}
};
struct SkillConfig_MiaoMiaoBaoDan : BurstSkillConfig {
  SkillConfig_MiaoMiaoBaoDan() : BurstSkillConfig("必杀喵喵爆弹技能配置") {}
};
struct SkillConfig_SanHun : BurstSkillConfig {
  SkillConfig_SanHun() : BurstSkillConfig("散魂技能配置") {}
};
// Compound because the orbiters are copies of the follow-up.
struct SkillConfig_XuanFeng : CompoundSkillConfig {
  SkillConfig_XuanFeng() : CompoundSkillConfig("旋风技能配置") {}
};
struct SkillConfig_XuanFengLuanWu : BurstSkillConfig {
  SkillConfig_XuanFengLuanWu() : BurstSkillConfig("必杀旋风乱舞技能配置") {}
};
struct SkillConfig_YouTong : CompoundSkillConfig {
  SkillConfig_YouTong() : CompoundSkillConfig("油桶技能配置") {}
};
struct SkillConfig_ZaDi : BurstSkillConfig {
  SkillConfig_ZaDi() : BurstSkillConfig("砸地技能配置") {}
};
// The one wind skill that is a plain burst, as its blades carry nothing further.
struct SkillConfig_WindSystemBlade : BurstSkillConfig {
  SkillConfig_WindSystemBlade() : BurstSkillConfig("风系飓风斩技能配置") {}
};
struct SkillConfig_WindSystemConfusion : CompoundSkillConfig {
  SkillConfig_WindSystemConfusion() : CompoundSkillConfig("风系乱风斩技能配置") {}
};
struct SkillConfig_WindSystemCyclone : CompoundSkillConfig {
  SkillConfig_WindSystemCyclone() : CompoundSkillConfig("风系旋风斩技能配置") {}
};
// The three thunder types are compound because AddChain puts a follow-up into each bolt, even when
// the caster adds nothing to the chance.
struct SkillConfig_ThunderSystemBenLeiZhan : CompoundSkillConfig {
  SkillConfig_ThunderSystemBenLeiZhan() : CompoundSkillConfig("雷系奔雷斩技能配置") {}
};
struct SkillConfig_ThunderSystemJingHun : CompoundSkillConfig {
  SkillConfig_ThunderSystemJingHun() : CompoundSkillConfig("雷系净魂之雷技能配置") {}
};
struct SkillConfig_ThunderSystemLeiTing : CompoundSkillConfig {
  SkillConfig_ThunderSystemLeiTing() : CompoundSkillConfig("雷系雷霆招来技能配置") {}
};
struct SkillConfig_BladeSystemBurst : BurstSkillConfig {
  SkillConfig_BladeSystemBurst() : BurstSkillConfig("刃系爆裂刃技能配置") {}
  // Sets this type apart from the two blade types below, whose first recipe may not depend on a
  // creator.
  bool NamesCreator() const override { return true; }
};
struct SkillConfig_BladeSystemScatter : BurstSkillConfig {
  SkillConfig_BladeSystemScatter() : BurstSkillConfig("刃系散刃技能配置") {}
};
struct SkillConfig_BladeSystemSuRenZhan : BurstSkillConfig {
  SkillConfig_BladeSystemSuRenZhan() : BurstSkillConfig("刃系碎刃斩技能配置") {}
};
// The three fire types are compound because the burning patch is made from the follow-up.
struct SkillConfig_FireSystemBianPao : CompoundSkillConfig {
  SkillConfig_FireSystemBianPao() : CompoundSkillConfig("火系鞭炮技能配置") {}
};
struct SkillConfig_FireSystemDragon : CompoundSkillConfig {
  SkillConfig_FireSystemDragon() : CompoundSkillConfig("火系炎龙技能配置") {}
};
struct SkillConfig_FireSystemYouTong : CompoundSkillConfig {
  SkillConfig_FireSystemYouTong() : CompoundSkillConfig("火系油桶技能配置") {}
};
