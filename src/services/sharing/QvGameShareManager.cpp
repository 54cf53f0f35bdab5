/*
 * Prompts the player to share and pays diamonds when a share counts as made. The ShowXxx methods
 * choose a rule and perhaps a daily flag, and ShowPrompt chains the callbacks: share leads to
 * ShareAppMessage, whose success leads to RewardShare. The base ShowShareDialog calls only cancel,
 * so a prompt gets further only where an override calls share. InviteFriend starts a share
 * directly and pays no diamonds itself. A running share is held in three members: ShareAppMessage
 * sets them, the hide event stamps the departure and the show event settles the result in
 * FinishShare.
 */
#include "services/sharing/QvGameShareManager.h"

#include "data/Constant.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/platform/Store.h"
#include "engine/scene/Scenes.h"
#include "model/api/ResourceApi.h"
#include "model/rewards/RewardDialogs.h"
#include "model/time/ReflashDataManager.h"
#include "services/sdk/PublisherSdk.h"
#include "ui/DialogManager.h"

namespace {

constexpr const char* share_rule_show_share = "show_share";
constexpr const char* share_rule_help_share = "help_share";
constexpr const char* share_rule_extra_share = "extra_share";
constexpr const char* Share_Rule_InviteFreind = "friend_share";

constexpr const char* SaveKey_InviteCount = "SaveKey_InviteCount";
// Holds the floor at which ShowWuJin last prompted, not the highest floor reached.
constexpr const char* SaveKey_WuJin_Floor = "SaveKey_WuJin_Floor";

constexpr int kFloorsPerPrompt = 5;
constexpr int64_t kShareDiamonds = 100;

/// A player who is back within this time has not shared.
constexpr int64_t kShortestShareMs = 2000;

}  // namespace

void QvGameShareManager::OnCreate() {
  Instance = this;
  Scenes::Keep(GetNode());
  MessageManager::Instance->AddListener(CommonEventType::COMMON_EVENT_TYPE_GAME_SHOW, this);
  MessageManager::Instance->AddListener(CommonEventType::COMMON_EVENT_TYPE_GAME_HIDE, this);
}

void QvGameShareManager::MessageCallbackHandler(const std::string& route, const std::any& /*msg*/) {
  // The game is also hidden and shown for reasons other than sharing; without this check each
  // return would end in FinishShare and its failure tip.
  if (!mIsShareing) return;
  if (route == CommonEventType::COMMON_EVENT_TYPE_GAME_HIDE) {
    Log::Debug("前往分享");
    mStartShareTime = Clock::DeviceMilliseconds();
  } else {
    // OnCreate subscribes to two events only, so anything but a hide is the return to the game.
    FinishShare();
  }
}

void QvGameShareManager::ShowStageFinished(Action success) {
  ShowPrompt({share_rule_show_share, "SaveKey_ShareType_StageFinished"}, std::move(success));
}

void QvGameShareManager::ShowStageFail(Action success) {
  ShowPrompt({share_rule_help_share, "SaveKey_ShareType_StageFail"}, std::move(success));
}

void QvGameShareManager::ShowGuJiReward(Action success) {
  ShowPrompt({share_rule_extra_share, "SaveKey_ShareType_GuJiReward"}, std::move(success));
}

void QvGameShareManager::ShowGetGoodReward(Action success) {
  ShowPrompt({share_rule_show_share, "SaveKey_ShareType_GoodReward"}, std::move(success));
}

void QvGameShareManager::ShowFishFinished(Action success) {
  ShowPrompt({share_rule_extra_share, "SaveKey_ShareType_FishFinished"}, std::move(success));
}

// With no daily key, ShowPrompt skips its once-a-day check and RewardShare sets no flag.
void QvGameShareManager::ShowUnlockCat(Action success) { ShowPrompt({share_rule_extra_share}, std::move(success)); }

void QvGameShareManager::ShowWuJin(int floor, Action success) {
  // After a prompt at floor 7, floor 11 is turned away because 11 - 5 = 6 is below 7, while floor
  // 12 gives 7 and prompts again.
  if (floor < kFloorsPerPrompt || floor - kFloorsPerPrompt < Store::GetInt(SaveKey_WuJin_Floor)) return;
  // Stored before the prompt is answered, so a declined prompt also uses up these floors.
  Store::SetInt(SaveKey_WuJin_Floor, floor);
  ShowPrompt({.rule = share_rule_show_share, .closesDialog = false}, std::move(success));
}

