/*
 * Shows the next invitation reward and pays it once a friend has come. Init begins with the invite
 * panel, and ShowNextReward fills the reward cells and asks for the friend's data. A non-empty
 * picture address switches to the receive panel. After a successful claim ShowReceived runs Init
 * again, so the dialog moves on to what comes next.
 */
#include "screens/features/invite/WXInviteDialog.h"

#include "data/Constant.h"
#include "data/rules/AdvertRules.h"
#include "data/rules/RewardRules.h"
#include "data/tables/RewardTables.h"
#include "engine/platform/Web.h"
#include "engine/render/Bitmap.h"
#include "engine/widgets/Image.h"
#include "model/api/FeatureApi.h"
#include "model/rewards/PropRewardItem.h"
#include "model/rewards/RewardCells.h"
#include "model/rewards/RewardDialogs.h"
#include "services/sharing/QvGameShareManager.h"
#include "ui/AudioManager.h"
#include "ui/DialogManager.h"

namespace {

// The reply (1 MiB) and the side of the picture are limited separately, because a small compressed
// file can unpack to a very large bitmap.
constexpr size_t kLargestAvatarBytes = 1 << 20;
constexpr int kLargestAvatarSide = 1024;

}  // namespace

void WXInviteDialog::Describe(Schema<WXInviteDialog>& s) {
  s.Base<BaseDialog>();
  s.Field("mInviteRoot", &WXInviteDialog::mInviteRoot);
  s.Field("mReceiveRoot", &WXInviteDialog::mReceiveRoot);
  s.Field("PropRewardItems", &WXInviteDialog::PropRewardItems);
  s.Field("mInviteUserHeadIcon", &WXInviteDialog::mInviteUserHeadIcon);
  s.Action("ButtonClick", &WXInviteDialog::ButtonClick);
}

void WXInviteDialog::Init() {
  ShowReceivePanel(false);
  if (!GameFunction::IsWXInviteShow()) return CloseDialog();
  ShowNextReward();
}

void WXInviteDialog::ShowReceivePanel(bool isShown) {
  mInviteRoot->SetActive(!isShown);
  mReceiveRoot->SetActive(isShown);
}

void WXInviteDialog::ShowNextReward() {
  mCurInviteIndexValue = QvGameShareManager::Instance->GetInvitedCount();
  // With no reward taken this looks up number 1, and with two taken number 3. When there is none,
  // the dialog stays on the invite panel and asks for no friend.
  const auto* reward = StaticWXInviteReward::GetReward(mCurInviteIndexValue + 1);
  if (!reward) return;

  FillRewardCells(PropRewardItems,
                  GameFunction::GetTableGoods(reward->RewardType, reward->RewardId, reward->RewardNum));
  QvGameShareManager::Instance->GetInviteData(Guard([this](int, const std::string& avatarUrl) {
    if (!avatarUrl.empty()) ShowInvitee(avatarUrl);
  }));
}

void WXInviteDialog::ShowInvitee(const std::string& avatarUrl) {
  // The panel comes first, so the reward can be claimed even if the picture is refused or fails to
  // load.
  ShowReceivePanel(true);
  if (!avatarUrl.starts_with("https://")) return Log::Warning("a friend's picture is loaded only over https");
  StartRoutine(LoadAvatar(avatarUrl));
}

// The address is taken by value because the routine can outlive the call that starts it, and a
// reference could dangle across the wait.
Routine WXInviteDialog::LoadAvatar(std::string url) {
  WebRequest request;
  request.url = std::move(url);
  request.largestReply = kLargestAvatarBytes;
  WebResponse response;
  co_await Web::Fetch(request, response);
  if (!response.Succeeded()) co_return;
  std::optional<Bitmap> avatar = Bitmap::Decode(response.body, kLargestAvatarSide);
  if (!avatar) co_return;
  mInviteUserHeadIcon->overridePicture = Sprites::FromBitmap(std::move(*avatar));
  mInviteUserHeadIcon->color.a = 1;
}

void WXInviteDialog::ButtonClick(const std::string& parameter) {
  PlayClickSound();
  if (parameter == "tip") DialogManager::Instance->CreateDialog(Constant::WXInviteTipDialog);
  if (parameter == "invite") QvGameShareManager::Instance->InviteFriend();
  if (parameter == "close") CloseDialog();
  if (parameter == "receive") {
    ApiHelper::ReceiveWXInviteReward(mCurInviteIndexValue, std::bind_front(&WXInviteDialog::ShowReceived, this));
  }
}

void WXInviteDialog::ShowReceived(ApiErrCode code, const GoodsList& granted) {
  if (code != ApiErrCode::Ok) return;
  QvGameShareManager::Instance->GetInviteReward();
  PropsCommonDialog::Open(granted);
  // Hides the last friend's picture; LoadAvatar makes the icon visible again only when a new one
  // has been decoded.
  mInviteUserHeadIcon->color.a = 0;
  Init();
}
