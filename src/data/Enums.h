/*
 * Fixes the numbers behind the kinds of goods, tasks, equipment, talents and battle objects. The
 * rules code casts whole-number table columns straight to these types, for instance an equipment
 * row's Position to EquipmentType, and the cast does not check the number. Renumbering a member
 * therefore changes the meaning of existing cells and saves. The two arrays at the end list the
 * real slots and weapon types, so that they can be looped over.
 */
#pragma once

#include "engine/core/Enum.h"

// The enumerations that table cells hold. Their values are also stored in saves.

/// The features that open with progress. There is no 13.
DESCRIBED_ENUM(UIName, Role = 0, Equip = 1, Scene = 2, Battle = 3, Shop = 4, AdsBox = 5, Fish = 6, DivineTree = 7,
               BattlePass = 8, ClimbTower = 9, AutoFight = 10, Talent = 11, Treasure = 12, Recasting = 14, Cat = 15,
               ResourceIsNot = 16, NeiGongTalent = 17);

// Equip, Role and Treasure have other numbers here than in UIName, so a value of one type must not
// be cast to the other.
DESCRIBED_ENUM(GoodsType, None = 0, Props = 1, Equip = 2, Role = 3, Treasure = 4);

/// The last four are worth some minutes of idle income.
DESCRIBED_ENUM(PropType, None = 0, Currency = 1, EquipMaterial = 2, RoleFragment = 3, BoxKey = 4, DayilyPoint = 5,
               TimeGold = 601, TimeDraw = 602, DropChapterGold = 701, DropChapterDraw = 702);

// The numbers match the Position column of the equipment table, and the type is also the key of
// the player's equipment slots.
DESCRIBED_ENUM(EquipmentType, None = 0, Weapon = 1, Necklace = 2, Ring = 3, Hat = 4, Scarf = 5, Shoes = 6);

// The WeaponType columns of heroes and of equipment both use these numbers; a weapon suits a hero
// when the two are equal.
DESCRIBED_ENUM(WeaponType, None = 0, Sword = 1, Knife = 2, Hammer = 3, Staff = 4);

DESCRIBED_ENUM(ShopBoxType, None = 0, Diamond = 1, Goods = 2, Draw = 3, Gold = 4);

DESCRIBED_ENUM(ChapterLevelType, None = 0, Level = 1, ClimbTower = 2);

DESCRIBED_ENUM(TaskKind, None = 0, Daily = 1, Week = 2, Achievement = 3, MainGuide = 4, BattlePassDaily = 5,
               BattlePassSeason = 6);

/// The event that advances a task.
DESCRIBED_ENUM(TaskType, None = 0, KillMonsterOnce = 101, KillBossOnce = 102, EquipmentBrokenOnce = 201,
               GameLevelID = 301, GameLevelOnce = 302, RoleUpLevel = 401, RoleUpLevelOnce = 402, ShopOpenBoxOnce = 501,
               ShopBuyOnce = 502, EquipmentStrengthOnce = 601, EquipmentStrengthLevel = 602,
               OpenShopOnHookBoxOnce = 701, FishOnce = 801, TreasureTreeUplevel = 901, TreasureTreeBreach = 902,
               ReceiveOnHookRewardOnce = 1001, ReceiveTravelCatRewardOnce = 1002, SkillAwakening = 1003,
               FightPowerMax = 1004, AdsOnce = 10001, OpenShopGoldBoxOnce = 10002, OpenShopDrawBoxOnce = 10003,
               OpenShopDiamondBoxOnce = 10004, OpenMainUIAdsOnce = 10005, OpenShopGoodsBoxOnce = 10006);

DESCRIBED_ENUM(TaskStatus, None = 0, Pending = 1, Completed = 2, Received = 3);

DESCRIBED_ENUM(TalentClass, None = 0, Fire = 1, Wind = 2, Thunder = 3, Blade = 4);

/// What a task on the battle screen counts.
DESCRIBED_ENUM(GuideTaskType, NONE = 0, ONE_LINE_ATTACK_KILL_ENEMY = 1, KILL_ENEMY = 2, FINISH_WAVE = 3,
               MAX_TALENT_NUM = 4, USE_ACE = 5, KILL_BOSS = 6, OPEN_AUTO_FIGHT = 7, USE_ALL_MP = 8, LEVEL = 9,
               MAX_TALENT_LEVEL = 10);

// Numbering starts at 1, so a zeroed value matches no member.
DESCRIBED_ENUM(BattlefieldEffectType, UnitEffect = 1, BattlefieldExecution = 2);

// NONE is 3 here, unlike the None of GoodsType or TaskStatus, so a zeroed value is not NONE.
DESCRIBED_ENUM(BattleObjectCampType, PLAYER = 1, ENEMY = 2, NONE = 3);

DESCRIBED_ENUM(EnemyBaseType, Common = 1, Elite = 2, Boss = 3);

DESCRIBED_ENUM(BattleBaseSkillType, ACTIVE = 1, PASSIVE = 2);

// None is left out, so a loop over this array meets real slots only, in the order of their
// numbers.
inline constexpr EquipmentType kEquipmentSlots[] = {EquipmentType::Weapon, EquipmentType::Necklace,
                                                    EquipmentType::Ring,   EquipmentType::Hat,
                                                    EquipmentType::Scarf,  EquipmentType::Shoes};

// Written out by hand: a new member of WeaponType must be added here too.
inline constexpr WeaponType kWeaponTypes[] = {WeaponType::Sword, WeaponType::Knife, WeaponType::Hammer,
                                              WeaponType::Staff};
