/*
 * Shows how many points an advert brings and how many adverts are left, and plays one on request.
 * After the advert a request asks for the points, and success informs the opener, closes the
 * dialog and shows the reward.
 */
#include "screens/progression/inborn/GetInbornDialog.h"

#include "data/Constant.h"
#include "data/DataConstant.h"
#include "data/StaticConfig.h"
#include "data/rules/AdvertRules.h"
#include "engine/widgets/Text.h"
#include "model/api/HeroApi.h"
#include "model/rewards/RewardDialogs.h"
#include "model/state/UserModel.h"
#include "ui/AudioManager.h"

namespace {

int PointsPerAdvert() { return StaticConfig::GetIntDataById("AdsAddNeiGongNumber"); }

}  // namespace

void GetInbornDialog::Describe(Schema<GetInbornDialog>& s) {
  s.Base<BaseDialog>();
  s.Field("mGetInbornCount", &GetInbornDialog::mGetInbornCount);
  s.Field("mAdsAddNeiGongCount", &GetInbornDialog::mAdsAddNeiGongCount);
  s.Action("WatchAdvert", &GetInbornDialog::WatchAdvert);
}

void GetInbornDialog::OnStart() {
  const int allowance = StaticConfig::GetIntDataById("AdsAddNeiGongCount");
  // The first number is what remains: with an allowance of 5 and 2 adverts used it reads "3/5".
  mAdsAddNeiGongCount->text =
      fmt::format("{}/{}", allowance - UserModel::Instance->mAddNeiGongPointAdsTimes, allowance);
  mGetInbornCount->text = std::to_string(PointsPerAdvert());
}

void GetInbornDialog::WatchAdvert() {
  PlayClickSound();
  const auto showPoints = Guard([this](ApiErrCode code) {
    if (code != ApiErrCode::Ok) return;
    // The opener is told while this dialog is still open; the reward dialog follows after the
    // close.
    parameters.Run("GetInborn");
    CloseDialog();
    PropsCommonDialog::Open({MakeGoods(GoodsType::Props, Constant::NeiGongTalentPoint_ID, PointsPerAdvert(), 1)});
  });
  // The points are requested from the advert's callback, not on the click. `showPoints` is
  // captured by value because it has to outlive this method.
  GameFunction::ShowRewardAd(DataConstant::Inborn_Ads, [showPoints] { ApiHelper::AddNeiGongPointByAds(showPoints); });
}
