#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/objects/BattleTypes.h"
#include "battle/objects/FighterGrid.h"
#include "engine/core/Math.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"
#include "model/state/BattleData.h"
#include "model/state/BattleRoleInfo.h"

class BattleScene;
class BattleWaveData;
struct BattlefieldEffectData;
struct Static_Chapter_t;
struct Static_GuideTask_t;

enum class BattleState { COMMON = 1, DRAW, LINE_ATTACK, BOSS_APPEAR, BOSS_DEAD, BATTLE_START };

enum class BuyTreasureResult { SUCCESS, NO_POS, NO_MONEY };

/// The depth of each layer; a smaller one is drawn in front.
namespace GameHierarchy {
inline constexpr float BOTTOM = 0;
inline constexpr float UNIT = -5;
inline constexpr float BULLET = -20;
inline constexpr float EFFECT = -22;
}  // namespace GameHierarchy

/// Which enemy to create, and where.
struct EnemySpawn {
  std::string EnemyId;
  Vec2 Position;
};

/// The model and rule keeper of a battle: the registry of all its objects, its time scale and state, its waves and its
/// progress. One manager serves every battle of a run of the game; the battle scene steps it.
class BattleManager {
 public:
  static inline Singleton<BattleManager> Instance;
  static constexpr int kTutorialChapter = 0;
  /// The straw dummy of the tutorial's first lessons.
  static constexpr const char* kGuideEnemyId = "pu101";

  /// Prepares the fight of the run context, taking over a saved run if there is one.
  void Init();
  /// Lets go of everything that belonged to the battle scene. The chapter and the mode stay readable.
  void Leave();
  /// One frame; `dt` is already scaled.
  void BattleUpdate(float dt);

  bool IsTutorial() const { return mCurSelectChapter == kTutorialChapter; }
  /// Whether the battle waits for a touch to go on, as after a revive.
  bool IsAwaitingTouch() const { return mIsNeedResume; }
  /// The row of `mCurSelectChapter`; an empty one when the table has none.
  const Static_Chapter_t& Chapter() const;

  // The registry (BattleRegistry.cpp). Distances are planar.

  /// Gives the object its key. A fighter must have its camp by now.
  void AddBattleObjectData(BattleObjectPtr data);
  void DestroyUnitByKey(int key);

  BattleUnitPtr GetOnePlayerNearestEnemy() const;
  BattleUnitPtr GetOneNearestEnemyByPos(Vec2 pos, BattleObjectCampType camp) const;
  /// Up to `num` attackable enemies, the nearest to the hero first.
  std::vector<BattleUnitPtr> GetSomePlayerNearestEnemy(int num) const;
  /// The attackable fighters within `range` of the hero, the nearest first.
  std::vector<BattleUnitPtr> GetCanAttackBattleEnemyListInRange(float range, BattleObjectCampType camp) const;
  /// The attackable fighters within `range` of the point whose keys are not listed, in order of registration.
  std::vector<BattleUnitPtr> GetCanAttackBattleEnemyListInRangeWithoutTarget(Vec2 pos, float range,
                                                                             const std::vector<int>& alreadyAttackList,
                                                                             BattleObjectCampType camp) const;
  /// The element items within `range` of the hero, the nearest first.
  std::vector<BattleObjectPtr> GetEffectElementItem(float range) const;
  /// The live lists, dead fighters included. They grow when a fighter is created, so walk them by index.
  const std::vector<BattleUnitPtr>& GetHostileUnitList(BattleObjectCampType camp) const;
  const std::vector<BattleUnitPtr>& GetAppointCampUnitList(BattleObjectCampType camp) const;
  std::vector<BattleBulletPtr> GetHostileBulletList(BattleObjectCampType camp) const;
  std::vector<BattleBulletPtr> GetAppointCampBulletList(BattleObjectCampType camp) const;
  int GetBattleEnemyNum() const { return Count(mEnemyUnits); }
  int GetCanAttackBattleEnemyNum() const;
  int GetNotDeadBattleEnemyNum() const;
  /// 99999 when that camp has no attackable fighter.
  float GetNearestEnemyDis(Vec2 pos, BattleObjectCampType camp) const;
  bool IsInBoundary(Vec2 pos) const;
  /// Whether an obstacle of the map stands there; never while `mIsSourceMaterial` is off.
  bool IsInSceneObjectRange(Vec2 pos) const;
  /// Where an auto-fight line ends: the point near `pos` that is farthest from the enemies, or one on the way there.
  Vec2 GetSafePos(Vec2 pos, float range) const;

