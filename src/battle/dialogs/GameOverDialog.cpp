/*
 * Settles a finished run and shows its result. OnStart goes by the run's type: a tower climb sends
 * its floors and shows their number, while a chapter is settled and then shows either its unlocked
 * skills or its result. Closing the skills leads on to that same result, where the loot is
 * collected once or, for an advert, twice. A chapter is left only after the collect call succeeds;
 * the tower panel is left directly.
 */
#include "battle/dialogs/GameOverDialog.h"

#include "battle/dialogs/BattleReport.h"
#include "battle/flow/BattleManager.h"
#include "battle/flow/RunningManager.h"
#include "data/Constant.h"
#include "data/DataConstant.h"
#include "data/rules/AdvertRules.h"
#include "data/rules/ContentRules.h"
#include "data/tables/ChapterTables.h"
#include "data/tables/HeroTables.h"
#include "engine/motion/Tween.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollBar.h"
#include "engine/widgets/Text.h"
#include "model/api/ChapterApi.h"
#include "model/api/TowerApi.h"
#include "model/rewards/PropRewardItem.h"
#include "model/state/UserModel.h"
#include "services/sharing/QvGameShareManager.h"
#include "skills/build/RunBuild.h"
#include "skills/dialogs/TalentWidgets.h"
#include "ui/AudioManager.h"
#include "ui/EngineHelper.h"

namespace {

using Step = DataAnalyticsManager::BattleMapStep;

// Taps that would close the skill panel are ignored until this time has passed.
constexpr float kSkillShowSeconds = 1;
constexpr float kPanelGrowSeconds = 0.2f;
constexpr float kCellScale = 0.8f;
// A list longer than this scrolls by itself.
constexpr int kCellsInView = 8;
constexpr float kCellsPerSecond = 40;
constexpr const char* kEmptyHandedWords = "这一趟两爪空空。\n回去强化装备、提升猫侠再来吧！";
constexpr const char* kOnlyGoldWords = "这一趟只捡回些金币。\n回去强化装备、提升猫侠再来吧！";

DataAnalyticsManager& Analytics() { return *DataAnalyticsManager::Instance; }

}  // namespace

void GameOverDialog::Describe(Schema<GameOverDialog>& s) {
  s.Base<BaseDialog>();
  s.Field("mGameOverPanelObj", &GameOverDialog::mGameOverPanelObj);
  s.Field("mWinObj", &GameOverDialog::mWinObj);
  s.Field("mLoseObj", &GameOverDialog::mLoseObj);
  s.Field("mRoleParent", &GameOverDialog::mRoleParent);
  s.Field("mWinBgRoleImg", &GameOverDialog::mWinBgRoleImg);
  s.Field("mLootObj", &GameOverDialog::mLootObj);
  s.Field("mGoldTran", &GameOverDialog::mGoldTran);
  s.Field("mGoldCountTxt", &GameOverDialog::mGoldCountTxt);
  s.Field("mTemplateReward", &GameOverDialog::mTemplateReward);
  s.Field("mParent", &GameOverDialog::mParent);
  s.Field("mScrollBar", &GameOverDialog::mScrollBar);
  s.Field("mCollectBtnsObj", &GameOverDialog::mCollectBtnsObj);
  s.Field("mDoubleReceiveBtnObj", &GameOverDialog::mDoubleReceiveBtnObj);
  s.Field("mLoseToTrueObj", &GameOverDialog::mLoseToTrueObj);
  s.Field("mLoseWarningObj", &GameOverDialog::mLoseWarningObj);
  s.Field("mEndlessObj", &GameOverDialog::mEndlessObj);
  s.Field("mLayerCountTxt", &GameOverDialog::mLayerCountTxt);
  s.Field("mShowTalentPanelObj", &GameOverDialog::mShowTalentPanelObj);
  s.Field("selectTalentItems", &GameOverDialog::selectTalentItems);
  s.Action("ButtonClick", &GameOverDialog::ButtonClick);
}

void GameOverDialog::OnStart() {
  mIsWin = GetParameter<bool>("IsWin");
  // The dialog can also open with no battle running, so existence is asked before the instance is
  // used. Without a battle the double button shows; in the tutorial it is hidden.
  mDoubleReceiveBtnObj->SetActive(!BattleManager::Instance.Exists() || !BattleManager::Instance->IsTutorial());

  const RunningManager& run = *RunningManager::Instance;
  if (run.CurChapterLevelType == ChapterLevelType::ClimbTower) SettleTower();
  // The tower's result is complete at this point, so it ends here, as does any other type that is
  // not a chapter.
  if (run.CurChapterLevelType != ChapterLevelType::Level) return;
  SettleChapter();
  if (run.mCurLevelUnlockedSkillIDs.empty()) {
    ShowChapterResult();
  } else {
    ShowUnlockedSkills(run.mCurLevelUnlockedSkillIDs);
  }
}

