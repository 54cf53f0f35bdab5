#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/objects/BattleUnitObjectData.h"
#include "model/state/BattleData.h"
#include "model/state/BattleRoleInfo.h"

enum class BattleLineAttackState { PREPARE_BEGIN = 1, BEGINING, EXCUTE, PREPARE_END, ENDING };

enum class BattleAceState { Banner = 1, Waiting, Release };

/// The hero in battle: a fighter with MP for drawing, levels, the dash and the ace, and the build of this run.
class BattlePlayerObjectData : public BattleUnitObjectData {
 public:
  void Init() override;
  void InitByBattleRoleInfo(BattleRoleInfoPtr info);
  void BattleUpdate(float time) override;
  void Onhurt(const BattleHurtData& hData) override;
  /// Back on its feet with full HP, and for a moment proof against every hit.
  void ReBirth();
  /// Whether the protection after a revive still holds.
  bool IsGuarded() const { return mReviveGuardTime > 0; }
  void RecoveryHpAtWaveStart();

  /// Names the hero's unit template and portraits.
  std::string GetModID() const;
  WeaponType GetWeaponType() const;
  /// The ';'-separated skills that come with the hero's type of weapon; "0" or empty for none.
  std::string GetInitialActiveTalent() const;

  /// The tutorial's try-out of another hero.
  void AddChangeRoleEffect();
  void CancelChangeRoleEffect();

  // The snapshot

  /// It shares the attributes, talents, treasures and offers with the live battle, and copies skills and coins.
  std::shared_ptr<BattlePlayerSaveData> GetSaveData();
  /// After `InitByBattleRoleInfo`.
  void InitBySaveData(const std::shared_ptr<BattlePlayerSaveData>& data);

  // Experience

  float GetCurExp() const { return Attribute(AttributeType::CurExp); }
  /// 0 once the last level is reached.
  float GetMaxExp() const { return Attribute(AttributeType::MaxExp); }
  void SetCurExp(float num) { mAttributeComponent->SetBaseAbilityByType(AttributeType::CurExp, num); }
  void ChangeCurExp(float num) { mAttributeComponent->ChangeBaseAbilityByType(AttributeType::CurExp, num); }
  void LevelUp();

  // MP

  void RecoveryMp(float num) { Refill(AttributeType::Mp, AttributeType::MaxMp, num); }
  float GetMpRecovery() const { return Attribute(AttributeType::MpRecovery); }
  /// Costs nothing during free drawing.
  void ConsumeMp(float num);
  float GetDrawLineStartConsumeMp() const { return Attribute(AttributeType::DrawLineStartConsumeMp); }
  float GetDrawLineTimeConsumeMp() const { return Attribute(AttributeType::DrawLineTimeConsumeMp); }
  float GetDrawLineDistanceConsumeMp() const { return Attribute(AttributeType::DrawLineDistanceConsumeMp); }
  bool isHaveMpToStartDrawLine() const { return GetCurMp() >= GetDrawLineStartConsumeMp(); }
  void ConsumeStartDrawLineMp() { ConsumeMp(GetDrawLineStartConsumeMp()); }
  /// Lengthens the line being drawn and pays for it.
  void UpdateDrawLineDistanceConsumeMp(float dis, bool isAutoFight);
  /// The length that the MP left can pay for.
  float GetCurMpCanDrawMaxDis(bool isAutoFight) const;

  // The dash and the ace

  /// Takes the drawn line: a closed shape with full rage releases the ace, anything else is run.
  void StartLineAttack();
  /// Whether a line drawn now, `mAlreadyDrawLineDis` long, releases the ace rather than a dash.
  bool IsAceLine(const std::vector<Vec3>& line) const;
  void StartAce();
  void UseSpecialSkill();
  /// Whether the enemy is safe from the running line, at that distance along it.
  bool IsAlreadyLineAttack(const BattleUnitObjectData& enemy, float curPos) const;

  // Talents (skills/build/OwnedTalents.cpp)

  /// Takes an offer: one of level 1 becomes a new talent, any other raises the owned one by a level.
  void SelectOneTalent(const BattleTalentPtr& talent);
  void MaxLvOneTalent(const BattleTalentData& talent);
  void MaxLvAllTalent();

