/*
 * Builds the home screen and leads the player from the mask to the running courtyard. OnStart
 * fills in the hero and the buttons and lifts the mask; FitstEntryGame then decides between
 * PlayIntro, which ends in EnterMain, and EnterMain at once. EnterMain looks for an unfinished
 * fight. Resuming it leaves for the battle scene, while giving it up, or having none, leads on to
 * StartGame, which switches the guide on and starts the repeated checks. RunningManager carries
 * the chapter and the flags from one scene to the next.
 */
#include "app/home/MainUI.h"

#include "app/home/HomeBuildings.h"
#include "battle/flow/RunningManager.h"
#include "data/Constant.h"
#include "data/rules/AdvertRules.h"
#include "data/rules/HeroRules.h"
#include "data/tables/ChapterTables.h"
#include "data/tables/RewardTables.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tween.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Text.h"
#include "model/api/ChapterApi.h"
#include "model/api/ShopApi.h"
#include "model/state/UserModel.h"
#include "services/analytics/DataAnalyticsManager.h"
#include "services/web/NetConfigManager.h"
#include "ui/AudioManager.h"
#include "ui/DialogManager.h"
#include "ui/ResourceManager.h"
#include "ui/SceneChange.h"
#include "ui/overlays/TransitionScene.h"
#include "ui/skins/SkeletonSkinControllers.h"

namespace {

constexpr float kMusicVolume = 0.5f;
constexpr float kIntroZoom = 1.4f;
constexpr float kIntroCameraDrop = 3;
constexpr float kIntroCameraDelay = 0.2f;
constexpr float kIntroCameraTime = 0.5f;
constexpr float kIntroBarsDelay = 0.4f;
constexpr float kIntroBarsTime = 0.3f;
constexpr float kPopInTime = 0.2f;
constexpr float kFirstCheckDelay = 0.3f;

void ResumeFight() {
  DataAnalyticsManager::Instance->LevelEnter(UserModel::Instance->mFightChapterID);
  LeaveForScene(Constant::BattleScene);
}

// PassLevel is cleared as it is read, so the map is requested once. The inner "parameter" is what
// DownWidget hands on to the page.
void ShowMapAfterFirstClear() {
  if (!std::exchange(RunningManager::Instance->PassLevel, false)) return;
  const Params request{{"UIName", UIName::Battle}, {"parameter", Params{{"PassLevel", true}}}};
  MessageManager::Instance->EmitMessage(Constant::MSG_NOTIFY_OPEN_DIALOG, request);
}

// There is a gift as long as the table has a row for the player's current index.
bool HasSevenDayGift() { return StaticSignInSeven::GetSignInSeven(UserModel::Instance->m7DayGiftBagIndex) != nullptr; }

}  // namespace

void MainUI::Describe(Schema<MainUI>& s) {
  s.Base<BaseDialog>();
  s.Field("mGMButton", &MainUI::mGMButton);
  s.Field("mPassLevelButton", &MainUI::mPassLevelButton);
  s.Field("mSignInRed", &MainUI::mSignInRed);
  s.Field("mDailyTaskRed", &MainUI::mDailyTaskRed);
  s.Field("mHangUpRedObj", &MainUI::mHangUpRedObj);
  s.Field("mAdsBoxDownTime", &MainUI::mAdsBoxDownTime);
  s.Field("mAdsBoxButton", &MainUI::mAdsBoxButton);
  s.Field("mSevenDayButton", &MainUI::mSevenDayButton);
  s.Field("mAnimator", &MainUI::mAnimator);
  s.Field("mSevenRed", &MainUI::mSevenRed);
  s.Field("mQuestionButton", &MainUI::mQuestionButton);
  s.Field("mLotteyObj", &MainUI::mLotteyObj);
  s.Field("mLotteyRedObj", &MainUI::mLotteyRedObj);
  s.Field("mWxInviteButton", &MainUI::mWxInviteButton);
  s.Field("mRoleParent", &MainUI::mRoleParent);
  s.Field("mDialogParent", &MainUI::mDialogParent);
  s.Field("mCatTalk", &MainUI::mCatTalk);
  s.Field("mTopRoot", &MainUI::mTopRoot);
  s.Field("mBottomRoot", &MainUI::mBottomRoot);
  s.Field("mMainTaskRoot", &MainUI::mMainTaskRoot);
  s.Field("mActiveButtonRoot", &MainUI::mActiveButtonRoot);
  s.Field("mCamera", &MainUI::mCamera);
  s.Field("mSpriteNameBgs", &MainUI::mSpriteNameBgs);
  s.Field("mBuildings", &MainUI::mBuildings);
  s.Field("mTomorrowReward", &MainUI::mTomorrowReward);
  s.Field("mSignRoot", &MainUI::mSignRoot);
  s.Action("ButtonClick", &MainUI::ButtonClick);
  s.Action("GMButtonClick", &MainUI::GMButtonClick);
  s.Action("InitEachSigle", &MainUI::InitEachSigle);
}

