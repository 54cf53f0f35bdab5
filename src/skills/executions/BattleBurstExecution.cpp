/*
 * Fires a whole burst in a single frame of the act and then goes to recovery. For each index a
 * copy of the first recipe passes through Adjust, the evolved look, the optional roll, Place, Fire
 * and OnFired, in that order. The steps change the copy, so the shared template stays as it was.
 */
#include "skills/executions/BattleBurstExecution.h"

#include "battle/objects/BattleMath.h"
#include "util/RandomHelper.h"

namespace {

/// Degrees between the bullets of a fan.
constexpr float kFanStep = 20;

/// The draw may be 0, so even a chance of 0 comes up once in ten thousand.
bool PassesRoll(int chance) { return RandomHelper::RandomRange(0, kChanceScale) <= chance; }

}  // namespace

void BurstShot::EnlargeBullet(float factor) {
  recipe.mCollisionRange *= factor;
  recipe.mBulletScale *= factor;
}

// Replaces the recipe's own angle. Three bullets get -20, 0 and 20 degrees, four get -30, -10, 10
// and 30, and a single one gets 0.
void BurstShot::FanOut() { recipe.mStartDir = (1 - count) * kFanStep / 2 + index * kFanStep; }

void BurstShot::MirrorAtRandom() {
  if (PassesRoll(kChanceScale / 2)) recipe.mStartDir = -recipe.mStartDir;
}

void BattleBurstExecution::ExecuteUpdate(float /*dt*/) {
  if (mRules.action == BurstAction::Always || Template().mIsChangeAnim) PlayActionOnce();
  Prepare();
  const int count = GetNum();
  for (int index = 0; index < count; ++index) FireShot({FirstRecipe(), index, count});
  Recover();
}

void BattleBurstExecution::FireShot(BurstShot shot) {
  Adjust(shot);
  ApplyEvolution(shot.recipe);
  // The roll comes after Adjust, so a subclass can still change the probability. The other shots
  // keep their index and count when one fails.
  if (mRules.chance == BurstChance::Rolled && !PassesRoll(shot.recipe.mBulletTriggerProbability)) return;

  BulletLaunch launch = LaunchFrom(BulletStartPos());
  if (Template<BurstSkillConfig>().NamesCreator()) launch.creater = mCreater->shared_from_this();
  Place(shot, launch);
  OnFired(shot, Fire(shot.recipe, std::move(launch)));
}

float BattleBurstExecution::GetDamageRate() const {
  float factor = 1;
  // Bonuses add up before they multiply: 0.2 and 0.3 on a base rate of 2 give 2 * 1.5 = 3.
  for (const AttributeType bonus : mRules.damage) factor += mCreater->Attribute(bonus);
  return BaseDamageRate() * factor;
}

CommonBulletConfig BattleBurstExecution::FollowUp(float factor) const {
  CommonBulletConfig followUp = FirstRecipe().mBullets.front();
  followUp.Enlarge(factor);
  ApplyEvolution(followUp);
  return followUp;
}

void BattleBurstExecution::ApplyEvolution(CommonBulletConfig& recipe) const {
  if (!mRules.evolution || mCreater->Attribute(*mRules.evolution) == 0) return;
  // A bullet cannot do without a look, as it can without an explosion.
  if (recipe.mSpecialBulletRes) recipe.mBulletRes = recipe.mSpecialBulletRes;
  recipe.mBoomRes = recipe.mSpecialBoomRes;
}