  void SetTargetCampUnitEnterStaticStateExceptPlayer(BattleObjectCampType camp);
  void SetAllUnitEnterStaticExceptTarget(const BattleBaseObjectData* target);
  void SetAllUnitCancelStaticState();
  void HideAllUnit(const BattleBaseObjectData* notData);
  void CancelHideAllUnit();
  void KillAllEnemy();
  /// Calls in the pick-ups that wait for it.
  void RecoverAllReward();

  /// The lowest free place, from 1; 0 when there is none.
  int GetTurretPositionId() const;
  int GetSpiritPositionId() const;
  int GetSpiritNum() const;
  /// Numbers the ring's spirits afresh, the youngest first.
  void ResetSpiritPositionId();

  // Time scale and battle state

  float TimeScale() const { return mTimeScale * mBattleTimeRate; }
  /// The real seconds that a scaled step stands for; 0 in a pause.
  float Unscaled(float step) const { return TimeScale() == 0 ? 0 : step / TimeScale(); }
  void Pause();
  /// Does nothing unless the battle is paused.
  void Resume();
  /// Leaves the resume to the next touch, or the next frame of auto fight.
  void WaitResume() { mIsNeedResume = true; }
  /// Does nothing while the battle is held: a touch then is meant for what holds it.
  void ResumeIfWaiting();
  /// Stops the battle whatever pauses or resumes it meanwhile; those only say what it comes back to on `Release`.
  void Hold();
  /// Brings the battle back to the pause it would have had without the hold.
  void Release();
  bool IsHeld() const { return mIsHeld; }
  void OpenAutoFight();
  void CloseAutoFight();

  bool IsBossSequence() const {
    return mBattleState == BattleState::BOSS_APPEAR || mBattleState == BattleState::BOSS_DEAD;
  }
  bool CanDrawLine() const;
  bool CanDrawLineExceptMp() const;
  void StartDrawLine();
  void FinishDrawLine();
  void StartLineAttack();
  void CancelLineAttack();
  /// The hero has come to the end of a dash or an ace.
  void FinishLineAttack();
  void EndBulletTime() { SetBaseTimeScale(1); }

  void ClearLineMsg() { mLineMsg.clear(); }
  /// Keeps the point inside the hero's area.
  void AddLineMsg(Vec2 point);
  /// The origin for an empty line.
  Vec2 GetLastLinePoint() const { return mLineMsg.empty() ? Vec2() : Vec2(mLineMsg.back()); }

  void AddDpsParameter(const std::string& name, int num);

  // Waves and enemies (BattleWaves.cpp)

  /// Null when there is no such wave.
  BattleWaveData* GetWaveDataById(int id) const;
  BattleWaveData* GetCurWaveData() const { return GetWaveDataById(mCurWave); }
  bool IsLastWave() const { return mCurWave == mMaxWave; }
  /// Creates an enemy of the current difficulty with its view; null, and logged, for an unknown one.
  BattleViewPtr CreateEnemyUnitByConfig(const EnemySpawn& config);
  float GetCurDifficultyAttackCoefficient() const;
  float GetCurDifficultyHpCoefficient() const;
  float GetCurDifficultySpeedCoefficient() const;
  float GetCurDifficultyCreateSpeedCoefficient() const;

  // Progress (BattleProgress.cpp, BattleSnapshot.cpp, BattleDrops.cpp)

  /// Builds and registers the hero, and sets the battle coins and the shop's offers.
  std::shared_ptr<BattlePlayerObjectData> InitPlayer();
  BattleRoleInfoPtr GetCurRoleBattleInfo() const;
  void StartNextWave();
  /// The current wave is beaten: the next one starts, or the battle is won.
  void FinishWave();
  void NotifyGuideNext();
  /// Writes the snapshot that the run can be resumed from; never in the tutorial or after the result.
  void SaveBattleInfo();
  /// Victory and defeat: both open the result dialog, once a battle.
  void GameFinish();
  void BattleFailed();
  void BattleRebirth();

