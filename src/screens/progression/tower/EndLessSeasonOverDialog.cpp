/*
 * Shows the player's final place with its reward, plays the entrance as one sequence, and claims
 * the reward on closing. Init fills in the contents first; then three methods append to the same
 * sequence, so their call order is the order on screen. Each hides its parts at once, before their
 * turn comes. The steps add up to 0.35 for the title, 0.4 for the label and 0.5 for the result,
 * 1.25 in all.
 */
#include "screens/progression/tower/EndLessSeasonOverDialog.h"

#include "data/tables/RankTables.h"
#include "engine/motion/Tween.h"
#include "engine/widgets/Group.h"
#include "engine/widgets/Text.h"
#include "model/api/TowerApi.h"
#include "model/rewards/PropRewardItem.h"
#include "model/rewards/RewardDialogs.h"
#include "model/state/UserModel.h"
#include "screens/progression/tower/SeasonViews.h"
#include "ui/AudioManager.h"

namespace {

constexpr float kPopTime = 0.15f;
constexpr float kFadeTime = 0.1f;
constexpr float kPauseTime = 0.1f;

// The alpha drops to 0 immediately, while the fade itself waits for everything appended earlier.
void AppendFadeIn(const Tween& reveal, Group* group) {
  group->alpha = 0;
  reveal.Append(Tweens::Fade(group, 1, kFadeTime));
}

}  // namespace

void EndLessSeasonOverDialog::Describe(Schema<EndLessSeasonOverDialog>& s) {
  s.Base<BaseDialog>();
  s.Field("mSeasionCountTxt", &EndLessSeasonOverDialog::mSeasionCountTxt);
  s.Field("propRewardItems", &EndLessSeasonOverDialog::propRewardItems);
  s.Field("mNoRewardRemainObj", &EndLessSeasonOverDialog::mNoRewardRemainObj);
  s.Field("mTitleTran", &EndLessSeasonOverDialog::mTitleTran);
  s.Field("mTitleLightTran", &EndLessSeasonOverDialog::mTitleLightTran);
  s.Field("mMiddleBgTranCanvasG", &EndLessSeasonOverDialog::mMiddleBgTranCanvasG);
  s.Field("mLableBgTran", &EndLessSeasonOverDialog::mLableBgTran);
  s.Field("mLabelTran", &EndLessSeasonOverDialog::mLabelTran);
  s.Field("mRankBgCanvas", &EndLessSeasonOverDialog::mRankBgCanvas);
  s.Field("mRankTranCanvas", &EndLessSeasonOverDialog::mRankTranCanvas);
  s.Field("mDownTranCanvasG", &EndLessSeasonOverDialog::mDownTranCanvasG);
  s.Field("mRewardsCanvasG", &EndLessSeasonOverDialog::mRewardsCanvasG);
  s.Field("mBtnCanvasG", &EndLessSeasonOverDialog::mBtnCanvasG);
  s.Action("CloseBtnClick", &EndLessSeasonOverDialog::CloseBtnClick);
}

void EndLessSeasonOverDialog::OnStart() {
  Init();
  const Tween reveal = Tweens::Sequence(this);
  RevealTitle(reveal);
  RevealLabel(reveal);
  RevealResult(reveal);
}

void EndLessSeasonOverDialog::Init() {
  const int place = UserModel::Instance->mClimbTowerRankIndex;
  mSeasionCountTxt->text = std::to_string(place);
  // A null row means that this place earns nothing; the notice then appears and the reward items
  // are not filled.
  const auto* reward = StaticRankReward::GetRankReward(place);
  mNoRewardRemainObj->SetActive(reward == nullptr);
  if (reward) SeasonViews::ShowRankReward(*reward, propRewardItems);
}

void EndLessSeasonOverDialog::RevealTitle(const Tween& reveal) {
  Node* light = mTitleLightTran->GetNode();
  mTitleTran->SetScale(0);
  light->SetScale(0);
  mTitleLightTran->alpha = 0;
  // Light and title grow together in 0.15, the light's fade being done after 0.1. The light is
  // then switched off, and a pause of 0.1 precedes the middle background.
  reveal.Append(Tweens::Scale(light, 1, kPopTime).SetEase(Ease::Linear))
      .Join(Tweens::Fade(mTitleLightTran, 1, kFadeTime).SetEase(Ease::Linear))
      .Join(Tweens::Scale(mTitleTran, 1, kPopTime).SetEase(Ease::Linear))
      .AppendCallback([light] { light->SetActive(false); })
      .AppendInterval(kPauseTime);
  AppendFadeIn(reveal, mMiddleBgTranCanvasG);
}

void EndLessSeasonOverDialog::RevealLabel(const Tween& reveal) {
  // The label comes down like a seal.
  constexpr float kRaisedScale = 3;
  constexpr float kRaisedAlpha = 0.5f;
  const Vec2 raised(2, 200);
  const Vec2 stamped(2, 155);
  Node* label = mLabelTran->GetNode();
  mLableBgTran->SetScale(0);
  label->SetScale(0);
  // The label stays at scale 0 until its background has popped up. Only then does the callback put
  // it at three times its size, half transparent and 45 above its resting place, from where the
  // three joined tweens bring it down in 0.15.
  reveal.Append(Tweens::Scale(mLableBgTran, 1, kPopTime).SetEase(Ease::OutBack))
      .AppendCallback([this, label, raised] {
        label->SetScale(kRaisedScale);
        label->SetLocalPosition(raised);
        mLabelTran->alpha = kRaisedAlpha;
      })
      .Append(Tweens::Scale(label, 1, kPopTime))
      .Join(Tweens::Fade(mLabelTran, 1, kPopTime))
      .Join(Tweens::LocalMove(label, stamped, kPopTime))
      .AppendInterval(kPauseTime);
}

void EndLessSeasonOverDialog::RevealResult(const Tween& reveal) {
  // The fades run one after another in this order, so the buttons come last, 0.4 after the first
  // part starts.
  for (Group* part : {mRankBgCanvas, mRankTranCanvas, mDownTranCanvasG, mRewardsCanvasG, mBtnCanvasG}) {
    AppendFadeIn(reveal, part);
  }
}

void EndLessSeasonOverDialog::CloseBtnClick() {
  // Drops a further click once the dialog is being destroyed, which would otherwise send a second
  // claim.
  if (GetDestroy()) return;
  PlayClickSound();
  // The callback captures nothing of the dialog, which closes whatever the answer is. The goods
  // are shown only when the claim succeeds.
  ApiHelper::ReceiveRankReward([](ApiErrCode code, const GoodsList& goods) {
    if (code == ApiErrCode::Ok) PropsCommonDialog::Open(goods);
  });
  CloseDialog();
}
