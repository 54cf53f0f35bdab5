#pragma once

#include <functional>
#include <optional>
#include <string>

#include "ui/CustomBehaviour.h"
#include "ui/MessageManager.h"

/// Share prompts and invitations. The platform does not tell whether a share took place, so one counts as made when the
/// player has been away from the game for long enough.
class QvGameShareManager : public CustomBehaviour, public IMessageHandler {
 public:
  static inline Ref<QvGameShareManager> Instance;

  void OnCreate() override;
  void MessageCallbackHandler(const std::string& route, const std::any& msg) override;

  // Prompts for good moments; `success` runs after a share. All but the last two pay at most once a day.
  void ShowStageFinished(Action success = {});
  void ShowStageFail(Action success = {});
  void ShowGuJiReward(Action success = {});
  void ShowGetGoodReward(Action success = {});
  void ShowFishFinished(Action success = {});
  void ShowUnlockCat(Action success = {});

  /// Prompts after a tower run, once for every five floors gained.
  void ShowWuJin(int floor, Action success = {});

  /// Asks the player whether to share. Prompts are switched off: this declines at once.
  virtual void ShowShareDialog(const Action& share, const Action& cancel);

  /// Starts timing a share, replacing an unfinished one.
  void ShareAppMessage(const std::string& shareRule, Action success);

  /// Opens the system's share sheet with an invitation.
  void InviteFriend(Action success = {});

  int GetInvitedCount() const;

  /// Answers at once with the number of the next invitation reward and the invitee's picture, of which there is none.
  void GetInviteData(const std::function<void(int number, const std::string& pictureUrl)>& callback) const;

  /// Counts an invitation reward as taken.
  void GetInviteReward();

 private:
  struct Prompt {
    const char* rule;
    /// The flag in the daily store; null for a prompt that may pay any number of times.
    const char* dailyKey = nullptr;
    bool closesDialog = true;
  };

  void ShowPrompt(const Prompt& prompt, Action success);
  void RewardShare(const Prompt& prompt, const Action& success);
  void FinishShare();

  bool mIsShareing = false;
  /// The device's time, in milliseconds, at which the player left the game to share.
  std::optional<int64_t> mStartShareTime;
  Action mShareSuccessCallback;
  /// What an invitation carries besides its position. The platform fills in the rest, so these stay empty.
  std::string mLoginId;
  std::string mImageUrl;
  std::string mTitle;
  std::string mImageUrlId;
};
