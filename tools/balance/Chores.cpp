/*
 * Acts for the player between battles: `GameFunction` and the tables tell what is open, due or
 * affordable, and `ApiHelper` carries it out. The calls share their state through the one
 * `UserModel`, so the loops here read it again on every turn and keep no balances of their own.
 * `Upgrade` spends in order of priority: the hero on duty is raised before the equipment, and the
 * other heroes get what is left.
 */
#include "tools/balance/Chores.h"

#include "data/Constant.h"
#include "data/StaticConfig.h"
#include "data/rules/GameFunction.h"
#include "data/tables/FeatureTables.h"
#include "data/tables/HeroTables.h"
#include "data/tables/ItemTables.h"
#include "data/tables/TaskTables.h"
#include "model/api/ApiHelper.h"
#include "model/state/UserModel.h"
#include "util/RandomHelper.h"

namespace Chores {
namespace {

constexpr int kTenDraws = 10;

// The instance must exist before any chore runs, because the pointer is followed without a test.
UserModel& User() { return *UserModel::Instance; }

bool IsOpen(UIName feature) { return GameFunction::IsUIOpen(feature, false); }

// `WatchAdverts` raises this event once for each box that it opens, whatever the box gave.
void CountAdvert() { GameFunction::ExecTaskEvent(TaskType::AdsOnce); }

// A balance equal to the price is enough: 20 fragments and 500 gold pay for a cost of 20 and 500.
bool CanPay(const std::string& material, int64_t count, int64_t gold) {
  return User().PropCount(material) >= count && User().PropCount(Constant::Gold_ID) >= gold;
}

// Chapter boxes and tower rewards are taken one by one until their red marks go out, so each claim
// has to change what its mark is computed from.
void CollectGifts() {
  if (GameFunction::SignInIsRed()) ApiHelper::SignIn();
  ApiHelper::Receive7DayGiftBag();
  if (GameFunction::OnHookIsRed()) ApiHelper::RececiveOnHookReward(1);
  if (IsOpen(UIName::Shop)) ApiHelper::OpenShopOnHookBox();
  while (GameFunction::ChapterBoxIsRed()) ApiHelper::ReceiveChapterBox(GameFunction::GetChapterBox());
  while (GameFunction::EndLessIsRed()) ApiHelper::ReceiveClimbTowerReward();
  if (User().mClimbTowerRankIndex != 0) ApiHelper::ReceiveRankReward();
}

/// The cats are asked for the fragments of the hero on duty.
void GreetCats() {
  for (const auto& [id, cat] : User().mTravelCatInfos) {
    if (cat->downTime <= 0) ApiHelper::ReceiveTravelCatReward(id);
  }
  // The blessing goes to whoever is on duty now, which `SendStrongestHero` may have changed in the
  // last `Upgrade`.
  ApiHelper::TravelCatBless(StaticRole::GetRole(GameFunction::GetOnWarRole()->ID)->Fragment);
}

/// One cast in three is taken to miss.
void Fish() {
  // With a `FishMaxTimes` of 3 this gives 2 catches, and the third cast is the miss.
  const int catches = StaticConfig::GetIntDataById("FishMaxTimes") - 1;
  while (User().mFishingTimes > 0) {
    ApiHelper::StartFish();
    for (int i = 0; i < catches; ++i) {
      // Ids and weights are matched by position, and each catch is drawn anew, so the same fish
      // can come twice.
      const std::string fish =
          RandomHelper::RandomItemByWeights(StaticFishing::GetFishID(), StaticFishing::GetFishWeights());
      ApiHelper::GetFish(fish, FishWaveType::All);
    }
  }
}

// Points are claimed before the chests' red mark is read, so a chest that they unlock can be
// opened on the same visit.
void CollectTasks() {
  for (const Static_Task_t* task : StaticTask::GetTasksByKind(TaskKind::Daily)) {
    const DailyTaskInfoPtr progress = User().mDailyTaskInfos.Get(static_cast<TaskType>(task->TaskType));
    // A task without a progress record is not due, and that also keeps the next line from
    // following a null pointer.
    const bool isDue = progress && progress->taskStatus != TaskStatus::Received;
    if (isDue && progress->times >= task->CompleteNumber) ApiHelper::ReciveDailyTaskPoint(progress->taskType);
  }
  if (GameFunction::DailyTaskIsRed()) {
    // The mark tells that something waits but not which chest, so every row is tried.
    for (const Static_DailyReward_t& chest : StaticDailyReward::GetAllDatas()) {
      ApiHelper::ReceiveDailyTaskReward(chest.ID);
    }
  }
  if (GameFunction::AchievementRedTip()) {
    for (const Static_Task_t* task : StaticTask::GetTasksByKind(TaskKind::Achievement)) {
      ApiHelper::ReceiveAchievementReward(task->ID);
    }
  }
  while (GameFunction::GuideTaskIsRed()) ApiHelper::ReceiveGuideTaskReward();
}

void CollectPass() {
  for (const Static_BattlePass_t& row : StaticBattlePass::GetAllDatas()) {
    ApiHelper::ReceiveBattlePassDailyReward(row.Level);
    ApiHelper::ReceiveBattlePassSeasonReward(row.Level);
  }
}

void OpenMysteryBoxes() {
  // A missing box record counts as no draws today. With a limit of 30 and 25 opened, one more draw
  // fits, but ten would make 35 and are refused.
  const auto canDraw = [](int draws) {
    const ShopBoxInfoPtr box = User().mShopBoxs.Get(ShopBoxType::Goods);
    return (box ? box->dayOpenTimes : 0) + draws <= StaticConfig::GetIntDataById("ShopBoxGoodsCount");
  };
  while (canDraw(1) && User().PropCount(Constant::BoxKey_ID) > 0) ApiHelper::OpenShopGoodsBox(1, false, false);
  // Keys go first and use up the same daily limit, so diamonds are spent only if a full ten still
  // fits.
  while (canDraw(kTenDraws) && User().PropCount(Constant::Diamond_ID) >= ApiHelper::GetShopGoodsBoxPrice(kTenDraws)) {
    ApiHelper::OpenShopGoodsBox(kTenDraws, false, false);
  }
}

void GrowTree() {
  if (User().mTreasureTreeStatus == TreasureTreeStatus::Complete) ApiHelper::EndUpgradeTreaseureTree();
  // The status is read again after the line above, so a tree that has just finished can start its
  // next upgrade at once.
  if (User().mTreasureTreeStatus == TreasureTreeStatus::None) ApiHelper::StartUpgradeTreasureTree();
}

/// Recruits the hero and raises it as far as the fragments and the gold go.
void RaiseHero(const Static_Role_t& role) {
  while (true) {
    // Looked up on each turn, since recruiting creates the record. A new hero is priced at level 1
    // and unlocked, then found here and priced at level 2, until there is no further cost or it
    // can't be paid.
    const RoleInfoPtr hero = User().mRoleInfos.Get(GameFunction::GetRoleUIDByID(role.Id));
    const auto cost = GameFunction::GetRoleLevelCost(role, hero ? hero->level + 1 : 1);
    if (!cost || !CanPay(role.Fragment, cost->fragments, cost->gold)) return;
    if (hero) {
      ApiHelper::UpgradeRoleLevel(hero->UID);
    } else {
      ApiHelper::UnlockRole(role.Id);
    }
  }
}

void SendStrongestHero() {
  const auto power = [](const auto& owned) {
    return GameFunction::GetRoleFightPower(owned.second->ID, owned.second->level);
  };
  // The key of the map is the UID that the call needs. At least one hero must be owned, and on
  // equal power the first one found wins.
  ApiHelper::OnWarRole(std::ranges::max_element(User().mRoleInfos, {}, power)->first);
}

/// Wears the best pieces and decomposes the rest, but for the best weapon of each kind.
void SortEquipment() {
  ApiHelper::QuicklyOnEquipment();
  // Gathered first and broken up in one call, so that the map does not change while it is walked.
  std::vector<int64_t> spare;
  for (const auto& [uid, piece] : User().mEquipmentInfos) {
    const Static_Equip_t& row = *StaticEquip::GetEquip(piece->ID);
    const auto slot = static_cast<EquipmentType>(row.Position);
    // The best is sought by slot and weapon type together: of two weapons of one type the lower
    // score goes, while the best of another type stays.
    if (uid != GameFunction::GetMaxScoreEquipment(slot, static_cast<WeaponType>(row.WeaponType))) spare.push_back(uid);
  }
  if (!spare.empty()) ApiHelper::BreakEquipment(spare);
}

/// The lowest slot that can be paid for comes first.
void StrengthenSlots() {
  while (true) {
    EquipmentSlotInfoPtr lowest;
    for (const auto& [type, slot] : User().mEquipmentSlotInfos) {
      const auto* cost = StaticEquipStrengthen::GetEquipStrength(slot->level + 1);
      const std::string& drawing = StaticEquipPosition::GetEquipmentSlot(type)->Drawing;
      // An empty slot, or one with no row for its next level, is passed over, so it can't hold up
      // the others.
      const bool isPossible = slot->equipmentUID != 0 && cost && CanPay(drawing, cost->CostPaper, cost->CostGold);
      // On equal levels the first slot wins. Slots at 2, 2 and 4 become 3, 2, 4 and then 3, 3, 4
      // while the payment lasts.
      if (isPossible && (!lowest || slot->level < lowest->level)) lowest = slot;
    }
    if (!lowest) return;
    ApiHelper::UpgradeEquipmentSlot(lowest->type);
  }
}

void LearnInbornTalents() {
  // Passes go on until one teaches nothing, so the loop ends even if the red mark stays on. This
  // needs the callback to have run before the next pass is decided.
  for (bool hasLearned = true; hasLearned && GameFunction::InbornIsRed();) {
    hasLearned = false;
    for (const Static_NeigongTalent_t& talent : StaticNeigongTalent::GetAllDatas()) {
      ApiHelper::NeiGongTalentUpLevel(talent.Id, [&](ApiErrCode code) { hasLearned |= code == ApiErrCode::Ok; });
    }
  }
}

}  // namespace

void WatchAdverts() {
  if (IsOpen(UIName::Shop)) {
    for (const auto open : {ApiHelper::OpenShopGoldBox, ApiHelper::OpenShopDrawBox, ApiHelper::OpenShopDiamondBox}) {
      open({});
      CountAdvert();
    }
  }
  // Brings the status up to date before the next line reads it.
  ApiHelper::RefreshAdsBoxStatus();
  if (IsOpen(UIName::AdsBox) && User().mAdsBoxStatus == AdsBoxStatus::Appear) {
    GameFunction::ExecTaskEvent(TaskType::OpenMainUIAdsOnce);
    ApiHelper::ReceiveAdsBox();
    CountAdvert();
  }
}

void Collect() {
  CollectGifts();
  if (IsOpen(UIName::Cat)) GreetCats();
  if (IsOpen(UIName::Fish)) Fish();
  // Tasks and the pass come last, so that progress made by the chores above can be claimed on the
  // same visit.
  CollectTasks();
  if (GameFunction::BattlePassIsRed()) CollectPass();
}

void Upgrade() {
  if (IsOpen(UIName::Shop)) OpenMysteryBoxes();
  if (IsOpen(UIName::DivineTree)) GrowTree();
  if (IsOpen(UIName::Role)) RaiseHero(*StaticRole::GetRole(GameFunction::GetOnWarRole()->ID));
  if (IsOpen(UIName::Equip)) {
    SortEquipment();
    StrengthenSlots();
  }
  if (IsOpen(UIName::Role)) {
    for (const Static_Role_t& role : StaticRole::GetAllDatas()) RaiseHero(role);
    // Chosen only after all heroes have been raised, as the new levels decide who is strongest.
    SendStrongestHero();
  }
  LearnInbornTalents();
}

}  // namespace Chores
