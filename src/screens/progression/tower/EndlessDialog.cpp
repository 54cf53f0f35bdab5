/*
 * Lets the player browse the tower's stages, start a climb, collect chests and change the
 * nickname. The shown stage is held in endlessId: Init sets it to the stage of the best floor, the
 * arrows move it along the stage table, and RefreshUIByClickUpDown redraws what depends on it.
 * Progress, nickname and rank are read from the user model. ButtonClick receives the button names
 * and either calls a method or looks up a dialog to open.
 */
#include "screens/progression/tower/EndlessDialog.h"

#include <algorithm>
#include <map>

#include "data/Constant.h"
#include "data/rules/RedDots.h"
#include "data/tables/ChapterTables.h"
#include "engine/core/Random.h"
#include "engine/platform/Application.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "model/api/TowerApi.h"
#include "model/state/UserModel.h"
#include "screens/progression/chapter/ClaimAll.h"
#include "screens/progression/tower/SeasonViews.h"
#include "ui/AudioManager.h"
#include "ui/DialogManager.h"
#include "ui/EngineHelper.h"
#include "ui/SceneChange.h"
#include "util/Utils.h"

namespace {

constexpr Color kOpenStageColor = Color::Hex(0xebb158);
constexpr Color kLockedStageColor = Color::Hex(0xc6bba5);

/// The buttons that do nothing but open a dialog.
const std::map<std::string, const char*> kDialogsByButton = {{"EoTWithFire", Constant::EndlessMsgDialog},
                                                             {"EndlessSortMsg", Constant::EndlessSortMsgDialog},
                                                             {"EndlessRewardRemain", Constant::EndLessSortRewardDialog},
                                                             {"SeasonDetailsBtn", Constant::CompetitionSeasonDialog}};

int BestFloor() { return UserModel::Instance->mClimbTowerWaveIndex; }

// Derived from the best floor on each call, so it needs no refresh of its own. This is the highest
// stage that counts as open.
int ReachedStage() { return StaticChapter::GetClimbTowerIDByWaveIndex(BestFloor()); }

// Without a further chest the text says that the top has been reached. A chest whose Wave is 30
// gives "通过第30层解锁".
std::string NextChestHint() {
  const int nextId = StaticChapterAward::GetNextEndlessGetRewardID(ReachedStage(), BestFloor());
  const auto* chest = StaticChapterAward::GetClimbTowerReward(nextId);
  return chest ? fmt::format("通过第{0}层解锁", chest->Wave) : "已经达到最高层";
}

/// One of the two entries of a cell; empty, with an error logged, when it is not there.
std::string EntryOf(const std::string& cell, size_t index) {
  const auto entries = Utils::Split(cell);
  if (index < entries.size()) return std::string(entries[index]);
  Log::Error("the tower stage's cell \"{}\" needs two entries", cell);
  return {};
}

// Relies on neighbouring stages having consecutive ids. If the stage before has the entries 1 and
// 10, the hint reads "通关第10层开启", which names that stage's second entry.
std::string UnlockHint(int stageId) {
  const auto* previous = StaticChapter::Find(stageId - 1);
  if (previous) return "通关第" + EntryOf(previous->StageStartEnd, 1) + "层开启";
  Log::Error("no tower stage comes before {}", stageId);
  return {};
}

/// For developers: pretends that a season has ended, which would let a player mint rewards.
void RehearseSeasonEnd() {
  constexpr int kPlaces = 200;
  if (!Application::IsDebugBuild()) return;
  // Overwrites the place held in the user model, which the dialog opened next reads when it
  // starts.
  UserModel::Instance->mClimbTowerRankIndex = Random::Range(1, kPlaces);
  DialogManager::Instance->CreateDialog(Constant::EndLessSeasonOverDialog);
}

}  // namespace

