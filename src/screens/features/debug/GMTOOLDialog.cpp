/*
 * Builds a list of tappable rows from the hero, equipment and prop tables, each row granting its
 * own thing through the game API. The dialog gives a row its goods type, id and grant function,
 * and the row itself knows nothing of how the grant is made. The type decides how the holding is
 * shown, while the functions in the anonymous namespace decide the amount or roll and the tip
 * shown on success.
 */
#include "screens/features/debug/GMTOOLDialog.h"

#include "data/rules/HeroRules.h"
#include "data/rules/ListCells.h"
#include "data/tables/ChapterTables.h"
#include "data/tables/HeroTables.h"
#include "data/tables/ItemTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "model/api/HeroApi.h"
#include "model/api/ResourceApi.h"
#include "model/rewards/GoodsLook.h"
#include "model/state/UserModel.h"
#include "ui/DialogManager.h"
#include "ui/EngineHelper.h"

namespace {

constexpr int kPropsPerTap = 50;

/// A callback for any operation of the game API.
auto TipOnSuccess(const char* tip) {
  // The trailing auto pack accepts whatever results an operation passes after its code. Only the
  // pointer to the tip is captured, so the text must outlive the call, as string literals do.
  return [tip](ApiErrCode code, const auto&...) {
    if (code == ApiErrCode::Ok) DialogManager::Instance->AddTipDialog(tip);
  };
}

void AddFragment(const std::string& fragId) {
  // The tip spells out the amount, so it has to change together with kPropsPerTap.
  ApiHelper::UpdateProps(fragId, kPropsPerTap, TipOnSuccess("获得50个碎片"));
}

void AddProps(const std::string& propsID) { ApiHelper::UpdateProps(propsID, kPropsPerTap, TipOnSuccess("获得道具")); }

void UnlockRole(const std::string& roleID) { ApiHelper::UnlockRole(roleID, TipOnSuccess("获得该角色")); }

/// A piece as the current chapter would drop it.
void AddEquip(const std::string& equipID) {
  const auto* chapter = StaticChapter::GetChapter(UserModel::Instance->mChapterId);
  // Without a row for the current chapter there are no drop weights to draw from, and nothing is
  // granted.
  if (!chapter) return;
  // The weights and the levels are parallel lists: drawing index 1 takes the second level. An
  // index with no level gives an empty result, which the check below turns into no grant.
  const auto level = ListCells::At<int>(chapter->EquipDropLevel, ListCells::DrawIndex(chapter->EquipDropLevelWeight));
  // Qualities start at 1, so drawing index 0 gives quality 1 and index 2 gives quality 3.
  const int quality = 1 + ListCells::DrawIndex(chapter->EquipDropQualityWeight);
  if (level) ApiHelper::GainEquipment(equipID, quality, *level, TipOnSuccess("获得装备"));
}

}  // namespace

void GMItem::Describe(Schema<GMItem>& s) {
  s.Field("mName", &GMItem::mName);
  s.Field("mCount", &GMItem::mCount);
  s.Field("mIcon", &GMItem::mIcon);
  s.Field("mBg", &GMItem::mBg);
  s.Action("ButtonClick", &GMItem::ButtonClick);
}

void GMItem::Init(GoodsType type, const std::string& id, Grant grant) {
  mType = type;
  mItemID = id;
  mCallBack = std::move(grant);
  const GoodsLook look = GoodsLook::Of(type, id);
  mName->text = look.name;
  EngineHelper::UpdateSprite(look.icon, mIcon);
  EngineHelper::UpdateSprite(fmt::format("Common/RoleUI/item_bar_colour_{}", look.quality), mBg);
  // Reads mType and mItemID, so both must be set before this call.
  ShowHolding();
}

void GMItem::ShowHolding() {
  // Equipment has no holding to show here, so the counter is hidden together with its parent.
  // Props show a number and heroes show whether they are owned.
  mCount->GetNode()->Parent()->SetActive(mType != GoodsType::Equip);
  if (mType == GoodsType::Props) mCount->text = std::to_string(UserModel::Instance->PropCount(mItemID));
  if (mType == GoodsType::Role) {
    const bool isOwned = GameFunction::RoleIsUnlocked(mItemID);
    mCount->text = isOwned ? "<color=#00FF07>已获得</color>" : "<color=#000000>未获得</color>";
  }
}

void GMItem::ButtonClick() {
  // Init must have run before a tap can arrive, since calling an empty std::function throws
  // std::bad_function_call.
  mCallBack(mItemID);
  ShowHolding();
}

void GMTOOLDialog::Describe(Schema<GMTOOLDialog>& s) {
  s.Base<BaseDialog>();
  s.Field("mGMItem", &GMTOOLDialog::mGMItem);
  s.Field("mRoleRoot", &GMTOOLDialog::mRoleRoot);
  s.Field("mEquipRoot", &GMTOOLDialog::mEquipRoot);
  s.Field("mPropsRoot", &GMTOOLDialog::mPropsRoot);
  s.Field("mFragmentRoot", &GMTOOLDialog::mFragmentRoot);
  s.Action("ButtonClick", &GMTOOLDialog::ButtonClick);
}

void GMTOOLDialog::OnStart() {
  for (const auto& role : StaticRole::GetAllDatas()) {
    // A fragment is an ordinary prop under the hero's Fragment id, so its row shows a prop count;
    // the hero's own row uses the hero id.
    Instantiate(mGMItem, mFragmentRoot)->Init(GoodsType::Props, role.Fragment, AddFragment);
    Instantiate(mGMItem, mRoleRoot)->Init(GoodsType::Role, role.Id, UnlockRole);
  }
  for (const auto& equip : StaticEquip::GetAllDatas()) {
    Instantiate(mGMItem, mEquipRoot)->Init(GoodsType::Equip, equip.Id, AddEquip);
  }
  for (const auto& prop : StaticProp::GetAllDatas()) {
    Instantiate(mGMItem, mPropsRoot)->Init(GoodsType::Props, prop.Id, AddProps);
  }
}

void GMTOOLDialog::ButtonClick(const std::string& parameter) {
  if (parameter == "close") ClickClose();
}
