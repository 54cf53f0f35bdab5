#pragma once

#include <string>

#include "battle/objects/BattleTypes.h"
#include "battle/views/BodyEffects.h"
#include "battle/views/FighterBars.h"
#include "engine/core/Node.h"

class Animator;
class Drawable;
class HeroFade;
class MotionSpeed;
class ObjectPoolData;

/// The view of a battle object: it shows its model in the scene, frame by frame. As it stands it is the view of a
/// fighter, whose death and entrance it also plays out.
class BattleBaseObjectUnit {
 public:
  BattleBaseObjectUnit() = default;
  BattleBaseObjectUnit(const BattleBaseObjectUnit&) = delete;
  BattleBaseObjectUnit& operator=(const BattleBaseObjectUnit&) = delete;
  virtual ~BattleBaseObjectUnit();

  /// Pairs it with its model and its scene object. It stays hidden for `needAppear` seconds.
  void Init(BattleObjectPtr data, Node* obj, float needAppear);
  /// Replaces the hero's scene object by `obj`, dressed with the weapon worn.
  void UpdateMode(Node* obj);
  virtual void BattleUpdate(float dt);
  /// Gives the scene object back to its pool, or destroys it, and leaves the model without a view.
  void SelfDestroy();

  void Hide();
  void Display();
  void SetRotation(float angle) { mObj->SetAngle(angle); }

  // Fighters

  void SetMoveStatus(bool on);
  void SetCommonTrigger(const std::string& name);
  /// Scales the object to the fighter's `Shape`.
  void ChangeShape();
  /// Puts the weapon that the player wears into the hero's paws.
  void DressHero();
  void StartHurtAnim();
  /// Never shown on the hero.
  void StartAttackWarningAnim(float duration);
  void StartInfiniteMpAnim();
  void EndInfiniteMpAnim();
  void StartHpBarAppear() { mHpBar.Appear(); }
  void StartHpBarDisappear() { mHpBar.Disappear(); }
  /// The streak behind the dashing hero.
  void StartParticleSystem() { EmitDashTrail(true); }
  void EndParticleSystem() { EmitDashTrail(false); }
  void Talk(const std::string& text, float waitTime);

  /// A boss's entrance: it waits unseen, then comes.
  void WaitComing();
  void StartComing();
  /// Lets a fallen boss, frozen until now, fade away.
  void StartBossDeadAnim() { StartDeadAnim(); }
  void ReBirth();

  BattleObjectPtr mBaseObjectData;
  Ref<Node> mObj;
  /// Null for an object that did not come from the pool.
  ObjectPoolData* mObjectPoolData = nullptr;
  bool mNeedDestroy = false;
  /// Both are null for all but fighters.
  Ref<BattleUnitConfig> mBattleUnitConfig;
  Ref<Animator> mAnimator;
  /// The fade on its node that keeps the hero in sight, once the view has covered the hero; kept here because a
  /// crowd over the hero would otherwise have its components searched every step.
  Ref<HeroFade> mHeroFade;

 protected:
  /// Takes an object from the scene's pool and puts it under the battle root. `look` may be null for a resource path.
  Node* TakeFromPool(const std::string& key, Node* look, float scale);
  /// Whether the object is to be seen while its model lives.
  virtual bool IsShown() const { return true; }

 private:
  enum class ComingStep { Begin, Arrive, Pose, Finish };

  void BindObject(Node* obj);
  void BindFighter();
  void Unpair();
  void UpdatePos();
  void UpdateAnimSpeed();
  void UpdateFacing();
  void UpdateGauges(float dt);
  void UpdateRing();
  void EmitDashTrail(bool on);

  void UpdateFighter(float dt);
  void StartDeadAnim();
  void StartStaticAnim();
  void UpdateDeadAnim(float dt);
  void StartHitFlyAnim();
  void UpdateHitFlyAnim(float dt);

  void UpdateComing(float dt);
  /// Tells whether it has arrived.
  bool UpdateArrival(float dt);

  /// The model, if it is a fighter.
  BattleUnitObjectData* mFighter = nullptr;
  Ref<MotionSpeed> mMotionSpeed;
  /// What draws a fighter's body.
  Ref<Drawable> mRenderer;
  float mNeedAppearTimer = 0;
  Vec3 mBeforeHideScale{1, 1, 1};
  BodyEffects mBodyEffects;
  FighterHpBar mHpBar;
  FighterMpBar mMpBar;

  float mDeadStateTimer = 0;
  bool mIsAlreadyCreateDeadAnim = false;
  float mHitFlyTimer = 0;
  float mHitFlyDir = 0;
  ComingStep mComingState = ComingStep::Begin;
  float mComingTimer = 0;
};
