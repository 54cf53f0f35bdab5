#pragma once

#include "battle/scene/BattleScene.h"
#include "data/Constant.h"
#include "tests/support/BattleTest.h"
#include "tools/drive/AutoPlayer.h"
#include "ui/DialogManager.h"

/// Whole battles, entered as a player enters them, with their waves running. The tutorial is behind the player.
class FightTest : public PlayerTest, public BattleSandbox {
 protected:
  /// Enters the chapter as the furthest one reached, and plays to the start of its first wave.
  void Fight(int chapter) {
    Run(fmt::format("reach {}", chapter));
    EnterFight(*this, chapter);
    AwaitWave(1);
  }

  void AwaitWave(int wave) {
    ASSERT_TRUE(WaitUntil([wave] { return Battle().mCurWave == wave; }));
    // Level-ups would stop the fight for a choice.
    Set(Hero(), AttributeType::MaxExp, 0);
  }

  /// Strikes down every enemy as it comes, until the condition holds.
  void SweepUntil(const std::function<bool()>& condition) {
    constexpr float kPatience = 600;
    ASSERT_TRUE(WaitUntil(
        [&] {
          for (const BattleUnitPtr& enemy : Battle().GetSomePlayerNearestEnemy(Battle().GetBattleEnemyNum())) {
            // An elite's surprise would stop the fight for an offer.
            if (enemy->mEnemyType == EnemyBaseType::Elite) enemy->mEnemyType = EnemyBaseType::Common;
            enemy->Onhurt(*Hero().GetBattleHurtData(kHp * kHp));
          }
          return condition();
        },
        kPatience));
  }
  void SweepToWave(int wave) {
    SweepUntil([wave] { return Battle().mCurWave == wave; });
  }

  /// Deals the hero a mortal blow.
  static void FellHero() {
    const BattleUnitPtr enemy = SpawnEnemy({6, 9});
    BattleHurtPtr blow = enemy->GetBattleHurtData(1);
    blow->mDamage = 2 * Hero().GetMaxHp();
    Hero().Onhurt(*blow);
    enemy->End();
  }

  static bool IsOpen(const char* dialog) { return DialogManager::Instance->IsDialogExist(dialog); }
  void Await(const char* dialog) { Run(fmt::format("until dialog {}\nwait 0.6", dialog)); }
  static const Params& Result() { return DialogManager::Instance->FindDialog(Constant::GameOverDialog)->parameters; }

  void WatchAdvert(const std::string& button) {
    Press(button);
    Run("until text 秒后获得奖励\nuntil no text 秒后获得奖励\nwait 0.6");
  }
};
