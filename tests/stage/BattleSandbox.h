#pragma once

#include <string>
#include <vector>

#include "battle/flow/BattleManager.h"
#include "battle/objects/BattleBulletObjectData.h"
#include "battle/objects/BattleEffectObjectData.h"
#include "battle/objects/BattlePlayerObjectData.h"

class Driver;

/// Sets up scenes of the real battle for tests and benchmarks.
struct BattleSandbox {
  /// The plain hero's attack, and the HP of it and of every enemy spawned here.
  static constexpr float kAttack = 100;
  static constexpr float kHp = 10000;

  /// Takes a game that has started up through the intro of `chapter`. The waves are held back and no tutorial starts.
  static void EnterBattle(Driver& driver, int chapter = 1);
  /// Leaves the hero at the origin with round numbers, no skills, no critical hits and no level-ups. Its body is
  /// where its feet are.
  static void MakeHeroPlain();

  static BattleManager& Battle() { return *BattleManager::Instance; }
  static BattlePlayerObjectData& Hero() { return *Battle().mPlayerData; }
  static void Set(BattleUnitObjectData& fighter, AttributeType kind, float value);
  static float DamageTaken(const BattleUnitObjectData& fighter);

  /// An enemy that is there at once, with its body at `position` and no critical hits. The default one stands still.
  static BattleUnitPtr SpawnEnemy(Vec2 position, const std::string& id = BattleManager::kGuideEnemyId);
  /// Fires a recipe with the caster's hit at rate 1, and lends it a look if it has none.
  static BattleBulletPtr FireBullet(BattleUnitObjectData& caster, CommonBulletConfig recipe, Vec2 from,
                                    float direction = 0);
  /// Hands the hero a line from where it stands through the points, as if it had just been drawn, free of charge.
  static void StartLine(const std::vector<Vec2>& points);

  /// In order of creation.
  static std::vector<BattleBulletPtr> Bullets();
  static std::vector<std::shared_ptr<BattleEffectObjectData>> Effects(EffectUnitType type);
};
