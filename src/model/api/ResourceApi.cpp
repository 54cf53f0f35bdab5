/*
 * Checks, pays and grants the player's goods. A reward entry enters through UpdateGoods, which
 * picks a grant path by goods type and hands back the goods to display; GrantAll joins such
 * results for a whole list. Prop changes made through UpdateProps are tested with PropIsEnough
 * before the user state is written, and are then announced on the message bus. Operations with a
 * callback report through Refuse and Accept.
 */
#include "model/api/ResourceApi.h"

#include <algorithm>

#include "battle/flow/RunningManager.h"
#include "data/Constant.h"
#include "data/rules/HeroRules.h"
#include "data/rules/RewardRules.h"
#include "data/rules/UnlockRules.h"
#include "data/tables/ChapterTables.h"
#include "data/tables/HeroTables.h"
#include "data/tables/ItemTables.h"
#include "model/api/ApiSupport.h"
#include "model/rewards/ShowRewardComponent.h"
#include "ui/MessageManager.h"

namespace ApiHelper {
namespace {

/// The first piece of this quality is a good moment to ask for a rating.
constexpr int kRatingPromptQuality = 5;

// A plain tip stands in when IsUIOpen says no for ResourceIsNot. In that case a prop that the
// tables do not know gives no message.
void ShowShortage(const std::string& propsID) {
  if (GameFunction::IsUIOpen(UIName::ResourceIsNot, false)) {
    GameFunction::SupplementResoures(propsID);
  } else if (const auto* prop = StaticProp::GetProps(propsID)) {
    ShowTip(prop->Name + "不足");
  }
}

void ShowFlyingIcons(const std::string& propsID, int64_t count) {
  if (!ShowRewardComponent::Instance) return;
  if (propsID == Constant::Gold_ID) ShowRewardComponent::Instance->ShowGoldGet(count);
  if (propsID == Constant::Diamond_ID) ShowRewardComponent::Instance->ShowDiamondGet(count);
}

GoodsList GrantPropGoods(const std::string& propsID, int64_t count) {
  const auto* prop = StaticProp::GetProps(propsID);
  if (!prop) return {};
  switch (static_cast<PropType>(prop->Type)) {
    case PropType::TimeGold: return GrantIdleGold(*prop);
    case PropType::TimeDraw: return GrantIdleDrawings(*prop);
    default: return GrantProps(propsID, count);
  }
}

GoodsList GrantChapterEquipment(const std::string& equipmentID) {
  // Quality and level follow from the player's current chapter, not from the reward entry. Without
  // a match nothing is granted.
  const GoodsInfoPtr piece = GameFunction::GetChapterLevelEquip(User().mChapterId, equipmentID);
  return piece ? GrantEquipment(equipmentID, piece->quality, piece->level) : GoodsList{};
}

GoodsList GrantHeroFragments(const std::string& roleID, int64_t count) {
  const auto* role = StaticRole::GetRole(roleID);
  // The cost of level 1 is the price of unlocking: if it is 50 fragments, a count of 2 adds 100.
  const auto unlockCost = role ? GameFunction::GetRoleLevelCost(*role, 1) : std::nullopt;
  if (!unlockCost) return {};
  UpdateProps(role->Fragment, count * unlockCost->fragments);
  // Names the hero and not the fragments, so a reward cell can show the hero's card.
  return {GameFunction::GetGoodsInfo(GoodsType::Role, roleID, 1)};
}

GoodsList GrantTreasure(const std::string& treasureID) {
  if (treasureID.empty()) return {};
  if (std::ranges::count(User().mTreasureIds, treasureID) == 0) {
    User().AddTreasure(treasureID);
    return {GameFunction::GetGoodsInfo(GoodsType::Treasure, treasureID, 1)};
  }
  const auto* treasure = StaticChapterTreasure::GetChapterTreasure(treasureID);
  return treasure ? GrantProps(Constant::TreasureTree_ID, treasure->DecomposeTreeCoin) : GoodsList{};
}

}  // namespace

// Equal signs need no sum: 5 owned and 3 more is enough, while a negative balance with a further
// cost is not. With different signs, 5 owned and a count of -5 leaves 0 and passes, but -6 fails.
bool PropIsEnough(const std::string& propsID, int64_t count, bool isShowTip) {
  const int64_t owned = User().PropCount(propsID);
  // Only counts of different signs are added, because that cannot overflow.
  const bool isEnough = (owned < 0) == (count < 0) ? count >= 0 : owned + count >= 0;
  if (!isEnough && isShowTip) ShowShortage(propsID);
  return isEnough;
}

bool PropIsEnough(const std::vector<std::string>& propsID, const std::vector<int64_t>& count, bool isShowTip) {
  if (propsID.empty() || propsID.size() != count.size()) return false;
  for (size_t i = 0; i < propsID.size(); ++i) {
    if (!PropIsEnough(propsID[i], count[i], isShowTip)) return false;
  }
  return true;
}

void UpdateProps(const std::string& propsID, int64_t count, const PropCallback& callBack) {
  // PropIsEnough has already shown the shortage, so the refusal carries no message of its own.
  if (!PropIsEnough(propsID, count, true)) return Refuse(callBack);
  const std::string changed = propsID == Constant::Drawing_ID ? GameFunction::GetRandomDraw() : propsID;
  if (changed.empty()) return Refuse(callBack);
  User().UpdateProps(changed, count);
  if (count > 0) ShowFlyingIcons(changed, count);
  // Sent after the user state is written, so that listeners read the new count.
  MessageManager::Instance->EmitMessage(Constant::MSG_UPDATE_PROPS);
  Accept(callBack, changed, count);
}

void UpdateProps(const std::vector<std::string>& propsID, const std::vector<int64_t>& count, const Callback& callBack) {
  if (propsID.size() != count.size()) return Refuse(callBack, kFaultyData);
  // The whole list is tested before the first change, because the loop below cannot take back an
  // entry already spent.
  if (!PropIsEnough(propsID, count, true)) return Refuse(callBack);
  for (size_t i = 0; i < propsID.size(); ++i) UpdateProps(propsID[i], count[i]);
  Accept(callBack);
}

GoodsList UpdateGoods(GoodsType goodsType, const std::string& goodsID, int64_t count) {
  switch (goodsType) {
    case GoodsType::Props: return GrantPropGoods(goodsID, count);
    // The count is not passed on for equipment and treasures, so an entry of either kind stands
    // for one item.
    case GoodsType::Equip: return GrantChapterEquipment(goodsID);
    case GoodsType::Role: return GrantHeroFragments(goodsID, count);
    case GoodsType::Treasure: return GrantTreasure(goodsID);
    default: return {};
  }
}

GoodsList GrantAll(const GoodsList& entries) {
  GoodsList granted;
  for (const GoodsInfoPtr& entry : entries) Append(granted, UpdateGoods(entry->type, entry->ID, entry->count));
  return granted;
}

void GainEquipment(const std::string& equipmentID, int quality, int level, const EquipmentCallback& callBack) {
  if (!StaticEquip::GetEquip(equipmentID)) return Refuse(callBack, "装备数据不存在:" + equipmentID);
  const int64_t uid = User().AddEquipment(equipmentID, quality, level);
  // A uid of 0 means that no piece was added, and the steps below need a real one.
  if (uid == 0) return Refuse(callBack);
  RunningManager::Instance->RefreshEquipMentInfo(uid);
  // Matches quality 5 exactly; a piece of quality 6 does not set off the prompt.
  if (quality == kRatingPromptQuality && !User().mIsHasEquipByQuality) {
    RunningManager::Instance->IsOpenFiveStar = true;
    User().HasEquipByQuality();
  }
  Accept(callBack, uid);
}

void ReceiveDiamond(int64_t count, const GoodsCallback& callBack) {
  // Uses the reward path so that the callback gets a list to display.
  Accept(callBack, UpdateGoods(GoodsType::Props, Constant::Diamond_ID, count));
}

}  // namespace ApiHelper
