/*
 * Plays single battles with a scripted player, or settles them by arithmetic, and returns what was
 * measured. PlayBattle needs a game that OpenGame has already brought to a loaded player, whereas
 * PlayTutorial starts the driver itself. While a battle runs, each pass of the loop checks a
 * deadline, lets the player act and has an observer fold the present state into the record.
 * EstimateBattle uses no driver, but it changes the player's progress and loot through the same
 * game calls.
 */
#include "tools/balance/Battles.h"

#include <nlohmann/json.hpp>

#include "battle/flow/BattleWaveData.h"
#include "battle/flow/CurrentBattle.h"
#include "battle/flow/RunningManager.h"
#include "data/Constant.h"
#include "data/rules/HeroRules.h"
#include "data/rules/TaskRules.h"
#include "data/tables/ChapterTables.h"
#include "data/tables/GuideTables.h"
#include "engine/scene/Scenes.h"
#include "model/api/ChapterApi.h"
#include "model/state/AttributeComponent.h"
#include "model/state/UserModel.h"
#include "tools/drive/GuideFollower.h"
#include "tools/drive/Script.h"
#include "ui/DialogManager.h"

namespace {

/// A battle that lasts longer has hung.
constexpr float kLongestBattleSeconds = 3600;
/// Long enough for the countdowns to catch up with the time away, and for a result dialog to settle its battle.
constexpr float kSettlingSeconds = 2.5f;
constexpr int kTypicalKillsPerWave = 50;
constexpr int kWavesPerElite = 4;

/// Fails if the battle has lasted too long.
class Deadline {
 public:
  // The time runs from construction, so a deadline is made just before the loop that it guards.
  explicit Deadline(int chapter) : mChapter(chapter), mTime(Clock::UnscaledNow() + kLongestBattleSeconds) {}

  void Check() const {
    if (Clock::UnscaledNow() <= mTime) return;
    // The message carries the open dialogs and texts, as these tell what the battle is stuck on.
    const std::string screen = DumpSection::Dump({"dialogs", "texts"});
    throw std::runtime_error(fmt::format("chapter {} does not end; on screen: {}", mChapter, screen));
  }

 private:
  int mChapter;
  double mTime;
};

// Reads the player's values outside the battle, so it can run before the battle scene exists. The
// chapter must be in the table, as its row is used unchecked.
BattleRecord RecordEntry(int chapter) {
  const RoleInfoPtr hero = GameFunction::GetOnWarRole();
  const AttributeMap attributes = GameFunction::GetRoleBattleInfo()->attributes;
  return {.chapter = chapter,
          .hero = hero->ID,
          .heroLevel = hero->level,
          .power = GameFunction::GetRoleFightPower(hero->ID, hero->level),
          .recommendedPower = StaticChapter::GetChapter(chapter)->TargetAttributeScore,
          .attack = GameFunction::GetRoleBattleInfoMaxAttribute(AttributeType::Attack, attributes),
          .health = GameFunction::GetRoleBattleInfoMaxAttribute(AttributeType::MaxHp, attributes)};
}

/// What the worn equipment adds to the hero's power besides its attack and health.
int64_t EquipmentScores(const std::string& hero) {
  int64_t scores = 0;
  for (const int64_t uid : GameFunction::GetRoleMathEquipments(hero)) {
    if (const auto piece = UserModel::Instance->mEquipmentInfos.Get(uid))
      scores += GameFunction::GetEquipmentScore(*piece);
  }
  return scores;
}

/// Multiplies the value of an attribute by moving its base part, however the other parts add to it.
void ScaleAttribute(AttributeType kind, AttributeType basePart, float factor) {
  AttributeComponent& attributes = *Hero().mAttributeComponent;
  const float before = Hero().Attribute(kind);
  const float base = std::max(attributes.GetAbilityByType(basePart), 1.f);
  // Adds the base to itself once as a probe, to learn what one point is worth after all bonuses.
  // With a base of 100 and a value of 150 the probe gives 300, so a point is worth 1.5. For a
  // factor of 3 the last line then adds 2 * 150 / 1.5 - 100 = 100, which makes the base 300 and
  // the value 450. The minimum of 1 above keeps the probe from being 0.
  attributes.ChangeAbilityByType(basePart, base);
  const float perBase = (Hero().Attribute(kind) - before) / base;
  attributes.ChangeAbilityByType(basePart, (factor - 1) * before / perBase - base);
}

/// The equipment's scores stay as they are, so that every hero sent with the same equipment fights with the same
/// attack and health for the same power.
void ScaleHero(BattleRecord& record, float powerShare) {
  const double target = static_cast<double>(powerShare) * record.recommendedPower;
  const int64_t scores = EquipmentScores(record.hero);
  // Only the part of the power beyond the equipment's scores grows with the factor. With a power
  // of 1000, scores of 200 and a target of 1600 it is 1400 / 800 = 1.75.
  const double factor = (target - scores) / static_cast<double>(record.power - scores);
  // Written as a negation so that it also catches NaN, which 0 / 0 would give.
  if (!(factor > 0)) {
    throw std::runtime_error(
        fmt::format("the equipment alone is worth more than {:g} times the recommended power", powerShare));
  }
  ScaleAttribute(AttributeType::Attack, AttributeType::AttackBase, static_cast<float>(factor));
  ScaleAttribute(AttributeType::MaxHp, AttributeType::MaxHpBase, static_cast<float>(factor));
  // Sets the current health to the new maximum, so that the fight starts at full health and the
  // lowest share is measured from there.
  Hero().mAttributeComponent->SetBaseAbilityByType(AttributeType::Hp, Hero().Attribute(AttributeType::MaxHp));
  record.power = ToInt64(target);
  record.attack *= static_cast<float>(factor);
  record.health *= static_cast<float>(factor);
}

/// Looks at the battle between the scripted player's actions.
class Observer {
 public:
  explicit Observer(BattleRecord& record) : mRecord(record) {}

