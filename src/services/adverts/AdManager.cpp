/*
 * Plays rewarded adverts through the publisher's SDK and holds the game paused meanwhile.
 * ShowRewardAd stores the position and the callback, OnAdStart pauses, and OnAdResult pays out and
 * resumes. The callback is called only from SendReward, so an advert that fails to load ends
 * without it. One position and one callback are kept, and a new request replaces both.
 */
#include "services/adverts/AdManager.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "services/analytics/DataAnalyticsManager.h"
#include "services/sdk/PublisherSdk.h"
#include "ui/AudioManager.h"
#include "ui/DialogManager.h"

namespace {

void PauseGame() {
  Clock::SetTimeScale(0);
  AudioManager::Instance->PauseMusic();
}

}  // namespace

void AdManager::OnCreate() {
  Instance = this;
  Scenes::Keep(GetNode());
}

void AdManager::OnLateUpdate() {
  // Regaining the focus sets the game going again, which must not happen behind an advert.
  if (mIsPlaying && Clock::TimeScale() != 0) PauseGame();
}

void AdManager::ShowRewardAd(const std::string& adPosition, Callback callback) {
  mAdPosition = adPosition;
  mRewardAdCallback = std::move(callback);
  PublisherSdk& sdk = PublisherSdk::Current();
  if (!sdk.IsAdReady(adPosition)) {
    Invoke(AdCloseType::LOAD_FAILED);
    DialogManager::Instance->AddTipDialog("广告正在加载中...");
    return;
  }
  sdk.OpenAd(adPosition, Guard([this](bool playEnabled, const std::string&) { OnAdStart(playEnabled); }),
             Guard([this](AdResult result, const std::string& details) { OnAdResult(result, details); }));
}

// Sets the game going again and logs the reason, but doesn't call mRewardAdCallback. mIsPlaying
// has to be cleared here, or OnLateUpdate would pause the game again.
void AdManager::Invoke(AdCloseType closeType) {
  mIsPlaying = false;
  Clock::SetTimeScale(1);
  AudioManager::Instance->ResumePause();
  Log::Debug("【AdManager】Invoke:{}", EnumName(closeType));
}

void AdManager::OnAdStart(bool playEnabled) {
  // A refused start returns before the show is reported to analytics.
  if (!playEnabled) return Invoke(AdCloseType::LOAD_FAILED);
  Log::Debug("【AdManager】OnRewardedAdShow");
  mIsPlaying = true;
  PauseGame();
  DataAnalyticsManager::Instance->OnRewardVideoShow(mAdPosition);
}

void AdManager::OnAdResult(AdResult result, const std::string& details) {
  switch (result) {
    case AdResult::Success:
      Log::Debug("【AdManager】OnVideoComplete");
      // The reward is given while the game is still paused; Invoke then resumes it.
      SendReward();
      Invoke(AdCloseType::FINISHED);
      break;
    case AdResult::NotReady: Invoke(AdCloseType::LOAD_FAILED); break;
    // A result other than Success and NotReady counts as an error and, unlike NotReady, is
    // reported to analytics as an ended show.
    default:
      Log::Debug(details);
      Log::Debug("【AdManager】OnVideoError");
      EndAsFailed();
  }
}

void AdManager::SendReward() {
  // Taking the callback out before calling it makes a second SendReward do nothing, so
  // OnRewardVerify after a success doesn't pay again. It also keeps a callback stored during the
  // reward from being cleared.
  const Callback callback = std::exchange(mRewardAdCallback, {});
  if (!callback) return;
  Log::Debug("【AdManager】RewardSend");
  // A reward that fails must not leave the game paused.
  Log::Catch("advert reward: ", [&] { callback(AdType::REWARD, AdCloseType::FINISHED); });
  DataAnalyticsManager::Instance->OnRewardVideoShowEnd(mAdPosition, AdCloseType::FINISHED);
}

void AdManager::EndAsFailed() {
  Invoke(AdCloseType::LOAD_FAILED);
  DataAnalyticsManager::Instance->OnRewardVideoShowEnd(mAdPosition, AdCloseType::LOAD_FAILED);
}

void AdManager::OnRewardClick() { Log::Debug("【AdManager】OnRewardClick"); }

void AdManager::OnAdVideoDidSkip() {
  Log::Debug("【AdManager】OnAdVideoDidSkip~");
  DataAnalyticsManager::Instance->OnRewardVideoShowEnd(mAdPosition, AdCloseType::CLOSE);
}

void AdManager::OnAdShowFail(int errCode, const std::string& msg) {
  Log::Debug("【AdManager】OnAdShowFail : errCode={}--msg={}", errCode, msg);
  EndAsFailed();
}

void AdManager::OnRewardedAdClosed() {
  Log::Debug("【AdManager】OnRewardedAdClosed");
  Invoke(AdCloseType::CLOSE);
}

void AdManager::OnRewardVerify(bool rewardVerify, float rewardAmount, const std::string& rewardName) {
  Log::Debug("【AdManager】OnRewardVerify : rewardVerify = {}--rewardAmount = {}--rewardName = {}",
             EventParameter::TextOf(rewardVerify), rewardAmount, rewardName);
  SendReward();
}
