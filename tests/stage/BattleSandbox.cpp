/*
 * Turns a started game into a battle with known numbers and offers the means to act in it and to
 * read it back. EnterBattle comes first, because the other functions work on the battle manager's
 * current battle and its hero. MakeHeroPlain and SpawnEnemy give fighters the same round values,
 * so that expected damage can be worked out by hand. FireBullet and StartLine then start
 * something, and Bullets, Effects and DamageTaken show what came of it.
 */
#include "tests/stage/BattleSandbox.h"

#include "app/LoadingComponent.h"
#include "battle/flow/RunningManager.h"
#include "battle/objects/BattleMath.h"
#include "battle/objects/Spawning.h"
#include "battle/views/BattleBaseObjectUnit.h"
#include "data/Constant.h"
#include "data/rules/HeroRules.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "model/state/UserModel.h"
#include "skills/templates/SkillTemplates.h"
#include "tools/drive/Driver.h"

namespace {

/// A chance of 0 still succeeds once in a long while.
constexpr float kNever = -1;

// Fills in a look only where the recipe has none, and does the same for the nested recipes,
// however deep, as their bullets need one too. It changes the recipe in place, so callers pass a
// copy of their own.
void LendLooks(CommonBulletConfig& recipe) {
  if (!recipe.mBulletRes) recipe.mBulletRes = Resources::LoadTemplate("Battle/Bullet/EnemyDart");
  for (CommonBulletConfig& child : recipe.mBullets) LendLooks(child);
}

void MakePlain(BattleUnitObjectData& fighter, Vec2 position) {
  // DamageTaken is the gap between these two values, so they must start out equal for it to start
  // at 0.
  BattleSandbox::Set(fighter, AttributeType::MaxHp, BattleSandbox::kHp);
  BattleSandbox::Set(fighter, AttributeType::Hp, BattleSandbox::kHp);
  BattleSandbox::Set(fighter, AttributeType::CritProbability, kNever);
  fighter.mBodyCenterPos = {};
  fighter.SetPosWithOutZ(position);
}

}  // namespace

void BattleSandbox::EnterBattle(Driver& driver, int chapter) {
  RunningManager& run = *RunningManager::Instance;
  run.CurFightChapterID = chapter;
  run.CurChapterLevelType = ChapterLevelType::Level;
  // Loading the scene passes nothing but its name, so the chapter and the hero's role data are
  // left with the managers beforehand.
  run.mBattleRoleInfo = GameFunction::GetRoleBattleInfo();
  UserModel::Instance->EntreChapterLevel(chapter);
  LoadingComponent::Instance->Hide();
  Scenes::Load(Constant::BattleScene);
  driver.Step();
  run.IsActiveGuide = false;
  // COMMON is the state after the intro. If it does not come within the driver's limit, the
  // exception stops the caller from working on a half-started battle.
  if (!driver.WaitUntil([] { return Battle().mBattleState == BattleState::COMMON; })) {
    throw std::runtime_error("the battle does not get past its intro");
  }
  // Under the tutorial's control no wave runs.
  Battle().mIsGuide = true;
  Battle().mIsGuideDrawLine = true;
}

void BattleSandbox::MakeHeroPlain() {
  using enum AttributeType;
  BattlePlayerObjectData& hero = Hero();
  MakePlain(hero, {});
  Set(hero, Attack, kAttack);
  // With these additions and reductions at 0, a hit comes from the attack of 100 and the skill's
  // rate alone.
  for (const AttributeType kind : {MaxExp, DrawLineHitDamageAddition, DrawLineDamageBonus, SwordDamageAddition,
                                   CommonDamageReduce, RageRecoveryTime}) {
    Set(hero, kind, 0);
  }
  // Clearing the skills alone would leave firings that have already begun, so the executions go
  // too. The ace and the special skill have pointers of their own.
  hero.mBattleSkillDataList.clear();
  hero.mBattleExecutionList.clear();
  hero.mAceSkill = nullptr;
  hero.mSpecialSkill = nullptr;
}