void MainUI::OnStart() {
  // Off until StartGame sets it again, after the intro and the question about an unfinished fight.
  RunningManager::Instance->IsActiveGuide = false;
  for (const char* route : {Constant::MSG_NOTIFY_CHANGE_ROLE, Constant::MSG_NOTIFY_RECEIVE_QUESTION_REWARD,
                            Constant::MSG_NOTIFY_SEVENSIGNLN, Constant::MSG_NOTIFY_SEVENSIGNLN_ANIMATOR}) {
    MessageManager::Instance->AddListener(route, this);
  }
  CreateRole();
  RefreshSevenDayGift();
  ShowEventButtons();
  // Read once and copied into the callback, so that PlayIntro runs exactly when PrepareIntro has
  // moved things away. That has to happen before the mask lifts, or the bars would be seen
  // jumping.
  const bool withIntro = RunningManager::Instance->FitstEntryGame;
  if (withIntro) PrepareIntro();
  TransitionScene::Instance->DoMaskOut(Guard([this, withIntro] { withIntro ? PlayIntro() : EnterMain(); }));
  AudioManager::Instance->PlayBgMusic("Sound/MainBgm", true, kMusicVolume);
}

void MainUI::MessageCallbackHandler(const std::string& route, const std::any&) {
  if (route == Constant::MSG_NOTIFY_CHANGE_ROLE) {
    CreateRole();
  } else if (route == Constant::MSG_NOTIFY_RECEIVE_QUESTION_REWARD) {
    mQuestionButton->SetActive(false);
  } else if (route == Constant::MSG_NOTIFY_SEVENSIGNLN) {
    mSevenDayButton->SetActive(HasSevenDayGift());
  } else {
    // Of the routes registered in OnStart only MSG_NOTIFY_SEVENSIGNLN_ANIMATOR gets here; a new
    // route needs a branch of its own above.
    RefreshSevenDayGift();
  }
}

void MainUI::InitEachSigle() {
  for (HomeBuilding* building : mBuildings) building->SetInit();
}

void MainUI::CreateRole() {
  // The old model goes first, so the place stays empty when no new one can be loaded.
  mRoleParent->DestroyChildren();
  const RoleInfoPtr hero = GameFunction::GetOnWarRole();
  const Node* layout = hero ? ResourceManager::Instance->LoadTemplate("RoleSceneModel/" + hero->ID) : nullptr;
  if (!layout) return Log::Error("there is no model of the hero on duty");
  const auto weaponSlot = UserModel::Instance->mEquipmentSlotInfos.Get(EquipmentType::Weapon);
  if (auto* skin = Instantiate(layout, mRoleParent)->GetComponentInChildren<SkeletonSkinController>()) {
    // An equipment UID of 0 stands for an empty weapon slot.
    skin->InitEquipSkin(hero->ID, weaponSlot ? weaponSlot->equipmentUID : 0);
  }
}

void MainUI::RefreshSevenDayGift() {
  const bool waiting = !UserModel::Instance->mIs7DayGiftBagReveive;
  // Speed 0 freezes the animation at its current pose.
  mAnimator->speed = waiting ? 1 : 0;
  mSevenRed->SetActive(waiting);
}

void MainUI::ShowEventButtons() {
  mAdsBoxButton->SetActive(false);
  mLotteyObj->SetActive(GameFunction::IsLotteryDuring());
  mWxInviteButton->SetActive(GameFunction::IsWXInviteShow());
  mSevenDayButton->SetActive(HasSevenDayGift());
  mGMButton->SetActive(false);
  mPassLevelButton->SetActive(false);
  // Scaled to nothing, so that EnterMain can let both pop in. The question button is switched by
  // its active flag as well, which keeps it hidden through that when there is nothing to ask.
  mTomorrowReward->SetScale(0);
  mQuestionButton->SetScale(0);
  mQuestionButton->SetActive(NetConfigManager::Instance->IsShowQuestionnaire() &&
                             !UserModel::Instance->mIsReceiveQuestionFeedBackReward);
}

// How far from its place each bar starts. PrepareIntro adds the offsets and PlayIntro takes them
// off again: a bottom bar at y = 0 goes to -300 and slides back to 0.
std::vector<std::pair<Node*, Vec2>> MainUI::IntroOffsets() const {
  return {{mTopRoot, {0, 300}}, {mBottomRoot, {0, -300}}, {mActiveButtonRoot, {400, 0}}, {mMainTaskRoot, {640, 0}}};
}

void MainUI::PrepareIntro() {
  for (const auto& [bar, offset] : IntroOffsets()) bar->SetAnchoredPosition(bar->AnchoredPosition() + offset);
  // The division is undone by the multiplication in PlayIntro: a size of 7 becomes 5, which is
  // closer in, and grows back to 7.
  mCamera->orthographicSize /= kIntroZoom;
  mCamera->GetNode()->SetPosition(mCamera->GetNode()->Position() - Vec3(0, kIntroCameraDrop, 0));
  for (Node* plate : mSpriteNameBgs) plate->SetScale(0);
}