  void EnemyDrop(EnemyBaseType enemyType, Vec2 pos);
  void EnemyDropExp(Vec2 pos);
  void EnemyDropExpGuide(Vec2 pos);

  void ChangeTreasureMoney(int num) { mTreasureMoney += num; }
  bool IsOpenTreasureSystem() const;
  bool IsOpenTalentSystem() const { return !IsTutorial(); }

  // Guide tasks and the tutorial (BattleGuide.cpp)

  /// Reports progress: `num` replaces the value with `isSet`, and is added to it without.
  void UpdateGuideTaskProccess(GuideTaskType type, int num, bool isSet);
  /// Whether `mCurGuideTaskId` is not one of the ids that end a chain.
  bool HasGuideTask() const;
  void FinishBattleGuide();
  void SummonGuideEnemy();
  void SummonGuideLineAttackEnemy();
  void ReadyToGetExpGuide();
  void StartGuideKillEnemy();
  void FinishGuideKillEnemy() { mIsGuideDrawLine = false; }

  // Talent offers (skills/build/TalentOffers.cpp)

  /// Pauses the battle and opens the talent choice with these offers, fresh ones when there are none, unless it is
  /// open already.
  void StartSelectTalent(bool isLevelUp, BattleTalentList offers = {});
  /// The choice of a level that is open now stays with the saved run until it is made, so that a resumed run offers
  /// it again.
  void KeepLevelChoice() const;
  static void DropLevelChoice();
  /// In a resumed run, the kept choice of its hero's level, if any.
  void OfferKeptLevelChoice();
  /// Both give fewer offers when too few different talents are left.
  BattleTalentList GetComplexCanObtainTalent(int num);
  BattleTalentList GetGuideCanObtainTalent(int num);

  // The treasure shop (skills/build/TreasureOffers.cpp)

  /// A fresh row of offers, drawn from the treasures that the player has collected.
  BattleTreasureList GetRefreshTreasureList();
  BattleTreasureList GetComplexCanObtainTreasure(int num);
  int GetRefreshTreasureNeedMoney() const;
  BuyTreasureResult CanBuyTreasure(const BattleTreasureData& offer) const;
  /// The offer itself becomes the hero's. The caller asks `CanBuyTreasure` first.
  void BuyTreasure(const BattleTreasurePtr& offer);
  void SellTreasure(const BattleTreasurePtr& treasure);

  // Surprise offers (skills/build/SurpriseOffers.cpp)

  /// An elite leaves a chest with one of the chapter's surprises, each once a battle.
  void EnemyDropMysticalTreasureData(EnemyBaseType enemyType, Vec2 pos);
  void DropSurprise(const std::string& id, Vec2 pos);
  /// Any surprise that may drop now; empty for none.
  std::string GetSurprise() const;
  bool IsCanGetCurSurprise(const std::string& id) const;

  Ref<BattleScene> mScene;
  /// The battle's chapter or first tower stage.
  int mCurSelectChapter = 1;
  ChapterLevelType CurBattleMode = ChapterLevelType::None;
  BattleState mBattleState = BattleState::COMMON;

  std::shared_ptr<BattlePlayerObjectData> mPlayerData;
  /// The boss of the latest boss wave.
  BattleUnitPtr mBossData;
  /// All objects, in order of registration.
  std::vector<BattleObjectPtr> mBattleObjectList;
  /// Where the enemies stand, for the bullets to test only those nearby.
  FighterGrid mEnemyGrid;
  /// The next key of a skill slot.
  int uniqueSkillKey = 1;
  /// The points of the line being drawn or run.
  std::vector<Vec3> mLineMsg;

  /// 1, or 0.1 in slow motion, or 0 in a pause.
  float mTimeScale = 1;
  /// Multiplies `mTimeScale`: auto fight runs faster.
  float mBattleTimeRate = 1;
  bool mIsPause = false;
  bool mIsNeedResume = false;
  bool mIsHeld = false;
  /// While held: whether the battle would be paused.
  bool mIsPausedBeneath = false;
  /// The hero's fall has been handled.
  bool mIsGameOver = false;
  /// The result dialog has opened: the run no longer changes.
  bool mIsGameFinish = false;
  bool mIsAutoFight = false;
  float mWaitAutoDrawTime = 0;

