/*
 * Runs the shop page, which holds the goods cards and the boxes. OnStart fills everything and then
 * starts a one-second tick that keeps the countdowns, red dots and the timed box current from
 * UserModel. ButtonClick hands each press to the panel concerned. The cards are filled again when
 * the shop's update message arrives, as after a purchase, and after a refresh paid by an advert.
 * The tutorial steers the page through StartGuideEvent.
 */
#include "screens/features/shop/ShoppingMallDialog.h"

#include "data/Constant.h"
#include "data/DataConstant.h"
#include "data/rules/AdvertRules.h"
#include "engine/motion/Tween.h"
#include "engine/widgets/Group.h"
#include "engine/widgets/Text.h"
#include "guide/GuideManager.h"
#include "model/api/ShopApi.h"
#include "model/state/UserModel.h"
#include "screens/features/shop/FreeBoxPanels.h"
#include "screens/features/shop/MysteryBoxPanel.h"
#include "screens/features/shop/ShopItem.h"
#include "services/analytics/DataAnalyticsManager.h"
#include "ui/AudioManager.h"
#include "ui/DialogManager.h"
#include "util/Utils.h"

namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr float kSecondFadeDelay = 0.08f;
constexpr float kThirdFadeDelay = 0.15f;

// The key must match the one that PurchaselDialog reads in its OnStart, or that dialog finds no
// offer.
void OpenPurchase(const ShopItemInfoPtr& info) {
  PlayClickSound();
  DialogManager::Instance->CreateDialog(Constant::PurchaselDialog, {{"Purchasel", info}});
}

void FadeInAfter(Group* group, float delay) {
  // The group is made invisible at once, before the delay, so that it does not show at full
  // strength until its fade begins.
  group->alpha = 0;
  Tweens::Fade(group, 1, kFadeSeconds).SetDelay(delay);
}

}  // namespace

void ShoppingMallDialog::Describe(Schema<ShoppingMallDialog>& s) {
  s.Base<BaseDialog>();
  s.Field("mShopItemProp", &ShoppingMallDialog::mShopItemProp);
  s.Field("mFlushedTime", &ShoppingMallDialog::mFlushedTime);
  s.Field("mRoot1", &ShoppingMallDialog::mRoot1);
  s.Field("mRoot2", &ShoppingMallDialog::mRoot2);
  s.Field("mRoot3", &ShoppingMallDialog::mRoot3);
  s.Field("mGoodsBox", &ShoppingMallDialog::mGoodsBox);
  s.Field("mDiamondBox", &ShoppingMallDialog::mDiamondBox);
  s.Field("mGoldBox", &ShoppingMallDialog::mGoldBox);
  s.Field("mDrawBox", &ShoppingMallDialog::mDrawBox);
  s.Field("mTimedBox", &ShoppingMallDialog::mTimedBox);
  s.Action("ButtonClick", &ShoppingMallDialog::ButtonClick);
  s.Action("StartGuideEvent", &ShoppingMallDialog::StartGuideEvent);
}

void ShoppingMallDialog::OnStart() {
  MessageManager::Instance->AddListener(Constant::MsG_UPDATE_SHOP, this);
  InitShopItem(false);
  mGoodsBox->InitGoodsBox();
  for (const auto& box : {mDiamondBox, mGoldBox, mDrawBox}) box->InitBox();
  // Runs once by hand so that the refresh time and the timed box are filled when the page appears,
  // not a second later.
  Tick();
  StartScheduler([this] { Tick(); }, 1, kForever);
  FadeIn();
  DataAnalyticsManager::Instance->OnRewardVideoButtonShow(DataConstant::RewardVideo_Shop_Ads);
}

// The message's content is not used; the offers are read again from UserModel, without the pop of
// the icons.
void ShoppingMallDialog::MessageCallbackHandler(const std::string&, const std::any&) { InitShopItem(false); }

void ShoppingMallDialog::InitShopItem(bool isPlayAnim) {
  // Cards are given out in the order of the offers in UserModel. With 6 cards and 4 offers, the
  // last two cards are hidden.
  auto card = mShopItemProp.begin();
  for (const auto& [uid, offer] : UserModel::Instance->mShopItems) {
    // Surplus offers are logged and not shown. Leaving here skips no hiding, since every card is
    // in use by then.
    if (card == mShopItemProp.end()) return Log::Error("the shop has more offers than cards");
    (*card)->SetActive(true);
    (*card)->Init(offer, OpenPurchase);
    if (isPlayAnim) (*card)->ShowPlayAnim();
    ++card;
  }
  for (; card != mShopItemProp.end(); ++card) (*card)->SetActive(false);
}

void ShoppingMallDialog::UpdateRefreshTime() {
  mFlushedTime->text = Utils::GetTimeHMS(UserModel::Instance->mShopItemDownTime);
}

void ShoppingMallDialog::Tick() {
  UpdateRefreshTime();
  for (const auto& box : {mDiamondBox, mGoldBox, mDrawBox}) box->UpdateBoxCoolTime();
  mGoodsBox->UpdateRed();
  mTimedBox->GratisBox();
}

// The three parts start at 0, 0.08 and 0.15 seconds and take 0.5 each, so the page is fully
// visible after about 0.65 seconds.
void ShoppingMallDialog::FadeIn() {
  FadeInAfter(mRoot1, 0);
  FadeInAfter(mRoot2, kSecondFadeDelay);
  FadeInAfter(mRoot3, kThirdFadeDelay);
}

void ShoppingMallDialog::ButtonClick(const std::string& type) {
  PlayClickSound();
  if (type == "Flushed") RefreshForAdvert();
  if (type == "Open1") mGoodsBox->Open1();
  // The guide flag goes along with the request, and makes the mystery box look for the tutorial's
  // hero among the goods.
  if (type == "Open10") mGoodsBox->Open10(mIsHasGuide);
  if (type == "LookAds") mGoodsBox->LookAds();
  if (type == "Diamond") mDiamondBox->OpenForAdvert();
  if (type == "Gold") mGoldBox->OpenForAdvert();
  if (type == "Prop") mDrawBox->OpenForAdvert();
  if (type == "Gratis") mTimedBox->Open();
  if (type == "close") CloseDialog();
}

void ShoppingMallDialog::RefreshForAdvert() {
  // The result code is ignored: the cards are filled from UserModel and popped after a failure
  // too, in which case they show whatever offers it holds.
  const auto showOffers = Guard([this](ApiErrCode) { InitShopItem(true); });
  GameFunction::ShowRewardAd(DataConstant::Shop_Refresh_Item, [showOffers] { ApiHelper::RefreshShop(showOffers); });
}

void ShoppingMallDialog::StartGuideEvent(const std::string& parameter) {
  // Has to arrive before the player presses "Open10", because the flag is read at the press.
  if (parameter == "firstGuide10TimesCard") mIsHasGuide = true;
  // The draw may have been refused, or may have brought a hero that the player has already.
  if (parameter == "guideHeroFound" && !mGoodsBox->HasBroughtGuideHero()) GuideManager::Instance->CurGuideFinished();
}
