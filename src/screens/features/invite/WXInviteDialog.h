#pragma once

#include <string>
#include <vector>

#include "model/api/ApiTypes.h"
#include "ui/BaseDialog.h"

class Image;
class PropRewardItem;

/// Invites friends and pays a reward for each who comes. It closes at once while invitations are switched off.
class WXInviteDialog : public BaseDialog {
 public:
  static void Describe(Schema<WXInviteDialog>& s);

  void OnStart() override { Init(); }
  /// "tip", "invite", "receive" or "close".
  void ButtonClick(const std::string& parameter);

  void ShowNextReward();
  /// Offers the reward for a friend who has come, with the picture at that https address.
  void ShowInvitee(const std::string& avatarUrl);

 private:
  void Init();
  void ShowReceivePanel(bool isShown);
  Routine LoadAvatar(std::string url);
  void ShowReceived(ApiErrCode code, const GoodsList& granted);

  /// The rewards taken so far.
  int mCurInviteIndexValue = 0;
  Ref<Node> mInviteRoot;
  Ref<Node> mReceiveRoot;
  std::vector<Ref<PropRewardItem>> PropRewardItems;
  Ref<Image> mInviteUserHeadIcon;
};

/// The rules of invitations.
class WXInviteTipDialog : public BaseDialog {};
