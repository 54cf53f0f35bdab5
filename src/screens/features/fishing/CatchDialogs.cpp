/*
 * Shows what fishing brought in and offers adverts for more. GetFishOneDialog splits in OnStart: a
 * single catch plays a light before ShowObj fills in the cells, while the summary fills them at
 * once and offers to double them. Both paths draw through RefreshData and report back by running
 * callbacks from the dialog's parameters, so the opener decides what follows. NoActiveCountDialog
 * works the same way with its "refresh" callback.
 */
#include "screens/features/fishing/CatchDialogs.h"

#include "data/DataConstant.h"
#include "data/StaticConfig.h"
#include "data/rules/AdvertRules.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "model/api/FeatureApi.h"
#include "model/rewards/PropRewardItem.h"
#include "model/rewards/RewardCells.h"
#include "model/state/UserModel.h"
#include "services/sharing/QvGameShareManager.h"
#include "ui/AudioManager.h"
#include "ui/DialogManager.h"
#include "ui/EngineHelper.h"
#include "ui/ResourceManager.h"

namespace {

constexpr float kCellScale = 0.8f;
constexpr int kAdvertMultiple = 2;

// The configured limit minus the refills already used: with a limit of 3 and 1 used, 2 are left.
// The result can be negative if the limit is lowered, so test it with <= 0.
int64_t RefillsLeft() {
  return StaticConfig::GetIntDataById("FishAdsAddTimes") - UserModel::Instance->mFishingAdsAddTimes;
}

}  // namespace

// Returns the new cell's node, not the template's, so a caller may move, hide or destroy it.
Node* CreateCatchCell(const GoodsInfoPtr& item, Node* parent, float scale) {
  const Node* original = ResourceManager::Instance->LoadTemplate("Prefab/PropItem/PropRewardItem");
  return AddRewardCell(original->GetComponent<PropRewardItem>(), parent, scale, item)->GetNode();
}

void GetFishOneDialog::Describe(Schema<GetFishOneDialog>& s) {
  s.Base<BaseDialog>();
  s.Field("mCloseBtnObj", &GetFishOneDialog::mCloseBtnObj);
  s.Field("mSingleBtnObj", &GetFishOneDialog::mSingleBtnObj);
  s.Field("mMuitBtnObj", &GetFishOneDialog::mMuitBtnObj);
  s.Field("mExitBtnObj", &GetFishOneDialog::mExitBtnObj);
  s.Field("mTitleImg", &GetFishOneDialog::mTitleImg);
  s.Field("mContentObj", &GetFishOneDialog::mContentObj);
  s.Field("mCellParent", &GetFishOneDialog::mCellParent);
  s.Field("mLightAnimObj", &GetFishOneDialog::mLightAnimObj);
  s.Action("ButtonClick", &GetFishOneDialog::ButtonClick);
}

void GetFishOneDialog::OnStart() {
  data = GetParameter<GoodsList>("Goods");
  if (!GetParameter<bool>("OneGoodsOrThreeGoods")) return ShowSummary();
  // The content stays hidden until the light calls ShowObj. The light gets its place and its
  // callback before it is activated.
  mContentObj->SetActive(false);
  mLightAnimObj->GetNode()->SetLocalPosition(GetParameter<Vec3>("effectPos"));
  mLightAnimObj->Init([this] { ShowObj(); });
  mLightAnimObj->SetActive(true);
}

void GetFishOneDialog::ShowObj() {
  mCloseBtnObj->SetActive(true);
  OfferDouble(false);
  // The list may be empty, so that is tested before front() is read. Goods of other types keep the
  // title the layout has.
  if (!data.empty() && data.front()->type == GoodsType::Treasure) {
    EngineHelper::UpdateSpriteAtNativeSize("UI/Fish/txt_faxianbaowu", mTitleImg);
  }
  RefreshData(data);
}

void GetFishOneDialog::ShowSummary() {
  mCloseBtnObj->SetActive(false);
  OfferDouble(true);
  EngineHelper::UpdateSpriteAtNativeSize("UI/Fish/txt_manzaiergui", mTitleImg);
  RefreshData(data);
  QvGameShareManager::Instance->ShowFishFinished();
}

void GetFishOneDialog::OfferDouble(bool isOffered) {
  mSingleBtnObj->SetActive(isOffered);
  mMuitBtnObj->SetActive(isOffered);
}

// Replaces the cells instead of adding to them, so the doubled goods take the place of the single
// ones.
void GetFishOneDialog::RefreshData(const GoodsList& goods) {
  mContentObj->SetActive(true);
  mCellParent->DestroyChildren();
  for (const GoodsInfoPtr& item : goods) CreateCatchCell(item, mCellParent, kCellScale);
}

void GetFishOneDialog::ButtonClick(const std::string& name) {
  PlayClickSound();
  // A click on a dialog that is already being destroyed must not run the callbacks a second time.
  if (GetDestroy()) return;
  if (name == "CloseBtn") {
    parameters.Run("goodsMove");
    CloseDialog();
  } else if (name == "MuitBtn") {
    DoubleByAdvert();
  } else if (name == "SingleBtn" || name == "ExitBtn") {
    DialogManager::Instance->DestroyAllDialog();
    parameters.Run("FishOver");
  }
}

void GetFishOneDialog::DoubleByAdvert() {
  // Success or failure, the offer gives way to the exit button, so doubling can be tried once and
  // the player can still leave. On an error the original cells stay.
  const auto show = Guard([this](ApiErrCode code, const GoodsList& goods) {
    OfferDouble(false);
    mExitBtnObj->SetActive(true);
    if (code == ApiErrCode::Ok) RefreshData(goods);
  });
  // The lambda holds its own copy of the catches, so the request does not read them from the
  // dialog after the advert.
  GameFunction::ShowRewardAd(DataConstant::MuiltGet_FishReward_Ads,
                             [catches = data, show] { ApiHelper::ReceiveFishReward(kAdvertMultiple, catches, show); });
}

void NoActiveCountDialog::Describe(Schema<NoActiveCountDialog>& s) {
  s.Base<BaseDialog>();
  s.Field("mCountTxt", &NoActiveCountDialog::mCountTxt);
  s.Action("NeedBtnClick", &NoActiveCountDialog::NeedBtnClick);
  s.Action("NoNeedBtnClick", &NoActiveCountDialog::NoNeedBtnClick);
}

void NoActiveCountDialog::OnStart() { mCountTxt->text = std::to_string(RefillsLeft()); }

void NoActiveCountDialog::NeedBtnClick() {
  PlayClickSound();
  // Checked before the advert starts, so nobody watches one that the daily limit would leave
  // without a reward.
  if (RefillsLeft() <= 0) return DialogManager::Instance->AddTipDialog("今日广告增加次数已达上限");
  // An error leaves the dialog open for another attempt. On success the opener refreshes its count
  // before the dialog closes.
  const auto finish = Guard([this](ApiErrCode code) {
    if (code != ApiErrCode::Ok) return;
    parameters.Run("refresh");
    CloseDialog();
  });
  GameFunction::ShowRewardAd(DataConstant::Add_FishCount_Ads, [finish] { ApiHelper::FinishAdsAddTimes(finish); });
}
