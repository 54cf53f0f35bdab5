#pragma once

#include <optional>
#include <vector>

#include "data/AttributeType.h"
#include "skills/executions/BattleSkillExecution.h"
#include "skills/templates/BulletSkillTemplates.h"

/// One bullet of a burst while it is being made: a copy of the template's first recipe, and its place in the burst.
struct BurstShot {
  /// Multiplies the reach and the size of the bullet, and leaves its explosion as it is.
  void EnlargeBullet(float factor);
  /// Turns it to its place in a fan that is centred on the direction of the burst.
  void FanOut();
  /// Flips a coin for the side that it leaves on.
  void MirrorAtRandom();
  /// Lets it appear `seconds` after the one before it.
  void Stagger(float seconds) { recipe.mDelayTime = seconds * index; }

  CommonBulletConfig recipe;
  int index = 0;
  int count = 0;
};

/// When the caster of a burst plays the template's action.
enum class BurstAction { Always, IfChangeAnim };

/// Whether each bullet must first pass its recipe's `mBulletTriggerProbability`. One that fails leaves a gap.
enum class BurstChance { Certain, Rolled };

/// What sets a burst apart that can be said without code.
struct BurstRules {
  BurstAction action = BurstAction::IfChangeAnim;
  BurstChance chance = BurstChance::Certain;
  /// The caster's attributes that add up to its damage bonus.
  std::vector<AttributeType> damage;
  /// The attribute that switches its bullets to their evolved looks.
  std::optional<AttributeType> evolution;
};

/// A skill that fires all its bullets in one frame, each a copy of the template's first recipe. A member gives its
/// rules and overrides the steps in which it differs, which run in the order they are declared in.
class BattleBurstExecution : public BattleSkillExecution {
 protected:
  explicit BattleBurstExecution(BurstRules rules) : mRules(std::move(rules)) {}

  /// Once, before the bullets are counted.
  virtual void Prepare() {}
  virtual int GetNum() const { return RecipeCount(); }
  virtual void Adjust(BurstShot& shot) const = 0;
  /// Changes the usual start point or direction of a bullet that has passed its roll.
  virtual void Place(const BurstShot& /*shot*/, BulletLaunch& /*launch*/) const {}
  virtual void OnFired(const BurstShot& /*shot*/, BattleBulletObjectData& /*bullet*/) const {}

  /// The rate before the caster's bonuses.
  virtual float BaseDamageRate() const { return Template().mDefaultDamageRate; }

  int RecipeCount() const { return Count(Template().mBullets); }
  const CommonBulletConfig& FirstRecipe() const { return Template().mBullets.front(); }
  /// A copy of the first recipe's first follow-up, enlarged, and in its evolved look if the class has evolved.
  CommonBulletConfig FollowUp(float factor = 1) const;

  /// 1 plus the caster's bonuses.
  template <class... Kinds>
  float Factor(Kinds... bonuses) const {
    return (1.f + ... + mCreater->Attribute(bonuses));
  }
  /// The sum of the caster's bonuses, each cut to a whole number first.
  template <class... Kinds>
  int Extra(Kinds... bonuses) const {
    return (ToInt(mCreater->Attribute(bonuses)) + ...);
  }

 private:
  void ExecuteUpdate(float dt) final;
  float GetDamageRate() const final;
  void FireShot(BurstShot shot);
  void ApplyEvolution(CommonBulletConfig& recipe) const;

  BurstRules mRules;
};
