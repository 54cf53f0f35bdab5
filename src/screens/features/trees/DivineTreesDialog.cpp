/*
 * Runs the screen on which the player raises the divine trees one step at a time. `OnCreate`
 * builds the pages, and `OnStart` scrolls to the tree in work and starts a refresh each second.
 * What is shown is worked out afresh from `UserModel`, so each request ends by calling `InitTrees`
 * instead of patching widgets. Messages tie the parts together: the scroll view announces the page
 * it rests on, and the lanterns hear when a step starts or is collected.
 */
#include "screens/features/trees/DivineTreesDialog.h"

#include "data/Constant.h"
#include "data/DataConstant.h"
#include "data/rules/GameFunction.h"
#include "data/tables/FeatureTables.h"
#include "engine/motion/Tween.h"
#include "engine/widgets/Arranger.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "model/api/FeatureApi.h"
#include "model/state/UserModel.h"
#include "screens/features/trees/ScrollViewAdsorbent.h"
#include "screens/features/trees/TreeSteps.h"
#include "screens/features/trees/TreeWidge.h"
#include "ui/AudioManager.h"
#include "ui/DialogManager.h"
#include "util/Utils.h"

namespace {

constexpr float kNeighbourAlpha = 0.2f;

int LevelIndex() { return UserModel::Instance->mTreasureTreeLevelIndex; }

int64_t Coins() { return UserModel::Instance->PropCount(Constant::TreasureTree_ID); }

// Null after the last step, which is how `InitTrees` knows to hide the action area.
const Static_TreasureTree_t* NextStep() { return StaticTreasureTree::GetTreasureTree(LevelIndex() + 1); }

/// Past a breakthrough the player already works on the tree above.
int TreeInWork() { return TreeSteps::TreeAt(LevelIndex()) + (TreeSteps::IsBreakthrough(LevelIndex()) ? 1 : 0); }

// Page 0 rests at 0 and page 2 at 2000, the same grid that `ScrollViewAdsorbent` snaps to.
float OffsetOf(int page) { return static_cast<float>(page) * ScrollViewAdsorbent::kPageHeight; }

// When the coins fall short, only the amount held turns red: 3 coins against a price of 5 give a
// red 3 before a pale 5.
std::string CoinsAgainst(int price) {
  if (Coins() < price) return fmt::format("<color=#CF4B46>{0}</color>/<color=#E3D1AB>{1}</color>", Coins(), price);
  return fmt::format("<color=#E3D1AB>{0}/{1}</color>", Coins(), price);
}

void ShowPicture(Image& image, const SpritePtr& picture) {
  image.picture = picture;
  image.SetNativeSize();
}

}  // namespace

void DivineTreesDialog::Describe(Schema<DivineTreesDialog>& s) {
  s.Base<BaseDialog>();
  s.Field("mText", &DivineTreesDialog::mText);
  s.Field("mDesText", &DivineTreesDialog::mDesText);
  s.Field("mLingYunIcon", &DivineTreesDialog::mLingYunIcon);
  s.Field("mLevel", &DivineTreesDialog::mLevel);
  s.Field("mPrice", &DivineTreesDialog::mPrice);
  s.Field("mPropCount", &DivineTreesDialog::mPropCount);
  s.Field("mTreesImage", &DivineTreesDialog::mTreesImage);
  s.Field("mButtonImage", &DivineTreesDialog::mButtonImage);
  s.Field("mTupoImage", &DivineTreesDialog::mTupoImage);
  s.Field("mCompleterImage", &DivineTreesDialog::mCompleterImage);
  s.Field("mSprites", &DivineTreesDialog::mSprites);
  s.Field("mSpritesImage", &DivineTreesDialog::mSpritesImage);
  s.Field("mAdsButton", &DivineTreesDialog::mAdsButton);
  s.Field("mUI", &DivineTreesDialog::mUI);
  s.Field("mContent", &DivineTreesDialog::mContent);
  s.Field("mTree1", &DivineTreesDialog::mTree1);
  s.Field("mTree2", &DivineTreesDialog::mTree2);
  s.Field("mTree3", &DivineTreesDialog::mTree3);
  s.Action("ButtonClick", &DivineTreesDialog::ButtonClick);
  s.Action("StartGuideEvent", &DivineTreesDialog::StartGuideEvent);
}