void QvGameShareManager::ShowPrompt(const Prompt& prompt, Action success) {
  if (prompt.dailyKey && ReflashDataManager::Instance->GetBool(prompt.dailyKey)) {
    Log::Debug("今日已邀请，无法重复邀请");
    return;
  }
  // The lambdas copy the prompt and the callback because they may run long after this call. The
  // prompt's pointers stay valid since they point to string literals.
  const Action reward = [this, prompt, success] { RewardShare(prompt, success); };
  const Action share = [this, prompt, reward] { ShareAppMessage(prompt.rule, reward); };
  const Action cancel = [this] {
    mShareSuccessCallback = nullptr;
    Log::Debug("界面关闭未邀请");
  };
  ShowShareDialog(share, cancel);
}

void QvGameShareManager::RewardShare(const Prompt& prompt, const Action& success) {
  // The flag is set when a share pays, not when the prompt opens, so a declined prompt may return
  // on the same day.
  if (prompt.dailyKey) ReflashDataManager::Instance->SetBool(prompt.dailyKey, true);
  const bool mustClose = prompt.closesDialog && DialogManager::Instance->IsDialogExist(Constant::ShareDialog);
  if (mustClose) DialogManager::Instance->DestroyDialog(Constant::ShareDialog);
  // The caller's callback runs before the diamonds are requested and does not depend on that
  // request; a failed one merely opens no reward dialog.
  if (success) success();
  ApiHelper::ReceiveDiamond(kShareDiamonds, [](ApiErrCode code, const GoodsList& goods) {
    if (code == ApiErrCode::Ok) PropsCommonDialog::Open(goods);
  });
}

void QvGameShareManager::ShowShareDialog(const Action& /*share*/, const Action& cancel) {
  if (cancel) cancel();
}

void QvGameShareManager::ShareAppMessage(const std::string& shareRule, Action success) {
  mShareSuccessCallback = std::move(success);
  mIsShareing = true;
  // Forgets an earlier departure, so that a return without a new hide event cannot be measured
  // against an old time.
  mStartShareTime.reset();
  Log::Debug("开始分享:{}", shareRule);
}

void QvGameShareManager::FinishShare() {
  Log::Debug("分享完成");
  mIsShareing = false;
  // The callback is taken out, and the flag above cleared, before it runs: a callback that starts
  // another share would otherwise have its new state wiped.
  const Action success = std::exchange(mShareSuccessCallback, {});
  // An absence of exactly 2000 ms still fails, 2001 ms passes. Without a recorded departure the
  // share fails too.
  if (mStartShareTime && Clock::DeviceMilliseconds() - *mStartShareTime > kShortestShareMs) {
    Log::Debug("分享成功");
    if (success) success();
  } else {
    Log::Warning("分享时间过短");
    DialogManager::Instance->AddTipDialog("分享失败");
  }
}

void QvGameShareManager::InviteFriend(Action success) {
  // The share must be registered before the sheet opens, or a hide event caused by the sheet would
  // be ignored.
  ShareAppMessage(Share_Rule_InviteFreind, [success] {
    Log::Debug("InviteFriend分享成功");
    if (success) success();
  });
  PublisherSdk::Current().Share({.sharePos = Share_Rule_InviteFreind,
                                 .shareLoginId = mLoginId,
                                 .imageUrl = mImageUrl,
                                 .title = mTitle,
                                 .imageUrlId = mImageUrlId});
}

int QvGameShareManager::GetInvitedCount() const { return Store::GetInt(SaveKey_InviteCount); }

void QvGameShareManager::GetInviteData(const std::function<void(int, const std::string&)>& callback) const {
  // Rewards are numbered from one: with two already taken, the callback gets 3.
  if (callback) callback(GetInvitedCount() + 1, "");
}

void QvGameShareManager::GetInviteReward() { Store::SetInt(SaveKey_InviteCount, GetInvitedCount() + 1); }