void BattleSandbox::Set(BattleUnitObjectData& fighter, AttributeType kind, float value) {
  fighter.mAttributeComponent->SetAbilityByType(kind, value);
}

// A fighter with 10000 MaxHp and 9900 Hp has taken 100. Healing lowers the result, and a test that
// sets only one of the two values shifts it.
float BattleSandbox::DamageTaken(const BattleUnitObjectData& fighter) {
  return fighter.Attribute(AttributeType::MaxHp) - fighter.Attribute(AttributeType::Hp);
}

BattleUnitPtr BattleSandbox::SpawnEnemy(Vec2 position, const std::string& id) {
  const BattleViewPtr view = Battle().CreateEnemyUnitByConfig({id, position});
  if (!view) throw std::runtime_error("there is no enemy " + id);
  // Displayed by hand, so that the enemy is there at once. The plain values follow last and
  // overwrite what its configuration brought along.
  view->Display();
  BattleUnitObjectData& enemy = *view->mBaseObjectData->AsFighter();
  MakePlain(enemy, position);
  return enemy.SharedFighter();
}

BattleBulletPtr BattleSandbox::FireBullet(BattleUnitObjectData& caster, CommonBulletConfig recipe, Vec2 from,
                                          float direction) {
  // The recipe came by value, so the caller's own stays as it was.
  LendLooks(recipe);
  // The plain template is copied before its bullets are replaced, so that other users of it do not
  // see this recipe.
  auto skill = std::make_shared<SkillConfig_Common>(*PlainBulletTemplate("Sandbox", true));
  skill->mBullets = {recipe};
  BattleBulletObjectData& bullet = LaunchBullet(recipe, skill,
                                                {.position = from,
                                                 .direction = direction,
                                                 .camp = caster.mCampType,
                                                 .creater = caster.shared_from_this(),
                                                 .hurt = caster.GetBattleHurtData(1)});
  return std::static_pointer_cast<BattleBulletObjectData>(bullet.shared_from_this());
}

// Replaces any earlier line. The hero's position goes in first, so the way to the first point
// counts as well: from the origin through (3, 0) and (3, 4) the length is 3 + 4 = 7. With no
// points the line has length 0.
void BattleSandbox::StartLine(const std::vector<Vec2>& points) {
  Battle().ClearLineMsg();
  Battle().AddLineMsg(Hero().Pos());
  Hero().mAlreadyDrawLineDis = 0;
  for (const Vec2& point : points) {
    // Measured before the point is added, since afterwards the last point would be this one and
    // the distance 0.
    Hero().mAlreadyDrawLineDis += PlanarDistance(Battle().GetLastLinePoint(), point);
    Battle().AddLineMsg(point);
  }
  Battle().StartLineAttack();
}

// The result is a list of its own that shares ownership, so callers can end bullets while looping
// over it and still read them afterwards.
std::vector<BattleBulletPtr> BattleSandbox::Bullets() {
  std::vector<BattleBulletPtr> bullets;
  for (const BattleObjectPtr& object : Battle().mBattleObjectList) {
    if (auto bullet = std::dynamic_pointer_cast<BattleBulletObjectData>(object)) bullets.push_back(std::move(bullet));
  }
  return bullets;
}

std::vector<std::shared_ptr<BattleEffectObjectData>> BattleSandbox::Effects(EffectUnitType type) {
  std::vector<std::shared_ptr<BattleEffectObjectData>> effects;
  for (const BattleObjectPtr& object : Battle().mBattleObjectList) {
    auto effect = std::dynamic_pointer_cast<BattleEffectObjectData>(object);
    // The cast gives null for objects that are no effects, so that is tested before the type is
    // read.
    if (effect && effect->mEffectType == type) effects.push_back(std::move(effect));
  }
  return effects;
}
