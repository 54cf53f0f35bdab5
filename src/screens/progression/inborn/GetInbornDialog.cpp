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

/// The points are earned even if the offer has been closed while the advert ran.
void GrantPoints(const Ref<GetInbornDialog>& offer, const Action& onGranted) {
  ApiHelper::AddNeiGongPointByAds([&](ApiErrCode code) {
    if (code != ApiErrCode::Ok) return;
    if (onGranted) onGranted();
    if (offer) offer->CloseDialog();
    PropsCommonDialog::Open({MakeGoods(GoodsType::Props, Constant::NeiGongTalentPoint_ID, PointsPerAdvert(), 1)});
  });
}

}  // namespace

void GetInbornDialog::Describe(Schema<GetInbornDialog>& s) {
  s.Base<BaseDialog>();
  s.Field("mGetInbornCount", &GetInbornDialog::mGetInbornCount);
  s.Field("mAdsAddNeiGongCount", &GetInbornDialog::mAdsAddNeiGongCount);
  s.Action("WatchAdvert", &GetInbornDialog::WatchAdvert);
}

void GetInbornDialog::OnStart() {
  const int allowance = StaticConfig::GetIntDataById("AdsAddNeiGongCount");
  mAdsAddNeiGongCount->text = fmt::format("{}/{}", allowance - UserModel::Instance->mAddNeiGongPointAdsTimes, allowance);
  mGetInbornCount->text = std::to_string(PointsPerAdvert());
}

void GetInbornDialog::WatchAdvert() {
  PlayClickSound();
  const Ref<GetInbornDialog> offer = this;
  const auto onGranted = GetParameter<Action>("GetInborn");
  GameFunction::ShowRewardAd(DataConstant::Inborn_Ads, [offer, onGranted] { GrantPoints(offer, onGranted); });
}