void EndlessDialog::Describe(Schema<EndlessDialog>& s) {
  s.Base<BaseDialog>();
  s.Field("mAllAttrObjs", &EndlessDialog::mAllAttrObjs);
  s.Field("mUnlockTxt", &EndlessDialog::mUnlockTxt);
  s.Field("mLabelImg", &EndlessDialog::mLabelImg);
  s.Field("mUnLockRewardMsgTxt", &EndlessDialog::mUnLockRewardMsgTxt);
  s.Field("mLightObj", &EndlessDialog::mLightObj);
  s.Field("mAttrRemain1", &EndlessDialog::mAttrRemain1);
  s.Field("mAttrRemain2", &EndlessDialog::mAttrRemain2);
  s.Field("mLayerCountTxt", &EndlessDialog::mLayerCountTxt);
  s.Field("mBeforeLayerBtnObj", &EndlessDialog::mBeforeLayerBtnObj);
  s.Field("mNextLayerBtnObj", &EndlessDialog::mNextLayerBtnObj);
  s.Field("mEndLessNameImg", &EndlessDialog::mEndLessNameImg);
  s.Field("mMaxLayerTxt", &EndlessDialog::mMaxLayerTxt);
  s.Field("mTimerTxt", &EndlessDialog::mTimerTxt);
  s.Field("mHungerTxt", &EndlessDialog::mHungerTxt);
  s.Field("mNameTxt", &EndlessDialog::mNameTxt);
  s.Field("mRankTxt", &EndlessDialog::mRankTxt);
  s.Field("mLesson", &EndlessDialog::mLesson);
  s.Action("ButtonClick", &EndlessDialog::ButtonClick);
}

// InitBefore may already have opened the naming dialog, before the listener exists. The lesson is
// therefore updated once by hand, and by messages from then on.
void EndlessDialog::OnStart() {
  InitBefore();
  Init();
  UpdateLesson();
  MessageManager::Instance->AddListener(CommonEventType::COMMON_DIALOG_CHANGED, this);
}

// The message's content is not needed, since UpdateLesson asks the dialog manager whether the
// naming dialog is open.
void EndlessDialog::MessageCallbackHandler(const std::string&, const std::any&) { UpdateLesson(); }

void EndlessDialog::UpdateLesson() {
  mLesson->SetActive(!DialogManager::Instance->IsDialogExist(Constant::ChangeNameDialog));
}

void EndlessDialog::InitBefore() {
  // The rest of the screen is still built behind the naming dialog; the name label is filled in
  // later through the refreshName callback.
  if (UserModel::Instance->mNickName.empty()) OpenNameDialog();
  mRankTxt->text = std::to_string(UserModel::Instance->GetClimbTowerRankIndex());
}

void EndlessDialog::Init() {
  SeasonViews::ShowEnvironment(mEndLessNameImg);
  mMaxLayerTxt->text = std::to_string(BestFloor());
  mUnLockRewardMsgTxt->text = NextChestHint();
  // Has to come before RefreshUIByClickUpDown, which looks up the stage by this id.
  endlessId = ReachedStage();
  RefreshUIByClickUpDown();
  RefreshUIByGetReward();
  RefreshName();
  SeasonViews::RunCountdown(*this, mTimerTxt);
}

void EndlessDialog::RefreshUIByClickUpDown() {
  const auto* stage = StaticChapter::GetChapter(endlessId);
  // An id without a stage leaves the previous contents on screen.
  if (!stage) return;
  ShowStartBonus(*stage);
  ShowAdmission();
  mLayerCountTxt->text = EntryOf(stage->StageStartEnd, 0);
  mHungerTxt->text = std::to_string(stage->TicketConsume);
  // The arrows are hidden at the ends of the table, where there is no neighbour to move to.
  mBeforeLayerBtnObj->SetActive(!JudgeIsDownLayer());
  mNextLayerBtnObj->SetActive(!JudgeIsUpLayer());
}

// An empty cell hides both labels; any other is expected to hold two entries, one for each label.
void EndlessDialog::ShowStartBonus(const Static_Chapter_t& stage) {
  const std::string& bonus = stage.StartBuffAttributeDescribe;
  mAttrRemain1->SetActive(!bonus.empty());
  mAttrRemain2->SetActive(!bonus.empty());
  if (bonus.empty()) return;
  mAttrRemain1->text = EntryOf(bonus, 0);
  mAttrRemain2->text = EntryOf(bonus, 1);
}

