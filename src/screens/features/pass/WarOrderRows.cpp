/*
 * Draws the rows of the pass lists and handles their buttons. A ladder rung compares its level
 * with the player's experience and season level, then passes the outcome to its two reward cells,
 * which only display it. A claim goes to the server, and the cell changes once the answer is Ok. A
 * task row takes its goal from the task table and its progress from the user's counts, and keeps
 * the table row for its button.
 */
#include "screens/features/pass/WarOrderRows.h"

#include "data/rules/UnlockRules.h"
#include "data/tables/TaskTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "model/api/DailyApi.h"
#include "model/rewards/GoodsLook.h"
#include "model/rewards/RewardDialogs.h"
#include "model/state/UserModel.h"
#include "ui/EngineHelper.h"
#include "ui/widgets/ProgressFill.h"

namespace {

/// How far the first and the last piece of the track move inwards, so that they do not stick out of the ladder.
constexpr float kTrackEndShift = 10;
constexpr std::string_view kExperienceReward = "BattlePassExe";

bool Holds(const std::vector<int>& levels, int level) { return std::ranges::count(levels, level) > 0; }

// Makes the answer handler for a claim. It updates only the cell that was claimed, so the rest of
// the rung is not rebuilt.
ApiHelper::GoodsCallback ShowCollected(WarOrderReward* reward) {
  return [reward](ApiErrCode code, const GoodsList& goods) {
    // On a failure the cell keeps its glow, and the reward can be claimed again.
    if (code != ApiErrCode::Ok) return;
    PropsCommonDialog::Open(goods);
    reward->ShowState(true, true);
  };
}

}  // namespace

void WarOrderReward::Describe(Schema<WarOrderReward>& s) {
  s.Field("mIcon", &WarOrderReward::mIcon);
  s.Field("mBG", &WarOrderReward::mBG);
  s.Field("mNum", &WarOrderReward::mNum);
  s.Field("mUnlock", &WarOrderReward::mUnlock);
  s.Field("mLight", &WarOrderReward::mLight);
  s.Field("mOK", &WarOrderReward::mOK);
}

void WarOrderReward::ShowProp(const std::string& propID, int count) {
  const GoodsLook look = GoodsLook::Of(GoodsType::Props, propID);
  EngineHelper::UpdateSpriteAtNativeSize(look.icon, mIcon);
  ShowQualityFrame(look.quality, mBG);
  mNum->text = std::to_string(count);
}

// Shows exactly one of the three marks. A reward that is not open shows the lock, whatever
// isCollected says.
void WarOrderReward::ShowState(bool isOpen, bool isCollected) {
  mUnlock->SetActive(!isOpen);
  mLight->SetActive(isOpen && !isCollected);
  mOK->SetActive(isOpen && isCollected);
}

void WarOrderExp::Describe(Schema<WarOrderExp>& s) {
  s.Field("mLevel", &WarOrderExp::mLevel);
  s.Field("mLevelBg", &WarOrderExp::mLevelBg);
  s.Field("mLevelSprites", &WarOrderExp::mLevelSprites);
  s.Field("mExpRoot", &WarOrderExp::mExpRoot);
  s.Field("mExpSlider", &WarOrderExp::mExpSlider);
  s.Field("mLeftFrame", &WarOrderExp::mLeftFrame);
  s.Field("mRightFrame", &WarOrderExp::mRightFrame);
  s.Field("mFrameSprites", &WarOrderExp::mFrameSprites);
  s.Field("mOrdinary", &WarOrderExp::mOrdinary);
  s.Field("mSenior", &WarOrderExp::mSenior);
  s.Field("mSeniorLevelText", &WarOrderExp::mSeniorLevelText);
  s.Action("ButtonClick", &WarOrderExp::ButtonClick);
}

// The level must exist in the pass table, as its row is used without a check; the ladder takes its
// levels from that same table.
void WarOrderExp::Init(int levelID) {
  const UserModel& user = *UserModel::Instance;
  const Static_BattlePass_t& row = *StaticBattlePass::GetBattlePass(levelID);
  // The level follows from the experience: if that amounts to level 4, rungs 1 to 4 are reached
  // and rung 5 is not.
  const bool isReached = levelID <= StaticBattlePass::GetBattlePassDailyLevel(user.mBattlePassDailyExp);
  // Must be set before ShowRung, which reads it, and it is also the level that ButtonClick claims.
  mLevelID = levelID;
  ShowRung(isReached);

  mOrdinary->ShowProp(row.NormalReward, row.NormalRewardValue);
  mOrdinary->ShowState(isReached, Holds(user.mBattlePassDailyRewardLevels, levelID));
  // The senior reward needs both the rung and the season level. With a SeniorLevel of 2 and a
  // season level of 1 it stays locked even on a reached rung.
  const bool isSeniorOpen = isReached && user.mBattlePassSeasonLevel >= row.SeniorLevel;
  mSenior->ShowProp(row.SeniorReward, row.SeniorRewardValue);
  mSenior->ShowState(isSeniorOpen, Holds(user.mBattlePassSeasonRewardLevels, levelID));
  mSeniorLevelText->text = std::to_string(row.SeniorLevel);
}

