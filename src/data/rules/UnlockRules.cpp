/*
 * Compares the player's progress with the unlock table and takes the player to features, refill
 * offers and web pages. A task's "go" button is mapped to a tab, a scene or a dialog. Tabs, the
 * fishing scene and the tree dialog pass the lock check first, which also produces the tip for a
 * closed feature. Lacking props end either in an advert dialog or in a toast.
 */
#include "data/rules/UnlockRules.h"

#include "data/Constant.h"
#include "data/StaticConfig.h"
#include "data/tables/ChapterTables.h"
#include "data/tables/GuideTables.h"
#include "data/tables/ItemTables.h"
#include "engine/core/Log.h"
#include "engine/core/Params.h"
#include "engine/platform/Application.h"
#include "model/state/UserModel.h"
#include "services/web/WebAddress.h"
#include "ui/DialogManager.h"
#include "ui/EngineHelper.h"
#include "ui/MessageManager.h"

namespace GameFunction {
namespace {

/// Clears the way to a feature, or tells the player when it opens.
bool LeaveDialogsFor(UIName feature) {
  // The check must come before the dialogs are destroyed, so that a closed feature leaves the
  // player's current dialogs in place under the tip.
  if (!IsUIOpen(feature, true)) return false;
  DialogManager::Instance->DestroyAllDialog();
  return true;
}

void OpenTab(UIName tab) {
  if (!LeaveDialogsFor(tab)) return;
  // The tab is not opened here: the message carries its `UIName`, and whoever listens to it does
  // the opening.
  MessageManager::Instance->EmitMessage(Constant::MSG_NOTIFY_OPEN_DIALOG, Params{{"UIName", tab}});
}

// The advert quota binds every prop. Within it, currencies and equipment materials qualify by
// type, while the hammer qualifies by its id whatever its type.
bool CanBeRefilledByAdvert(const Static_Prop_t& prop) {
  const auto type = static_cast<PropType>(prop.Type);
  const bool isRefillable = type == PropType::Currency || type == PropType::EquipMaterial;
  return ResourecesIsHasAdsTimes() && (isRefillable || prop.Id == Constant::CatingHammer_ID);
}

}  // namespace

bool IsUIOpen(UIName name, bool isTip) {
  // Progress equal to the unlock level already counts as open.
  if (UserModel::Instance->LevelWave() >= StaticUnlock::GetUnlockLevelByModel(name)) return true;
  if (isTip) {
    const std::string tip = GetUIOpenString(name);
    // Without an unlock row or a chapter there is no text, so no blank toast appears; the feature
    // still reports closed.
    if (!tip.empty()) DialogManager::Instance->AddTipDialog(tip);
  }
  return false;
}

std::string GetUIOpenString(UIName name) {
  const auto* unlock = StaticUnlock::GetUnLock(name);
  // A missing unlock row gives a null chapter too, so the single test below covers both lookups.
  // `unlock` is only read when `chapter` is set.
  const auto* chapter = unlock ? StaticChapter::GetChapter(unlock->UnlockChapter) : nullptr;
  return chapter ? fmt::format("通关{0}-第{1}波次开启", chapter->Name, unlock->UnlockWave) : "";
}

void JumpScene(TaskType taskType) {
  using enum TaskType;
  switch (taskType) {
    case KillMonsterOnce:
    case KillBossOnce:
    case GameLevelID:
    case GameLevelOnce: OpenTab(UIName::Battle); break;
    case EquipmentBrokenOnce:
    case EquipmentStrengthOnce:
    case EquipmentStrengthLevel: OpenTab(UIName::Equip); break;
    case RoleUpLevel:
    case RoleUpLevelOnce: OpenTab(UIName::Role); break;
    case ShopOpenBoxOnce:
    case ShopBuyOnce:
    case OpenShopOnHookBoxOnce:
    case AdsOnce:
    case OpenShopGoldBoxOnce:
    case OpenShopDrawBoxOnce:
    case OpenShopDiamondBoxOnce:
    case OpenShopGoodsBoxOnce: OpenTab(UIName::Shop); break;
    case FishOnce:
      // Fishing is a scene of its own and not a tab, so it shares the lock check but loads the
      // scene instead of sending the tab message.
      if (LeaveDialogsFor(UIName::Fish)) EngineHelper::LoadSceneAsync(Constant::FishScene);
      break;
    case TreasureTreeUplevel:
    case TreasureTreeBreach:
      if (LeaveDialogsFor(UIName::DivineTree)) DialogManager::Instance->CreateDialog(Constant::DivineTreesDialog);
      break;
    // This dialog and the cat scene open without a lock check, and the dialogs already open are
    // not destroyed here.
    case ReceiveOnHookRewardOnce: DialogManager::Instance->CreateDialog(Constant::HangUpDialog); break;
    case ReceiveTravelCatRewardOnce: EngineHelper::LoadSceneAsync(Constant::CatScene); break;
    case OpenMainUIAdsOnce: DialogManager::Instance->AddTipDialog("请等待天降横财出现"); break;
    default: break;
  }
}

void SupplementResoures(const std::string& propsID) {
  DialogManager& dialogs = *DialogManager::Instance;
  // Tested before the table lookup, so this prop needs no row and is never offered for an advert.
  if (propsID == Constant::Physical_ID) return dialogs.AddTipDialog("体力不足");
  const auto* prop = StaticProp::GetProps(propsID);
  if (!prop) return dialogs.AddTipDialog("道具不存在:" + propsID);
  if (!CanBeRefilledByAdvert(*prop)) return dialogs.AddTipDialog(prop->Name + "不足");
  dialogs.CreateDialog(Constant::GettheresourceDialog, {{"Gettheresource", propsID}});
}

bool ResourecesIsHasAdsTimes() {
  // The limit itself is excluded: with a limit of 3, counts 0 to 2 allow another refill and 3
  // refuses it.
  return UserModel::Instance->mNotRespurceAdsTimes < StaticConfig::GetLongDataById("ADResourceIsNotEnoughMaxCount");
}

void OpenUrl(const std::string& url) {
  if (WebAddress::IsValid(url)) {
    Application::OpenUrl(url);
  } else if (!url.empty()) {
    // An empty address is skipped silently; a refused one is logged without its text.
    Log::Warning("refused to open an address that is neither http nor https");
  }
}

}  // namespace GameFunction
