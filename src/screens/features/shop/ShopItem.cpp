/*
 * Draws shop offers, both as cards on the shop page and as the preview in the purchase dialog.
 * OfferView holds the offer and the press callback and draws what the two have in common: icon,
 * name, frame and stars. ShopItem and ShopItemPreview call ShowOffer first and then add their own
 * parts. A nonzero buyTimes means sold throughout.
 */
#include "screens/features/shop/ShopItem.h"

#include "data/Constant.h"
#include "data/rules/HeroRules.h"
#include "data/rules/TextRules.h"
#include "data/tables/HeroTables.h"
#include "engine/motion/Tween.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "model/rewards/GoodsLook.h"
#include "model/rewards/Stars.h"
#include "model/state/UserModel.h"
#include "screens/progression/heroes/HeroViews.h"
#include "ui/EngineHelper.h"
#include "ui/widgets/ProgressFill.h"

namespace {

constexpr float kPopSeconds = 0.2f;

}  // namespace

// Shared by the card and the purchase dialog, so both write a price alike. Only diamonds are told
// apart; an offer in any other currency gets the second icon.
void ShowOfferPrice(const ShopItemInfo& offer, Text& price, Image* currency) {
  price.text = GameFunction::GetScienceNumber(offer.costPropsCount);
  const bool isInDiamonds = offer.costPropsID == Constant::Diamond_ID;
  EngineHelper::UpdateSprite(isInDiamonds ? "Common/Prop/main_icon_2" : "Common/Prop/main_icon_3", currency);
}

void OfferView::Describe(Schema<OfferView>& s) {
  s.Field("mPropIcon", &OfferView::mPropIcon);
  s.Field("mPropBG", &OfferView::mPropBG);
  s.Field("mName", &OfferView::mName);
  s.Field("mStars", &OfferView::mStars);
  s.Action("OfferClick", &OfferView::ButtonClick);
}

void OfferView::ShowOffer(const ShopItemInfoPtr& info, Pressed callback) {
  mInfo = info;
  mCallBack = std::move(callback);
  const GoodsLook look = GoodsLook::Of(info->goodsType, info->ID);
  mName->text = look.name;
  EngineHelper::UpdateSprite(look.icon, mPropIcon);
  ShowQualityFrame(info->quality, mPropBG);
  // A view can be filled again with another offer, so the old stars are cleared first; otherwise
  // an offer that is not equipment could keep those of the equipment before it.
  mStars->CloseStars();
  if (info->goodsType == GoodsType::Equip) mStars->SetStars(info->level);
}

void OfferView::ButtonClick() {
  // Before ShowOffer there is no offer and no callback, and calling an empty std::function throws,
  // so the check on mInfo comes first.
  if (mInfo && mInfo->buyTimes == 0) mCallBack(mInfo);
}

void ShopItem::Describe(Schema<ShopItem>& s) {
  s.Base<OfferView>();
  s.Field("mPropPrices", &ShopItem::mPropPrices);
  s.Field("mPropPriceImage", &ShopItem::mPropPriceImage);
  s.Field("mPropSoldGameobject", &ShopItem::mPropSoldGameobject);
  s.Field("mPropNoSoldGameobject", &ShopItem::mPropNoSoldGameobject);
  s.Field("mPoropBGImage", &ShopItem::mPoropBGImage);
  s.Field("msprites", &ShopItem::msprites);
  s.Field("mMask", &ShopItem::mMask);
  s.Field("mCount", &ShopItem::mCount);
}

void ShopItem::Init(const ShopItemInfoPtr& info, Pressed callback) {
  // A missing offer is logged and leaves the card with its former content.
  if (!info) return Log::Warning("找不到该商品");
  ShowOffer(info, std::move(callback));
  ShowOfferPrice(*info, *mPropPrices, mPropPriceImage);
  // The sold and unsold nodes, the background and the mask all follow this one value, so a reused
  // card switches fully either way.
  const bool isSold = info->buyTimes != 0;
  mPropNoSoldGameobject->SetActive(!isSold);
  mPropSoldGameobject->SetActive(isSold);
  mPoropBGImage->overridePicture = msprites.at(isSold ? 0 : 1);
  mMask->SetActive(isSold);
  // Only props show their amount; the text is written for the other types too, but stays hidden.
  mCount->SetActive(info->goodsType == GoodsType::Props);
  mCount->text = std::to_string(info->count);
}

void ShopItem::ShowPlayAnim() {
  Node* icon = mPropIcon->GetNode();
  // Starts from zero at each call, whatever scale the icon had. OutBack carries it a little past
  // full size before it settles at 1.
  icon->SetScale(0);
  Tweens::Scale(icon, 1, kPopSeconds).SetEase(Ease::OutBack);
}

void ShopItemPreview::Describe(Schema<ShopItemPreview>& s) {
  s.Base<OfferView>();
  s.Field("mRole", &ShopItemPreview::mRole);
  s.Field("mEquitem", &ShopItemPreview::mEquitem);
  s.Field("mFragmentCount", &ShopItemPreview::mFragmentCount);
  s.Field("mFragmentIcon", &ShopItemPreview::mFragmentIcon);
  s.Field("mQuitemWeapon", &ShopItemPreview::mQuitemWeapon);
  s.Field("mRoleList", &ShopItemPreview::mRoleList);
  s.Field("mTogglePirce", &ShopItemPreview::mTogglePirce);
}

void ShopItemPreview::InitItem(const ShopItemInfoPtr& info, Pressed callback) {
  ShowOffer(info, std::move(callback));
  // Props are treated as hero fragments here, and every other type uses the equipment layout.
  const bool isFragments = info->goodsType == GoodsType::Props;
  mRole->SetActive(isFragments);
  mEquitem->SetActive(!isFragments);
  if (isFragments) ShowFragments(*info);
}

void ShopItemPreview::ShowFragments(const ShopItemInfo& offer) {
  mFragmentCount->text = std::to_string(offer.count);
  EngineHelper::UpdateSprite(GoodsLook::Of(GoodsType::Props, offer.ID).icon, mFragmentIcon);
  const auto* role = StaticRole::GetRole(offer.ID);
  // The amount and the fragment icon are already written at this point; the hero's head, weapon
  // and progress keep their former look.
  if (!role) return Log::Error("the fragments {} on sale belong to no hero", offer.ID);

  // Replaces the goods icon that ShowOffer put into mPropIcon, so it has to run after ShowOffer.
  HeroViews::ShowHeadIcon(*role, mPropIcon);
  EngineHelper::UpdateSprite(fmt::format("UI/EquipUI/wuqi_name_{}", role->WeaponType), mQuitemWeapon);
  RoleSplinter(*role);
}

void ShopItemPreview::RoleSplinter(const Static_Role_t& role) {
  const int64_t owned = UserModel::Instance->PropCount(role.Fragment);
  // When there is no cost for a next level, the fragment count of a default RoleLevelCost stands
  // in. With 30 fragments held and 50 needed, the label reads "30/50".
  const int64_t needed = HeroViews::NextLevelCost(role).value_or(GameFunction::RoleLevelCost{}).fragments;
  mTogglePirce->fillAmount = ProgressFill(owned, needed);
  mRoleList->text = fmt::format("{}/{}", owned, needed);
}