void GameOverDialog::SettleChapter() {
  RunningManager& run = *RunningManager::Instance;
  const int chapter = run.CurFightChapterID;
  // The waves and the time come with the dialog's parameters, not from BattleManager, which may
  // not exist.
  const int waves = GetParameter<int>("FinishWave");
  const float seconds = GetParameter<float>("BattleTime");
  Analytics().LevelFinished(chapter, mIsWin, waves);

  // The tutorial chapter only goes to the statistics: it makes no exit call and sets neither of
  // the flags below.
  if (chapter == BattleManager::kTutorialChapter) {
    if (StaticChapter::GetChapter(chapter))
      Analytics().Level(chapter, waves, ToInt(seconds), UserModel::Instance->OnWarRoleInfo()->ID, run.CurFightPower);
  } else {
    ApiHelper::ExitGameLevel(waves, ToInt(seconds));
    // True only for a win that moves the user on. After winning chapter 5 the user's chapter is 6,
    // and 6 equals 5 + 1; winning chapter 3 again compares 6 with 4 and gives false.
    run.PassLevel = mIsWin && UserModel::Instance->mChapterId == chapter + 1;
    if (mIsWin) {
      // The home screen reads and clears this later, when it next finds the player undisturbed.
      run.IsOpenFiveStar = true;
      QvGameShareManager::Instance->ShowStageFinished();
    } else {
      QvGameShareManager::Instance->ShowStageFail();
    }
  }
  ReportBattleStep(mIsWin ? Step::Win : Step::Lose, chapter, waves, seconds);
  Analytics().OnRewardVideoButtonShow(DataConstant::RewardVideo_GameOver_Ads);
}

void GameOverDialog::SettleTower() {
  const int floors = GetParameter<int>("FinishWave");
  ApiHelper::ExitClimTower(floors);
  mEndlessObj->SetActive(true);
  mLayerCountTxt->text = std::to_string(floors);
  // The tower shows the hero but no loot, and leaves the win and lose objects as they are.
  ShowHero();
  QvGameShareManager::Instance->ShowWuJin(floors);
}

void GameOverDialog::ShowUnlockedSkills(const std::vector<std::string>& skills) {
  mGameOverPanelObj->SetActive(false);
  mShowTalentPanelObj->SetActive(true);
  // Runs over the slots, not the skills: with 3 slots and 2 skills the third slot is hidden, and
  // skills beyond the last slot are not shown.
  for (int i = 0; i < Count(selectTalentItems); ++i) {
    selectTalentItems[i]->SetActive(i < Count(skills));
    if (i < Count(skills)) selectTalentItems[i]->Init(MakeTalent(skills[i]));
  }
  StartSchedulerOnce([this] { mIsTimeEnough = true; }, kSkillShowSeconds);
}

void GameOverDialog::CloseUnlockedSkills() {
  // False until the delay is over, so an early tap does nothing. The first tap that counts also
  // clears it; a second one would otherwise run ShowChapterResult again and add the loot cells
  // twice.
  if (!std::exchange(mIsTimeEnough, false)) return;
  mShowTalentPanelObj->SetActive(false);
  mGameOverPanelObj->SetActive(true);
  // The panel has to start at 0 for the tween to grow it from nothing to full size.
  mGameOverPanelObj->SetScale(0);
  Tweens::Scale(mGameOverPanelObj, 1, kPanelGrowSeconds);
  ShowChapterResult();
  Analytics().KeyButtonClick("结算界面_武技展示关闭");
}

void GameOverDialog::ShowChapterResult() {
  mWinObj->SetActive(mIsWin);
  mLoseObj->SetActive(!mIsWin);
  ShowHero();
  ShowLoot();
}