  // Adds the time since the previous look to whichever counters fit the present state, so it has
  // to be called on every pass. `seconds` holds the last reading of the battle clock; if that
  // jumps back from 40 to 0, nothing is added and counting goes on from 0.
  void Look() {
    // The tutorial starts its clock again once its first lessons are over.
    const float elapsed = std::max(Battle().mTotalTime - std::exchange(mRecord.seconds, Battle().mTotalTime), 0.f);
    const int crowd = Battle().GetNotDeadBattleEnemyNum();
    const BattleWaveData* wave = Battle().GetCurWaveData();
    const bool isBossWave = wave && wave->IsBoss();
    const bool isDashing = Battle().mBattleState == BattleState::LINE_ATTACK;

    if (isBossWave && !Battle().IsBossSequence()) mRecord.bossSeconds += elapsed;
    if (crowd == 0 && Battle().mBattleState == BattleState::COMMON) mRecord.aloneSeconds += elapsed;
    // Counts a line once, on the first look at which the dash is seen. The mean is kept without a
    // sum: crowds of 10 and then 20 give 10, then 10 + 10 / 2 = 15.
    if (isDashing && !mWasDashing && !isBossWave) mRecord.meanCrowd += (crowd - mRecord.meanCrowd) / ++mLines;
    mWasDashing = isDashing;
    mRecord.largestCrowd = std::max(mRecord.largestCrowd, crowd);

    float& lowest = isBossWave ? mRecord.lowestBossHealth : mRecord.lowestHealth;
    // The old lowest share is the upper bound, so the value can only fall: after 0.6, a reading of
    // 0.8 leaves 0.6.
    lowest = std::clamp(Hero().Attribute(AttributeType::Hp) / Hero().Attribute(AttributeType::MaxHp), 0.f, lowest);
  }

 private:
  BattleRecord& mRecord;
  int mLines = 0;
  bool mWasDashing = false;
};

// The drop is requested once for each enemy, while the tasks get the whole count in one call.
// Elites count as ordinary monsters there.
void EstimateKills(EnemyBaseType rank, int count, int wave) {
  for (int i = 0; i < count; ++i) RunningManager::Instance->GetChapterRewardByDrop(rank, wave);
  GameFunction::ExecTaskEvent(rank == EnemyBaseType::Boss ? TaskType::KillBossOnce : TaskType::KillMonsterOnce, count);
}

}  // namespace

std::string BattleRecord::Describe() const {
  const auto percent = [](float share) { return RoundToInt(100 * share); };
  return nlohmann::ordered_json{{"day", day},
                                {"chapter", chapter},
                                {"won", isWon},
                                {"wave", wave},
                                {"power", power},
                                {"recommended", recommendedPower},
                                {"hero", hero},
                                {"level", heroLevel},
                                {"attack", ToInt64(attack)},
                                {"health", ToInt64(health)},
                                {"quest", quest},
                                {"levelUps", levelUps},
                                {"seconds", RoundToInt(seconds)},
                                {"bossSeconds", RoundToInt(bossSeconds)},
                                {"aloneSeconds", RoundToInt(aloneSeconds)},
                                {"crowd", RoundToInt(meanCrowd)},
                                {"largestCrowd", largestCrowd},
                                {"lowestHealth", percent(lowestHealth)},
                                {"lowestBossHealth", percent(lowestBossHealth)}}
      .dump();
}