// The pages must exist before `OnStart`, which counts and indexes `mList`.
void DivineTreesDialog::OnCreate() {
  MessageManager::Instance->AddListener(Constant::MSG_NOTIFY_SCORLLVIEWA_LIST, this);
  MessageManager::Instance->AddListener(Constant::MSG_NOTIFY_AURA_UPDATE, this);
  BuildPages();
}

void DivineTreesDialog::OnStart() {
  const int page = PageOf(TreeInWork());
  // The children are arranged before the content is moved, so that the offset meets pages already
  // in place.
  Arranger::ArrangeUnder(*mContent);
  mContent->SetAnchoredPosition({0, OffsetOf(page)});
  Instants(page);
  InitTrees();
  // The repeat keeps the countdown moving and picks up a change of status while the dialog is
  // open.
  StartScheduler([this] { InitTrees(); }, 1, kForever);
}

// Lays the trees out from the highest down. With 4 trees, page 0 holds tree 4 from level 16 and
// page 3 holds tree 1 from level 1. Pages 0 and 2 copy `mTree2`, page 1 copies `mTree3`, and the
// last page copies `mTree1`.
void DivineTreesDialog::BuildPages() {
  const int trees = TreeSteps::TreeCount();
  for (int page = 0; page < trees; ++page) {
    const Ref<TreeWidge>& upper = page % 2 == 0 ? mTree2 : mTree3;
    TreeWidge* tree = Instantiate(page == trees - 1 ? mTree1 : upper, mContent);
    tree->UpdateLantern(TreeSteps::FirstLevelOf(trees - page));
    // The top page has no tree standing on it, so it goes without a cloud.
    tree->SetCloud(page > 0);
    mList.push_back(tree);
  }
}

/// A tree beyond the last whole one counts as the top page.
int DivineTreesDialog::PageOf(int tree) const { return std::max(Count(mList) - tree, 0); }

// Animates the given page alone and dims its direct neighbours. Pages further off get full alpha
// again, so a page dimmed earlier doesn't stay dim.
void DivineTreesDialog::Instants(int page) {
  for (int i = 0; i < Count(mList); ++i) {
    mList[i]->SetAnimator(i == page);
    mList[i]->SetGroup(std::abs(i - page) == 1 ? kNeighbourAlpha : 1);
  }
}

// Glides to the tree in work, which after a breakthrough is the one above. Any glide already
// running on the content is killed first, or two tweens would pull at the same position.
// Highlights change only on arrival.
void DivineTreesDialog::UpDivineTrees() {
  const int page = PageOf(TreeInWork());
  Tweens::Kill(mContent);
  Tweens::AnchoredMoveY(mContent, OffsetOf(page), ScrollViewAdsorbent::kSnapTime).OnComplete([this, page] {
    Instants(page);
  });
}

void DivineTreesDialog::UpdateLantern() {
  const int tree = TreeSteps::TreeAt(LevelIndex());
  // Without this check `PageOf` would clamp a tree beyond the last whole one to page 0, and the
  // top page would be filled with levels that aren't its own.
  if (tree <= Count(mList)) mList[PageOf(tree)]->UpdateLantern(TreeSteps::FirstLevelOf(tree));
}

// A step that is growing or waiting to be collected decides the look first. Only when there is
// neither does the next step matter, which may be a breakthrough.
DivineTreesDialog::Look DivineTreesDialog::CurrentLook() {
  switch (UserModel::Instance->mTreasureTreeStatus) {
    case TreasureTreeStatus::Growing: return Look::Growing;
    case TreasureTreeStatus::Complete: return Look::Grown;
    case TreasureTreeStatus::None: break;
  }
  return TreeSteps::IsBreakthrough(LevelIndex() + 1) ? Look::Breakthrough : Look::Idle;
}

// Safe to repeat at any time, as it only reads the state and overwrites the widgets. The coins are
// shown even when no step is left.
void DivineTreesDialog::InitTrees() {
  mPropCount->text = std::to_string(Coins());
  const Static_TreasureTree_t* next = NextStep();
  mUI->SetActive(next != nullptr);
  if (!next) return;

  const Look look = CurrentLook();
  ShowLook(look);
  mLevel->text = std::to_string(TreeSteps::LevelAt(LevelIndex()));
  mPrice->text = CoinsAgainst(next->Price);
  if (look == Look::Breakthrough) {
    // A breakthrough is paid for without a wait, so the large text shows coins where the other
    // looks show a time.
    mDesText->text = "灵韵";
    mText->text = CoinsAgainst(next->Price);
  } else if (look == Look::Idle) {
    mDesText->text = "需要";
    mText->text = Utils::GetTimeHMS(next->Time);
  } else {
    mDesText->text = "剩余";
    mText->text = Utils::GetTimeHMS(UserModel::Instance->mTreasureUpgradeDownTime);
  }
}

