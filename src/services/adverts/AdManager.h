#pragma once

#include <functional>
#include <string>

#include "services/adverts/AdTypes.h"
#include "ui/CustomBehaviour.h"

/// Plays rewarded adverts, one request at a time, with the game and its music paused meanwhile.
/// Screens do not call it: their advert buttons go through `GameFunction::ShowRewardAd`.
class AdManager : public CustomBehaviour {
 public:
  using Callback = std::function<void(AdType, AdCloseType)>;

  static inline Ref<AdManager> Instance;

  void OnCreate() override;
  void OnLateUpdate() override;

  /// Adverts are not fetched ahead of time, so these two have nothing to do.
  void Init() {}
  void LoadAd() {}

  /// Starts a request, replacing an open one. `callback` runs at most once, and only for a view to the end.
  void ShowRewardAd(const std::string& adPosition, Callback callback);

  /// Ends the request: the game and the music run again. The caller's callback is not called.
  void Invoke(AdCloseType closeType);

  // Handlers for an advert network that notifies of more than start and result.
  void OnRewardClick();
  void OnAdVideoDidSkip();
  void OnAdShowFail(int errCode, const std::string& msg);
  void OnRewardedAdClosed();
  void OnRewardVerify(bool rewardVerify, float rewardAmount, const std::string& rewardName);

 private:
  void OnAdStart(bool playEnabled);
  void OnAdResult(AdResult result, const std::string& details);
  void SendReward();
  void EndAsFailed();

  std::string mAdPosition;
  Callback mRewardAdCallback;
  bool mIsPlaying = false;
};