void WarOrderExp::ShowRung(bool isReached) {
  mLevel->text = std::to_string(mLevelID);
  // The two sprite lists run in opposite order: reached is 0 for the level background and 1 for
  // the frames.
  mLevelBg->picture = mLevelSprites.at(isReached ? 0 : 1);
  mLeftFrame->picture = mFrameSprites.at(isReached ? 1 : 0);
  mRightFrame->picture = mLeftFrame->picture;
  // A rung's piece of the track is either full or empty; experience on the way to the next level
  // is not drawn.
  mExpSlider->fillAmount = isReached ? 1 : 0;
  // An index of 1 moves the piece to -10, 0 leaves it in place and -1 moves it to 10.
  mExpRoot->SetAnchoredPosition({0, -kTrackEndShift * StaticBattlePass::GetLevelIndex(mLevelID)});
}

void WarOrderExp::ButtonClick(const std::string& Type) {
  // Each track has its own request and its own cell, so claiming one leaves the other as it was.
  if (Type == "Daily") ApiHelper::ReceiveBattlePassDailyReward(mLevelID, ShowCollected(mOrdinary));
  if (Type == "Competition") ApiHelper::ReceiveBattlePassSeasonReward(mLevelID, ShowCollected(mSenior));
}

void DailyTasks::Describe(Schema<DailyTasks>& s) {
  s.Field("mDesText", &DailyTasks::mDesText);
  s.Field("mNum", &DailyTasks::mNum);
  s.Field("mFill", &DailyTasks::mFill);
  s.Field("mWarBG", &DailyTasks::mWarBG);
  s.Field("mBGSprites", &DailyTasks::mBGSprites);
  s.Field("mWarImage", &DailyTasks::mWarImage);
  s.Field("mWarSprites", &DailyTasks::mWarSprites);
  s.Field("mDes", &DailyTasks::mDes);
  s.Field("OKButton", &DailyTasks::OKButton);
  s.Field("NoButton", &DailyTasks::NoButton);
  s.Action("ButtonClick", &DailyTasks::ButtonClick);
}

// Has to run before the button can be used, as ButtonClick reads mList. The ID must be in the task
// table.
void DailyTasks::Init(const std::string& ID) {
  mList = StaticTask::GetTask(ID);
  mDesText->text = StaticTask::GetDiscription(ID);
  const auto kind = static_cast<TaskKind>(mList->TaskKind);
  // A task of another kind gets only its description; progress and reward are left untouched.
  if (kind != TaskKind::BattlePassDaily && kind != TaskKind::BattlePassSeason) return;
  const UserModel& user = *UserModel::Instance;
  const auto& counts = kind == TaskKind::BattlePassDaily ? user.mBattlePassDailyTasks : user.mBattlePassSeasonTasks;
  // Counts are kept by task type, so tasks of one type share a count. At a count of 4, a goal of 3
  // is done while a goal of 5 shows "4 / 5".
  ShowProgress(counts.Find(static_cast<TaskType>(mList->TaskType)));
  ShowReward();
}

// A null progress means that nothing has been counted yet; it shows as zero and as not done.
void DailyTasks::ShowProgress(const int* progress) {
  const int goal = mList->CompleteNumber;
  // The text stops at the goal: a count of 7 for a goal of 5 reads "5 / 5".
  mNum->text = progress ? fmt::format("{} / {}", std::min(*progress, goal), goal) : fmt::format("0/{}", goal);
  mFill->fillAmount = progress ? ProgressFill(*progress, goal) : 0;
  SetState(progress && *progress >= goal);
}

void DailyTasks::SetState(bool IsSet) {
  mWarBG->picture = mBGSprites.at(IsSet ? 0 : 1);
  OKButton->SetActive(IsSet);
  NoButton->SetActive(!IsSet);
}

void DailyTasks::ShowReward() {
  const bool paysExperience = mList->RewardIDs == kExperienceReward;
  mWarImage->picture = mWarSprites.at(paysExperience ? 0 : 1);
  // The count is text in the table, so the plus sign is simply joined to it: "200" becomes "+200".
  mDes->text = paysExperience ? "+" + mList->RewardCount : mList->RewardCount;
}

void DailyTasks::ButtonClick() { GameFunction::JumpScene(static_cast<TaskType>(mList->TaskType)); }