void MainUI::PlayIntro() {
  Node* eye = mCamera->GetNode();
  // Join runs the camera's move alongside its zoom, both from 0.2 s to 0.7 s. Insert places the
  // bars at 0.4 s from the start of the sequence, and with their 0.3 s they arrive at 0.7 s too.
  const Tween intro =
      Tweens::Sequence(this)
          .AppendInterval(kIntroCameraDelay)
          .Append(Tweens::OrthographicSize(mCamera, mCamera->orthographicSize * kIntroZoom, kIntroCameraTime))
          .Join(Tweens::MoveY(eye, eye->Position().y + kIntroCameraDrop, kIntroCameraTime));
  for (const auto& [bar, offset] : IntroOffsets()) {
    intro.Insert(kIntroBarsDelay, Tweens::AnchoredMove(bar, bar->AnchoredPosition() - offset, kIntroBarsTime));
  }
  intro.OnComplete([this] {
    // Cleared only when the intro has played to its end, so one that is cut short leaves the flag
    // set.
    RunningManager::Instance->FitstEntryGame = false;
    EnterMain();
  });
}

void MainUI::EnterMain() {
  for (Node* plate : mSpriteNameBgs) Tweens::Scale(plate, 1, kPopInTime);
  // Worked out here because the camera has now reached its final place and size; during the intro
  // the screen position would differ.
  mTomorrowReward->SetPosition(mCamera->WorldToScreen(mSignRoot->Position()));
  Tweens::Scale(mTomorrowReward, 1, kPopInTime);
  Tweens::Scale(mQuestionButton, 1, kPopInTime);
  ApiHelper::RefreshAdsBoxStatus();
  RefreshAdsBox();
  UpdateRed();
  CheckUnfinishedFight();
}

void MainUI::CheckUnfinishedFight() {
  const int chapterId = UserModel::Instance->mFightChapterID;
  // An id of 0 means that no fight is waiting to be resumed.
  if (chapterId == 0) {
    ApiHelper::ReceiveChapterDropReward(1);
    return StartGame();
  }
  RunningManager::Instance->CurFightChapterID = chapterId;
  const auto* chapter = StaticChapter::GetChapter(chapterId);
  // A chapter missing from the table becomes None and, like the other types that cannot be
  // resumed, goes on to StartGame without a question.
  const auto type = chapter ? static_cast<ChapterLevelType>(chapter->ChapterType) : ChapterLevelType::None;
  const bool isTower = type == ChapterLevelType::ClimbTower;
  if (!isTower && type != ChapterLevelType::Level) return StartGame();
  // ResumeFight sets neither the chapter nor its type, so both are stored before the question is
  // shown.
  RunningManager::Instance->CurChapterLevelType = type;
  DialogManager::Instance->AddPopDialog(isTower ? "试炼未结束，是否继续上次试炼？" : "战斗未结束，是否继续上次战斗？",
                                        ResumeFight, Guard([this, isTower] { GiveUpFight(isTower); }));
}

void MainUI::GiveUpFight(bool isTower) {
  // Read before CancelBattleInfo, so that the wave reported below does not depend on what that
  // call resets.
  const int wave = UserModel::Instance->mFightChapterMonsterWaveIndex;
  if (!isTower) ApiHelper::CancelBattleInfo();
  // A level without drops has nothing to show: its exit is recorded at once and the result dialog
  // is skipped. A tower, or a level with drops, gets the dialog, with StartGame as its callback.
  if (!isTower && UserModel::Instance->mFightChapterDropInfos.empty()) {
    ApiHelper::ExitGameLevel(wave, 0);
    // Otherwise ShowMapAfterFirstClear would open the map once StartGame has run.
    RunningManager::Instance->PassLevel = false;
    return StartGame();
  }
  Params result{{"IsWin", false}, {"CallBack", Guard([this] { StartGame(); })}, {"FinishWave", wave}};
  if (!isTower) result.Set("BattleTime", 0.f);
  DialogManager::Instance->CreateDialog(Constant::GameOverDialog, result);
}

void MainUI::StartGame() {
  RunningManager::Instance->IsActiveGuide = true;
  CheckNewRoleGuide();
  // Runs once, 0.3 s from now, with the request for the map ahead of the other two checks.
  StartSchedulerOnce(
      [this] {
        ShowMapAfterFirstClear();
        CheckFiveStar();
        CheckAdsBox();
      },
      kFirstCheckDelay);
  // The timer's id is not kept, so a second call of StartGame would add a second timer; each path
  // from EnterMain is meant to get here once.
  StartScheduler([this] { RunChecks(); }, 1, kForever);
}
