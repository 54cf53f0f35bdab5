// Draws the cards of a talent choice.

#include <algorithm>
#include <limits>
#include <numeric>
#include <ranges>

#include "battle/flow/BattleConfigData.h"
#include "battle/flow/BattleManager.h"
#include "battle/objects/BattleMath.h"
#include "battle/objects/BattlePlayerObjectData.h"
#include "data/Constant.h"
#include "data/StaticConfig.h"
#include "data/tables/BattleTables.h"
#include "model/save/SettingsStoreEx.h"
#include "skills/build/RunBuild.h"
#include "skills/build/TalentPools.h"
#include "ui/DialogManager.h"
#include "util/RandomHelper.h"
#include "util/Utils.h"

namespace {

constexpr int kNoLimit = std::numeric_limits<int>::max();

bool IsNewActive(const BattleTalentPtr& offer) {
  return IsActiveTalent(*offer) && !BattleManager::Instance->mPlayerData->IsAlreadyHaveTalent(*offer);
}

/// The odds of the pool's entries to join the offers, 0 for one that may not. As in every weighted draw, the pool's
/// first entry has one extra share.
std::vector<int> Shares(const BattleTalentList& pool, const BattleTalentList& offers, int newActiveLimit) {
  const bool hasRoomForActive = std::ranges::count_if(offers, IsNewActive) < newActiveLimit;
  std::vector<int> shares;
  for (const BattleTalentPtr& entry : pool) {
    const bool isRepeat = std::ranges::count(offers, entry->mTalentId, &BattleTalentData::mTalentId) > 0;
    const bool mayJoin = !isRepeat && (hasRoomForActive || !IsNewActive(entry));
    shares.push_back(mayJoin ? std::max(entry->mTalentWeight, 0) + (shares.empty() ? 1 : 0) : 0);
  }
  return shares;
}

/// Draws different talents into `offers` until it holds `count`, or nothing more can be drawn.
void DrawUpTo(int count, const BattleTalentList& pool, BattleTalentList& offers, int newActiveLimit = kNoLimit) {
  while (Count(offers) < count) {
    std::vector<int> bounds = Shares(pool, offers, newActiveLimit);
    std::partial_sum(bounds.begin(), bounds.end(), bounds.begin());
    if (bounds.empty() || bounds.back() == 0) return;
    const int roll = RandomHelper::RandomRange(0, bounds.back());
    offers.push_back(pool[std::ranges::upper_bound(bounds, roll) - bounds.begin()]);
  }
}

/// A pool that is too small to draw from is offered whole.
BattleTalentList Draw(int count, const BattleTalentList& pool, int newActiveLimit = kNoLimit) {
  if (Count(pool) < count) return pool;
  BattleTalentList offers;
  DrawUpTo(count, pool, offers, newActiveLimit);
  return offers;
}

/// The hero's classes, or all when it has none yet, that could fill every card.
std::vector<int> ClassesToNarrowTo(const BattlePlayerObjectData& hero) {
  std::vector<int> classes = hero.GetTalentClassList();
  if (classes.empty()) {
    for (int one = 1; one <= BattleConfigData::Instance->mTalentClassNum; ++one) classes.push_back(one);
  }
  std::erase_if(classes,
                [](int one) { return Count(TalentPools::GetAllCanObtainTalentByClass(one)) < kTalentOfferCount; });
  return classes;
}

/// Now and then all cards are of one class, which helps a build toward its evolution.
BattleTalentList ChoosePool(const BattlePlayerObjectData& hero) {
  const float chance = StaticConfig::GetFloatDataById("SelectTalentIdenticalProbability");
  if (chance * kChanceScale >= RandomHelper::RandomRange(1, kChanceScale)) {
    const std::vector<int> classes = ClassesToNarrowTo(hero);
    if (!classes.empty()) return TalentPools::GetAllCanObtainTalentByClass(RandomHelper::RandomItem(classes));
  }
  return TalentPools::GetAllCanObtainTalent();
}

/// The offers kept for that level; none when the text is of another level or names what no table holds.
BattleTalentList ReadLevelChoice(std::string_view text, int level) {
  const std::vector<std::string_view> parts = Utils::Split(text, ';');
  // The level, then one to three offers.
  if (parts.size() < 2 || Count(parts) > kTalentOfferCount + 1 || Utils::TryParse<int>(parts[0]) != level) return {};
  BattleTalentList offers;
  for (const std::string_view part : parts | std::views::drop(1)) {
    const std::vector<std::string_view> idAndLevel = Utils::Split(part, ':');
    if (idAndLevel.size() != 2) return {};
    const std::string id(idAndLevel[0]);
    const std::optional<int> offerLevel = Utils::TryParse<int>(idAndLevel[1]);
    const Static_ChapterAbility_t* row = StaticChapterAbility::GetChapterAbility(id);
    if (!row || !offerLevel || *offerLevel < 1 || *offerLevel > row->MaxLevel) return {};
    offers.push_back(MakeTalent(id, *offerLevel));
  }
  return offers;
}

}  // namespace

void BattleManager::StartSelectTalent(bool isLevelUp, BattleTalentList offers) {
  if (DialogManager::Instance->IsDialogExist(Constant::SelectTalentDialog)) return;
  Pause();
  mCanSelectTalentDataList = offers.empty() ? GetComplexCanObtainTalent(kTalentOfferCount) : std::move(offers);
  Params parameters;
  if (isLevelUp) parameters.Set("IsLevelUp", true);
  DialogManager::Instance->CreateDialog(Constant::SelectTalentDialog, std::move(parameters));
}

BattleTalentList BattleManager::GetComplexCanObtainTalent(int num) {
  const int freeSlots = mPlayerData->GetTalentLeftNumByType(BattleBaseSkillType::ACTIVE);
  const int activeChoices = freeSlots + mPlayerData->GetCanLvupTalentNumByType(BattleBaseSkillType::ACTIVE);
  BattleTalentList offers = Draw(std::min(activeChoices, num), ChoosePool(*mPlayerData), freeSlots);
  DrawUpTo(kTalentOfferCount, TalentPools::GetAllReplaceTalent(), offers);
  return offers;
}

BattleTalentList BattleManager::GetGuideCanObtainTalent(int num) {
  return Draw(num, TalentPools::GetAllCanObtainGuideTalent());
}

void BattleManager::KeepLevelChoice() const {
  if (IsTutorial()) return;
  std::string text = std::to_string(ToInt(mPlayerData->Attribute(AttributeType::CurLevel)));
  for (const BattleTalentPtr& offer : mCanSelectTalentDataList) {
    text += fmt::format(";{}:{}", offer->mTalentId, offer->mCurTalentLevel);
  }
  SettingsStoreEx::SetString(Constant::KEY_LEVEL_TALENT_CHOICE, text);
}

void BattleManager::DropLevelChoice() {
  const char* key = Constant::KEY_LEVEL_TALENT_CHOICE;
  if (SettingsStoreEx::HasKey(key)) SettingsStoreEx::DeleteKey(key);
}

void BattleManager::OfferKeptLevelChoice() {
  const std::string text = SettingsStoreEx::GetString(Constant::KEY_LEVEL_TALENT_CHOICE);
  if (text.empty()) return;
  BattleTalentList offers = ReadLevelChoice(text, ToInt(mPlayerData->Attribute(AttributeType::CurLevel)));
  // Another run's, or one that the snapshot saved with it has passed.
  if (offers.empty()) return DropLevelChoice();
  StartSelectTalent(true, std::move(offers));
}