// The look's number is the index into both picture lists, so each needs four entries in the order
// of the enum.
void DivineTreesDialog::ShowLook(Look look) {
  ShowPicture(*mTreesImage, mSprites.at(static_cast<size_t>(look)));
  ShowPicture(*mButtonImage, mSpritesImage.at(static_cast<size_t>(look)));
  mPrice->GetNode()->Parent()->SetActive(look == Look::Idle);
  mAdsButton->SetActive(look == Look::Growing);
  mCompleterImage->SetActive(look == Look::Grown);
  mDesText->GetNode()->Parent()->SetActive(look != Look::Grown);
  mDesText->SetActive(look != Look::Breakthrough);
  // For a breakthrough this icon takes the place of the label hidden above.
  mLingYunIcon->SetActive(look == Look::Breakthrough);
  mTupoImage->SetActive(look == Look::Breakthrough);
}

void DivineTreesDialog::MessageCallbackHandler(const std::string& route, const std::any& msg) {
  // This message needs only a redraw, so its payload is not read; the other one carries the page
  // as an int.
  if (route == Constant::MSG_NOTIFY_AURA_UPDATE) return InitTrees();
  if (const int* page = MessagePayload<int>(msg)) Instants(*page);
}

void DivineTreesDialog::StartGuideEvent(const std::string& parameter) {
  if (parameter == "startGuide") mIsHasGuide = true;
  if (parameter == "endGuide") mIsHasGuide = false;
}

void DivineTreesDialog::ButtonClick(const std::string& parameter) {
  PlayClickSound();
  // The main button sends the same parameter in every look, so the status decides between starting
  // and collecting.
  const bool isIdle = UserModel::Instance->mTreasureTreeStatus == TreasureTreeStatus::None;
  if (parameter == "DivineTrees" && isIdle) {
    StartUpgrade();
  } else if (parameter == "DivineTrees") {
    Collect();
  } else if (parameter == "CompleteNow") {
    QuicklyComplete();
  } else if (parameter == "TreasureMap") {
    DialogManager::Instance->CreateDialog(Constant::TreasureMapDialog);
  } else if (parameter == "Detail") {
    DialogManager::Instance->CreateDialog(Constant::DivineTreesDetailDialog);
  } else if (parameter == "Close") {
    CloseDialog();
  }
}

void DivineTreesDialog::StartUpgrade() {
  // Fixed before the request, because the index may have moved by the time the answer comes.
  const int started = LevelIndex() + 1;
  ApiHelper::StartUpgradeTreasureTree([this, started](ApiErrCode code) {
    if (code == ApiErrCode::NotEnough) GameFunction::SupplementResoures(Constant::TreasureTree_ID);
    if (code != ApiErrCode::Ok) return;
    // The index has reached the started step only if that step took effect at once. A step that
    // has to grow leaves it one lower, and the page stays where it is.
    if (LevelIndex() == started) UpDivineTrees();
    InitTrees();
    MessageManager::Instance->EmitMessage(Constant::MSG_NOTIFY_START_UPLEVEL_TREASURE, started);
  });
}

void DivineTreesDialog::Collect() {
  ApiHelper::EndUpgradeTreaseureTree([this](ApiErrCode code) {
    if (code != ApiErrCode::Ok) return;
    InitTrees();
    // The lanterns are refreshed before the message goes out, so the flare that it sets off plays
    // on lanterns that already match the new level.
    UpdateLantern();
    MessageManager::Instance->EmitMessage(Constant::MSG_NOTIFY_END_UPLEVEL_TREASURE, LevelIndex());
  });
}

void DivineTreesDialog::QuicklyComplete() {
  // The refresh ignores the result code and redraws from the state, whether or not the request
  // succeeded.
  const auto finish = [refresh = Guard([this](ApiErrCode) { InitTrees(); })] {
    ApiHelper::QuicklyCompleteTreaseureTree(refresh);
  };
  if (mIsHasGuide) return finish();
  GameFunction::ShowRewardAd(DataConstant::DivineTrees_Ads, finish);
}