void EndlessDialog::ShowAdmission() {
  // Compares ids, so they have to rise with the tower. If stage 5 is reached, 4 and 5 are open and
  // 6 shows its unlock hint instead of the attributes.
  const bool isOpen = endlessId <= ReachedStage();
  mAllAttrObjs->SetActive(isOpen);
  mUnlockTxt->SetActive(!isOpen);
  if (!isOpen) mUnlockTxt->text = UnlockHint(endlessId);
  mLayerCountTxt->color = isOpen ? kOpenStageColor : kLockedStageColor;
  EngineHelper::UpdateSpriteAtNativeSize(
      isOpen ? "UI/EndlessEvm/txt_tiaozhancengshu1" : "UI/EndlessEvm/txt_tiaozhancengshu2", mLabelImg);
}

// The light and the hint's parent take turns: a waiting chest shows the light, otherwise the hint
// for the next one is seen.
void EndlessDialog::RefreshUIByGetReward() {
  const bool isWaiting = GameFunction::EndLessIsRed();
  mLightObj->SetActive(isWaiting);
  mUnLockRewardMsgTxt->GetNode()->Parent()->SetActive(!isWaiting);
}

void EndlessDialog::RefreshName() { mNameTxt->text = UserModel::Instance->mNickName; }

// Gives the position in the stage table, not the id. An unknown id counts as position 0, so
// browsing goes on from the first stage.
int EndlessDialog::GetLayerIndex() const {
  const auto stages = StaticChapter::EndLessData();
  const auto shown = std::ranges::find(stages, endlessId, [](const Static_Chapter_t* stage) { return stage->Id; });
  return shown == stages.end() ? 0 : static_cast<int>(shown - stages.begin());
}

bool EndlessDialog::JudgeIsUpLayer() const { return GetLayerIndex() == Count(StaticChapter::EndLessData()) - 1; }

void EndlessDialog::SwitchLayer(bool isNext) {
  const auto stages = StaticChapter::EndLessData();
  const int index = GetLayerIndex() + (isNext ? 1 : -1);
  // Checked although the arrows disappear at the ends: a step left from position 0 gives -1, which
  // is logged and leaves the stage as it was.
  if (index < 0 || index >= Count(stages)) return Log::Error("超出界限边框限制");
  endlessId = stages[index]->Id;
  RefreshUIByClickUpDown();
}

void EndlessDialog::ButtonClick(const std::string& name) {
  // After an accepted start the scene is about to change, so further clicks are dropped, even
  // before their sound.
  if (mIsClickStartChange) return;
  PlayClickSound();
  if (name == "CloseBtn") return CloseDialog();
  if (name == "StartChanage") return StartRun();
  if (name == "LeftBtn") return SwitchLayer(false);
  if (name == "RightBtn") return SwitchLayer(true);
  if (name == "ChestBoxBtn") return OpenChests();
  if (name == "NameBtn") return Rename();
  if (name == "EndLessSeasonOver") return RehearseSeasonEnd();
  // A name found neither above nor in the map does nothing beyond the click sound.
  if (kDialogsByButton.contains(name)) DialogManager::Instance->CreateDialog(kDialogsByButton.at(name));
}

void EndlessDialog::StartRun() {
  ApiHelper::StartClimbTower(endlessId, [this](ApiErrCode code) {
    // A refused start leaves the flag unset, so the dialog stays usable and the player can try
    // again.
    if (code != ApiErrCode::Ok) return;
    mIsClickStartChange = true;
    LeaveForScene(Constant::BattleScene);
  });
}

// The same button has two uses: with a chest waiting it claims, otherwise it opens the reward
// list. The light is refreshed after claiming because it depends on the same test.
void EndlessDialog::OpenChests() {
  if (!GameFunction::EndLessIsRed()) return DialogManager::Instance->CreateDialog(Constant::EndlessRewardDialog);
  ClaimAll(GameFunction::EndLessIsRed, ApiHelper::ReceiveClimbTowerReward);
  RefreshUIByGetReward();
}

// With a count of 1, after the first naming, one rename is still allowed; at 2 only the tip
// appears.
void EndlessDialog::Rename() {
  // The first naming counts as a change too.
  if (UserModel::Instance->mChangeNickNameTimes > 1) return DialogManager::Instance->AddTipDialog("昵称只能修改一次");
  OpenNameDialog();
}

// Serves both the first naming and a rename; the callback passed along redraws the name label.
void EndlessDialog::OpenNameDialog() {
  DialogManager::Instance->CreateDialog(Constant::ChangeNameDialog,
                                        {{"refreshName", Guard([this] { RefreshName(); })}});
}
