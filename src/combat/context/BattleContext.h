#pragma once

#include "combat/CombatTypes.h"
#include "combat/Range.h"
#include "combat/core/Class.h"
#include "combat/core/Component.h"
#include "ui/CustomBehaviour.h"

namespace Vy::Combat {

class AIComponent;
class BehaviorComponent;
struct DamageRangeConfig;

using UnitList = std::vector<UnitEntity*>;

enum class BattleStatus { None, Running, Pasue, GameOver };

/// The names that scenes give, as tags, to the colliders of each kind of thing.
namespace LayerType {
inline constexpr char LayerUnitSelf[] = "LayerUnitSelf";
inline constexpr char LayerUnitEnemy[] = "LayerUnitEnemy";
inline constexpr char LayerWall[] = "LayerWall";
inline constexpr char LayerFence[] = "LayerFence";
inline constexpr char LayerBullet[] = "LayerBullet";
}  // namespace LayerType

/// Makes the framework run in its scene: it owns the entity root, gives it a pass each frame while the battle runs,
/// keeps the two teams and finds targets in them.
class BattleContext : public CustomBehaviour {
 public:
  static inline Ref<BattleContext> Instance;

  BattleContext();
  static void Describe(Schema<BattleContext>& s);
  void OnCreate() override;
  void OnUpdate() override;
  void OnFixedUpdate() override;
  void OnDestroy() override;

  bool IsRunning() const { return mGameStatus == BattleStatus::Running; }
  /// Battle time.
  float TimeDelta() const { return Clock::DeltaTime() * mTimeScale; }
  float FixedDeltaTime() const { return Clock::kFixedStep * mTimeScale; }

  // Control; layouts can bind these.

  /// Only from `None`.
  void StartBattle();
  void PasueBattle() { mGameStatus = BattleStatus::Pasue; }
  void ResumeBattle();
  void RevertBattle() { mGameStatus = BattleStatus::None; }
  void EndBattle() { mGameStatus = BattleStatus::GameOver; }
  /// Destroys every entity, and so every unit's view, and starts over at `None`.
  void ResetBattle();

  // Teams. A unit of any other group than these two is in no list.

  void AddUnitEntity(UnitEntity* unit);
  /// While the battle runs, this raises `OnUnitDead` and then, for an empty team, one of the clear events.
  void RemoveUnitEntity(UnitEntity* unit);
  /// Takes the unit out without a word.
  void ForgetUnit(UnitEntity* unit);
  UnitEntity* FindFirstEnemyUnit(GroupType selfGroupType) const;

  // Queries, by the distance to a unit's border. They never find a unit that is immune to damage.

  /// The earlier of two that are equally near.
  static UnitEntity* FindNearTarget(const UnitList& units, const Vec3& center, Range range);
  UnitEntity* FindNearEnemy(const UnitEntity* unit, Range range) const;
  /// The unit itself takes part.
  UnitEntity* FindNearFriend(UnitEntity* unit, Range range) const;
  /// `group` is seen from the unit's side; anything but one team means everybody.
  UnitEntity* FindNearUnit(UnitEntity* unit, GroupType group, Range range) const;
  UnitList GetUnitsByCircleRange(const Vec3& center, float min, float max, GroupType targetGroups) const;
  /// Those whom the area hits. A `Single` one hits `targetUnit` even when that is immune.
  UnitList GetTargetUnits(const DamageRangeConfig& area, UnitEntity* targetUnit, const Vec3& center, float rotation,
                          GroupType affectGroups, GroupType attackerGroup) const;

  /// Its own node, where bullets and effects go.
  Ref<Node> mBattleRoot;
  UnitList mSelfTeamList;
  UnitList mEnemyTeamList;
  Ref<UnitEntity> mPlayerUnit;
  BattleStatus mGameStatus = BattleStatus::None;
  bool mIsAIEnable = true;
  float mTimeScale = 1;

  // What each new unit is given.
  Class<AIComponent> mAIComponentType;
  Class<BehaviorComponent> mBehaviorComponentType;
  std::vector<Class<Vy::Combat::Component>> mExpandComponentList;

  Event<UnitEntity*> OnUnitInitAfter;
  Event<UnitEntity*> OnUnitDead;
  /// The battle runs on.
  Event<> OnEnemyClear;
  /// The battle is over.
  Event<> OnSelfClear;
  /// With `FixedDeltaTime`, while the battle runs.
  Event<float> OnFixedStep;
  /// With the hit points and their maximum.
  Event<UnitEntity*, int, int> OnHpChanged;

 private:
  UnitList AllUnits() const;
  const UnitList& FriendsOf(GroupType group) const;
  const UnitList& EnemiesOf(GroupType group) const;
};

}  // namespace Vy::Combat
