/*
 * Shows goods in three ways: a sorted list of a grant, the name and description of one item, and
 * the preview of a chest. The two dialogs read their input from named parameters when they start,
 * so whoever opens them has to use the same keys. The drawing of an item is left to reward cells.
 * The list sorts its own copy of the goods, but the records behind the pointers are shared with
 * the caller.
 */
#include "model/rewards/RewardDialogs.h"

#include <algorithm>

#include "data/Constant.h"
#include "data/tables/BattleTables.h"
#include "data/tables/ChapterTables.h"
#include "data/tables/HeroTables.h"
#include "data/tables/ItemTables.h"
#include "engine/widgets/Text.h"
#include "model/rewards/GoodsLook.h"
#include "model/rewards/PropRewardItem.h"
#include "ui/AudioManager.h"
#include "ui/DialogManager.h"

namespace {

constexpr float kCellScale = 0.8f;

/// The item has a row.
std::string Description(const GoodsInfo& goods) {
  if (goods.type == GoodsType::Props) return StaticProp::GetProps(goods.ID)->Des;
  if (goods.type == GoodsType::Role) return StaticRole::GetRole(goods.ID)->Des;
  // Whatever is neither a prop nor a hero is looked up as a treasure, whose text depends on its
  // level.
  return StaticChapterTreasure::Find(goods.ID)->AtLevel(goods.level).description;
}

}  // namespace

void PropsCommonDialog::Describe(Schema<PropsCommonDialog>& s) {
  s.Base<BaseDialog>();
  s.Field("mPropRewardTemplate", &PropsCommonDialog::mPropRewardTemplate);
  s.Field("mParent", &PropsCommonDialog::mParent);
  s.Action("OnClose", &PropsCommonDialog::OnClose);
}

void PropsCommonDialog::Open(const GoodsList& goods, Action callBack) {
  DialogManager::Instance->CreateDialog(Constant::PropsCommonDialog, {{"goodlist", goods}, {"CallBack", callBack}});
}

void PropsCommonDialog::OnStart() {
  AudioManager::Instance->PlaySound("Sound/UI_GetProp");
  auto goods = GetParameter<GoodsList>("goodlist");
  // Null entries have to go before the sort, which reads the quality through each pointer.
  std::erase(goods, nullptr);
  // Stable, so goods of equal quality keep the order of the grant: qualities 2, 5, 2 become 5, 2,
  // 2 with the first 2 still ahead of the other.
  std::ranges::stable_sort(goods, std::greater(), &GoodsInfo::quality);
  for (const GoodsInfoPtr& entry : goods) {
    PropRewardItem* cell = Instantiate(mPropRewardTemplate, mParent);
    cell->GetNode()->SetScale(kCellScale);
    cell->Init(entry, true);
  }
}

void PropsCommonDialog::OnClose() {
  if (GetDestroy()) return;
  CloseDialog();
  parameters.Run("CallBack");
}

void PropDetailMsgDialog::Describe(Schema<PropDetailMsgDialog>& s) {
  s.Base<BaseDialog>();
  s.Field("mPropNameTxt", &PropDetailMsgDialog::mPropNameTxt);
  s.Field("mPropDesTxt", &PropDetailMsgDialog::mPropDesTxt);
  s.Field("rewardItem", &PropDetailMsgDialog::rewardItem);
}

void PropDetailMsgDialog::OnStart() {
  const auto goods = GetParameter<GoodsInfoPtr>("goodInfo");
  if (!goods) return Log::Error("the item detail was opened without an item");
  rewardItem->InitDes(goods, false);
  if (goods->type == GoodsType::Equip) Log::Error("不该出现在当前判断列中");
  const GoodsLook look = GoodsLook::Of(goods->type, goods->ID);
  // Description needs a row, so it is called only when the look has an icon. Otherwise the dialog
  // shows the fixed word "name" and no text, and equipment gets the same even with an icon.
  const bool described = !look.icon.empty() && goods->type != GoodsType::Equip;
  mPropNameTxt->text = described ? look.name : "name";
  mPropDesTxt->text = described ? Description(*goods) : "";
}

void BoxDetailItem::Describe(Schema<BoxDetailItem>& s) {
  s.Field("mRewardItems", &BoxDetailItem::mRewardItems);
  s.Action("CloseBtnClick", &BoxDetailItem::CloseBtnClick);
}

// Cells past the last item are hidden, and items past the last cell are not shown.
void BoxDetailItem::Init(const GoodsList& goods) {
  for (size_t i = 0; i < mRewardItems.size(); ++i) {
    mRewardItems[i]->SetActive(i < goods.size());
    if (i < goods.size()) mRewardItems[i]->Init(goods[i]);
  }
}