void GameOverDialog::ShowHero() {
  const UserModel& user = *UserModel::Instance;
  const Static_Role_t* role = StaticRole::GetRole(user.OnWarRoleInfo()->ID);
  // Without a table row for the hero the picture and the figure are left alone, and the rest of
  // the result still shows.
  if (!role) return;
  EngineHelper::UpdateSprite("Common/Role/icon_head_" + role->ModID, mWinBgRoleImg);
  const auto weaponSlot = user.mEquipmentSlotInfos.Get(EquipmentType::Weapon);
  // With no weapon slot to read from, 0 is passed as the weapon.
  GameFunction::InitRoleUISkin(*mRoleParent, role->Id, weaponSlot ? weaponSlot->equipmentUID : 0);
}

void GameOverDialog::ShowLoot() {
  mLootObj->SetActive(true);
  GoodsList loot = UserModel::Instance->mFightChapterDropInfos;
  const auto gold = std::ranges::find(loot, Constant::Gold_ID, &GoodsInfo::ID);
  const bool hasGold = gold != loot.end();
  mGoldTran->SetActive(hasGold);
  if (hasGold) {
    mGoldCountTxt->text = std::to_string((*gold)->count);
    // Gold has a row of its own, so it is taken out before the cells are made and before the tests
    // below count what is left.
    loot.erase(gold);
  }

  // True only for a defeat that brought nothing besides gold. A defeat with 10 gold leaves the
  // list empty and gives true; one more item makes it false, and a win keeps its collect buttons
  // even with an empty list.
  const bool isOnlyConfirmed = !mIsWin && loot.empty();
  mCollectBtnsObj->SetActive(!isOnlyConfirmed);
  mLoseToTrueObj->SetActive(isOnlyConfirmed);
  mLoseWarningObj->SetActive(isOnlyConfirmed);
  // Gold in the row above is something brought home, so the words must not call the paws empty beside it.
  mLoseWarningObj->text = hasGold ? kOnlyGoldWords : kEmptyHandedWords;

  for (const GoodsInfoPtr& goods : loot) {
    PropRewardItem* cell = Instantiate(mTemplateReward, mParent);
    cell->GetNode()->SetScale(kCellScale);
    cell->Init(goods, false);
  }
  // 8 cells stay still, while 9 or more set the scrolling going in OnFixedUpdate.
  mIsMove = Count(loot) > kCellsInView;
  // A longer list scrolls for longer, at the same pace: 20 cells take 20 / 40 = 0.5 seconds.
  mAllTimer = Count(loot) / kCellsPerSecond;
}

void GameOverDialog::OnFixedUpdate() {
  if (!mIsMove) return;
  // Capped at the full time, so the last step lands exactly on the end of the list and not beyond
  // it.
  mTimer = std::min(mTimer + Clock::kFixedStep, mAllTimer);
  // Cleared on the last step, which still goes on to set the bar below; from the next step on the
  // method returns at once.
  mIsMove = mTimer < mAllTimer;
  // Runs from just under 1 down to 0. The division is sound because scrolling starts only with
  // more than 8 cells, which makes the full time greater than 0.
  mScrollBar->SetValue(1 - mTimer / mAllTimer);
}

void GameOverDialog::ButtonClick(const std::string& name) {
  PlayClickSound();
  // Closing collects as well, so the loot is claimed either way.
  if (name == "OrdinaryCollectionBtn" || name == "CloseBtn") {
    Collect(1);
    Analytics().KeyButtonClick("结算界面_领取");
  } else if (name == "DoubleCollectionBtn") {
    // Reported before the advert starts, so the tap counts even if the advert brings no reward.
    Analytics().KeyButtonClick("结算界面_双倍领取");
    GameFunction::ShowRewardAd(DataConstant::Battle_Mulpitly_Reward, Guard([this] { Collect(2); }));
  } else if (name == "EndLessCloseBtn") {
    // The tower has nothing to collect here, so it leaves without a call to the API.
    Leave();
    Analytics().KeyButtonClick("结算界面_无尽模式关闭");
  } else if (name == "TalentCloseBtn") {
    CloseUnlockedSkills();
  }
}

void GameOverDialog::Collect(int multiple) {
  ApiHelper::ReceiveChapterDropReward(multiple, [this](ApiErrCode code) {
    // After a failed call the dialog stays open, and the button can be tapped again.
    if (code == ApiErrCode::Ok) Leave();
  });
}

void GameOverDialog::Leave() {
  // Keeps "CallBack" from running for a dialog that is already being destroyed, for instance when
  // a second collect answer comes in.
  if (GetDestroy()) return;
  // Run before closing, while the dialog and its parameters are still in place.
  parameters.Run("CallBack");
  CloseDialog();
}