void OpenGame(Driver& driver, const Pace& pace) {
  driver.Start();
  driver.Run("until button enterGame");
  // Done after the wait above, because the finished lessons are entered in the loaded player's
  // data.
  for (const Static_Guide_t& step : StaticGuide::GetAllDatas()) {
    if (!pace.needsAceLesson || step.ID != kAceLessonGroup) UserModel::Instance->AddFinishedGuideGroupID(step.ID);
  }
  driver.Wait(kSettlingSeconds);
}

BattleRecord PlayBattle(Driver& driver, int chapter, float powerShare, const Pace& pace) {
  BattleRecord record = RecordEntry(chapter);
  EnterFight(driver, chapter);
  // Has to follow EnterFight, as it changes the hero on the battlefield, and RecordEntry, as it
  // starts from the unscaled power.
  if (powerShare > 0) ScaleHero(record, powerShare);

  AutoPlayer player(driver, pace);
  Observer observer(record);
  const Deadline deadline(chapter);
  while (!Battle().mIsGameFinish) {
    deadline.Check();
    player.Act();
    observer.Look();
  }
  // The result is read before the wait below, during which the result dialog settles the battle.
  record.isWon = !Battle().mIsGameOver;
  record.wave = Battle().mCurWave;
  // The hero enters at level 1, so level 5 means 4 level-ups.
  record.levelUps = ToInt(Hero().Attribute(AttributeType::CurLevel)) - 1;
  driver.Wait(kSettlingSeconds);
  ApiHelper::ReceiveChapterDropReward(1);
  return record;
}

BattleRecord PlayTutorial(Driver& driver, const Pace& pace) {
  driver.Start();
  driver.Run("until button enterGame\npress enterGame\nuntil scene BattleScene");
  const RoleInfoPtr hero = GameFunction::GetOnWarRole();
  // The tutorial has no chapter row, so the chapter and the recommended power stay 0, and attack
  // and health come from the hero on the field.
  BattleRecord record{.hero = hero->ID,
                      .heroLevel = hero->level,
                      .power = GameFunction::GetRoleFightPower(hero->ID, hero->level),
                      .attack = Hero().Attribute(AttributeType::Attack),
                      .health = Hero().Attribute(AttributeType::MaxHp)};

  GuideFollower pupil(driver, pace);
  Observer observer(record);
  const Deadline deadline(0);
  // The retreat at its end takes the player home; a fall ends it in the result dialog.
  while (Scenes::ActiveName() == Constant::BattleScene &&
         !DialogManager::Instance->IsDialogExist(Constant::GameOverDialog)) {
    deadline.Check();
    pupil.Act();
    // The scene can be active without a battle to look at, and the observer needs one.
    if (!IsInBattle()) continue;
    observer.Look();
    // Copied on every pass, because the loop can end by leaving the battle scene.
    record.wave = Battle().mCurWave;
    record.levelUps = ToInt(Hero().Attribute(AttributeType::CurLevel)) - 1;
  }
  record.isWon = !Battle().mIsGameOver;
  return record;
}

BattleRecord EstimateBattle(int chapter) {
  BattleRecord record = RecordEntry(chapter);
  const int waves = StaticChapter::GetChapter(chapter)->MaxWaves;
  record.isWon = record.power >= record.recommendedPower;
  // Multiplied before dividing, since these are integers: 20 waves at a power of 640 out of 1000
  // give 12. A recommended power of 0 counts as won and so never becomes the divisor.
  record.wave = record.isWon ? waves : ToInt(waves * record.power / record.recommendedPower);

  ApiHelper::EntryGamelevel(chapter);
  // The kills fall between entering and leaving, as in a played battle. A defeat in wave 12 counts
  // 600 common enemies, 3 elites and no boss.
  EstimateKills(EnemyBaseType::Common, record.wave * kTypicalKillsPerWave, record.wave);
  EstimateKills(EnemyBaseType::Elite, record.wave / kWavesPerElite, record.wave);
  EstimateKills(EnemyBaseType::Boss, record.isWon ? 1 : 0, record.wave);
  ApiHelper::ExitGameLevel(record.wave, 0);
  ApiHelper::ReceiveChapterDropReward(1);
  return record;
}