  /// The slots shown, and those of them that can be used.
  static int GetTalenUpperLimitByType(BattleBaseSkillType type);
  int GetTalentMaxHaveNumByType(BattleBaseSkillType type) const;
  int GetTalentNumByType(BattleBaseSkillType type) const;
  /// Negative when taking all offers has overfilled the slots.
  int GetTalentLeftNumByType(BattleBaseSkillType type) const;
  bool CanGetTalentByType(BattleBaseSkillType type) const { return GetTalentLeftNumByType(type) > 0; }
  int GetCanLvupTalentNumByType(BattleBaseSkillType type) const;
  /// Every active talent is at its highest level; true when there is none, too.
  bool IsNotHaveCanLevelUpTalent() const { return GetCanLvupTalentNumByType(BattleBaseSkillType::ACTIVE) == 0; }
  bool IsAlreadyHaveTalent(const BattleTalentData& talent) const { return GetTalentById(talent.mTalentId) != nullptr; }
  BattleTalentList GetActiveBattleTalentDataList() const;
  BattleTalentList GetPassiveBattleTalentDataList() const;
  /// The last one of that id, and the last one below its highest level; null for none.
  BattleTalentPtr GetTalentById(const std::string& id) const;
  BattleTalentPtr GetOneNotMaxLvTalent() const;
  /// An offer of the next level for each talent that has one.
  BattleTalentList GetCanLvupBattleTalentDataList() const;
  /// The classes of the active talents, in order of first appearance.
  std::vector<int> GetTalentClassList() const;
  int GetActiveTalentNumByClass(int talentClass) const;
  int GetMaxlevelActiveTalentNumByClass(int talentClass) const;
  int GetMaxlevelActiveTalentNum() const;
  int GetMaxTalentLevel() const;
  bool IsAlreadyEvolution(TalentClass talentClass) const;
  /// What the passive talents and the attribute treasures add up to.
  AttributeMap GetPassiveBattleTalentAttribute() const;

  // Treasures (skills/build/OwnedTreasures.cpp)

  /// Takes the treasure, then mixes and composes whatever can be.
  void GetOneTreasure(const BattleTreasurePtr& treasure);
  /// Takes back its attributes and its skill. Does nothing for one that is not owned.
  void RemoveOneTreasure(BattleTreasurePtr treasure);

  /// The slots shown, and those of them that can be used.
  static int GetTreasureUpperLimit();
  int GetTreasureMaxHaveNum() const;
  int GetCurTreasureNum() const { return Count(mBattleTreasureDataList); }
  /// How many of the same id and level are owned.
  int GetAppointTreasureNum(const BattleTreasureData& treasure) const;
  /// Whether taking it would compose.
  bool CanLevelUpTreasure(const BattleTreasureData& treasure) const;
  bool CanGetTreasure(const BattleTreasureData& treasure) const;

  int mCurLinePointPos = 0;
  BattleLineAttackState mBattleLineAttackState = BattleLineAttackState::PREPARE_BEGIN;
  int mLineAttackHitNum = 0;
  int mLineAttackKillNum = 0;
  float mLastLineMoveDir = 0;
  /// Stays set after an ace until the next line is run, so that auto fight dashes between two aces.
  bool mIsAce = false;
  float mAceLastDir = 0;
  float mAlreadyDrawLineDis = 0;
  float mAlreadyMoveLineDis = 0;
  bool mIsMixTreasure = false;
  int mMixTreasureType = 1;
  /// While not 0, the MP bars flash.
  float mNoMpPaintTimer = 0;
  BattleTalentList mBattleTalentDataList;
  BattleTreasureList mBattleTreasureDataList;
  BattleRoleInfoPtr mBattleRoleInfo;

 private:
  /// An enemy that the running line has struck.
  struct LineAttackRecord {
    int unit;
    int attackNum;
    /// The distance along the line of the last strike.
    float attackPos;
  };

  void InitAttributes(const BattleRoleInfo& info);
  void RestoreSkills(const BattlePlayerSaveData& data);
  bool CanLevelUp() const;
  void ResetCurLevelExp();
  void UpdateFreeDrawing(float time);
  void UpdateReviveGuard(float time);
  float MpPerLength(bool isAutoFight) const;

  void UpdateLineAttack(float step);
  void EnterLineState(BattleLineAttackState state);
  void BeginDash();
  Vec2 LineStart() const;
  void UpdateDash(float step);
  /// Tells whether the last point is reached.
  bool MoveAlongLine(float distance);
  void CountDashStep(float length);
  void SetShape(float shape);
  void StrikeEnemies();
  void Strike(BattleUnitObjectData& enemy, float angle);
  void StrikeBullets();
  void AddLineAttackUnit(const BattleUnitObjectData& enemy, float pos);
  void FinishLineAttack();
  void ReturnToIdle();
  void UpdateAce(float step);
  void EndAce();

  void GetNewTalentEffect(const BattleTalentPtr& talent);
  void LevelUpTalentEffect(BattleTalentData& talent);
  /// The class that is ready to evolve, if any.
  TalentClass CheckEvolution() const;
  void StartEvolution(TalentClass talentClass);
  void FinishTalentChange();

  void GetTreasureEffect(const BattleTreasureData& treasure);
  void RemoveTreasureEffect(const BattleTreasureData& treasure);
  void ComposeOneTreasure(const std::string& id, int level);
  void RemoveAppointTreasure(const std::string& id, int level);
  void MixTreasures();
  /// Tells whether anything was composed.
  bool ComposeAllTreasure();

  /// Battle seconds left of the protection after a revive.
  float mReviveGuardTime = 0;
  float mLineAttackTimer = 0;
  std::vector<LineAttackRecord> mAlreadyLineAttackUnit;
  BattleAceState mAceState = BattleAceState::Banner;
  float mAceTimer = 0;
};