  /// Counts from 1; 0 before the first wave.
  int mCurWave = 1;
  int mMaxWave = 1;
  int mCurWaveAlreadyKillEnemyNum = 0;
  /// Real seconds outside pauses.
  float mTotalTime = 0;
  int mAlreadyRebirthNum = 0;
  /// Shown on the HUD, though no rule counts them yet.
  int mKillNum = 0;
  std::vector<int> mRewardMsg;
  /// Random spawns keep clear of the map's obstacles. No battle asks for that yet.
  bool mIsSourceMaterial = false;
  /// Damage by skill name.
  OrderedMap<std::string, int> mDpsParameters;
  std::vector<std::shared_ptr<BattlefieldEffectData>> mBattlefieldEffectDataList;
  std::vector<BattleExecutionPtr> mBattlefieldExecutionList;

  BattleTalentList mCanSelectTalentDataList;
  BattleTreasureList mCanSelectTreasureDataList;
  std::vector<std::string> mAlreadyAppearMysticalTreasure;
  /// The battle coins, and how many adverts have been watched for more.
  int mTreasureMoney = 0;
  int mAlreadyBuyTreasureNum = 0;
  int mFreeRefreshTalentNum = 0;
  /// The battle time at which the talent choice last offered the next level of a pick; 0 for none yet in this battle.
  /// A run that is continued keeps it, as it keeps its clock.
  float mShowStartTime = 0;

  bool mIsPaintGuideTask = false;
  std::string mCurGuideTaskId = "1001";
  /// Carries over between battles.
  int mCurGuideTaskValue = 0;

  /// The tutorial holds the waves back, and allows drawing only with `mIsGuideDrawLine`.
  bool mIsGuide = false;
  bool mIsGuideDrawLine = false;
  bool mIsGuideInfiniteMp = false;
  // What the tutorial is waiting for.
  bool mIsGuideWaitMoveToTargetPos = false;
  bool mIsGuideWaitKillAllEnemy = false;
  bool mIsGuideWaitSummonEnemy = false;
  bool mIsGuideWaitSummonLineAttackEnemy = false;
  bool mIsGuideWaitDrawLineAttack = false;
  bool mIsGuideWaitMoveToGetExp = false;

 private:
  enum class IntroStep { Closeup, Greeting, PullBack, Over };

  void ResetRun();
  void ResetGuide();
  /// Keeps a pause standing, and takes effect after it.
  void SetBaseTimeScale(float scale);
  void UpdateObjects(float dt);
  void PruneObjects();
  void ClearObjects();
  void UpdateBattlefieldExecutionList(float dt);

  void InitBattleProcessData();
  void AppendWaves(int chapterId);
  BattleUnitPtr CreateEnemyDataByConfig(const EnemySpawn& config);
  float Difficulty(float Static_Chapter_t::*initial, std::string Static_Chapter_t::*perWave) const;
  /// The number of the current wave within its chapter or tower stage; 0 without one.
  int WaveInChapter() const;

  void TakeOverSavedRun();
  int CompletedWaves() const;
  void InitBattleStart();
  void UpdateBattleStart(float dt);
  void FinishBattleStart();
  void BattleProcessUpdate(float dt);
  bool IsNeedStartNextWave() const;
  void RecordTowerFloor() const;
  void AnnounceWave(const BattleWaveData& wave);
  int GetWaveStartTreasureMoney() const;
  void GameOver();
  void OpenResult(bool isWin, int finishedWaves);

  void UpdateGuideWaits(float dt);
  void ReportLineToGuide();
  void StartTutorialWave();
  void FinishCurGuideTask(const Static_GuideTask_t& task);
  void SummonDummies(std::initializer_list<Vec2> offsets);

  bool mIsInitFinish = false;
  int uniqueObjectKey = 1;
  /// The registry's fighters once more, by camp.
  std::vector<BattleUnitPtr> mPlayerUnits;
  std::vector<BattleUnitPtr> mEnemyUnits;
  float mPauseTimeScale = 1;

  std::vector<std::shared_ptr<BattleWaveData>> mBattleWaveDataList;
  IntroStep mBattleStartState = IntroStep::Over;
  float mBattleStartTimer = 0;
  /// The next wave continues a run (a resume, or a climb from a tower stage) and so pays nothing.
  bool mIsContinueBattleWave = false;
  bool mIsWaitNextWave = false;
  float mWaitNextTimer = 0;
  float mGuideTimer = 0;
};
