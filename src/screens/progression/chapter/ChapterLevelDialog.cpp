/*
 * Drives the chapter card: browsing chapters, entering battle, collecting boxes and playing the
 * unlock animation. `InitUI` has to come first, as it sets up the two picture slots and the
 * selected chapter that the rest relies on. Each change of chapter goes through
 * `InitChapterLevel`, which redraws the card from the table row and `UserModel`. `mIsTouch` is the
 * shared lock: it is off while a slide or the unlock animation runs, and the buttons do nothing
 * until the sequence ends.
 */
#include "screens/progression/chapter/ChapterLevelDialog.h"

#include <algorithm>

#include "battle/flow/RunningManager.h"
#include "data/Constant.h"
#include "data/Progress.h"
#include "data/StaticConfig.h"
#include "data/rules/HeroRules.h"
#include "data/rules/RewardRules.h"
#include "data/rules/TextRules.h"
#include "data/tables/ChapterTables.h"
#include "engine/motion/Tween.h"
#include "engine/widgets/Group.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "model/api/ChapterApi.h"
#include "model/state/UserModel.h"
#include "screens/progression/chapter/ClaimAll.h"
#include "ui/AudioManager.h"
#include "ui/DialogManager.h"
#include "ui/EngineHelper.h"
#include "ui/SceneChange.h"

namespace {

constexpr Color kShortColor = Color::Hex(0xd92830);
constexpr Color kAffordableColor = Color::Hex(0xffedcc);
constexpr Color kBoxReadyColor = Color::Hex(0x6eea59);
constexpr Color kBoxHintColor = Color::Hex(0xf1d9be);

bool CanAfford(const Static_Chapter_t& chapter) {
  return UserModel::Instance->PropCount(Constant::Physical_ID) >= chapter.TicketConsume;
}

// Once the count of stamina refills has reached the configured limit, the player gets only a tip;
// before that, the refill dialog opens.
void OfferStamina() {
  if (UserModel::Instance->mAddPhysicalTimes >= StaticConfig::GetIntDataById("AdsAddPhysicalCountLimit")) {
    return DialogManager::Instance->AddTipDialog("体力不足");
  }
  DialogManager::Instance->CreateDialog(Constant::PhysicalIsNotEnoughDialog);
}

/// Names the first box of the reached chapter that is still to be earned, or else its very first.
std::string NextBoxHint() {
  const UserModel& user = *UserModel::Instance;
  const std::vector<int> waves = StaticChapterAward::GetChapterRewards(user.mChapterId);
  if (waves.empty()) return " ";
  // With boxes at waves 5 and 10 and only the first earned, the hint names wave 10. With both
  // earned the search finds nothing, and it falls back to wave 5.
  const auto next = std::ranges::find_if(
      waves, [&](int wave) { return !user.mChapterRewardBoxs.contains(LevelWave(user.mChapterId, wave)); });
  return fmt::format("通过第{0}关第{1}波解锁", user.mChapterId, next == waves.end() ? waves.front() : *next);
}

}  // namespace

void ChapterLevelDialog::Describe(Schema<ChapterLevelDialog>& s) {
  s.Base<BaseDialog>();
  s.Field("mPhysicalValue", &ChapterLevelDialog::mPhysicalValue);
  s.Field("mMapIcon", &ChapterLevelDialog::mMapIcon);
  s.Field("mBossIcon", &ChapterLevelDialog::mBossIcon);
  s.Field("mOtherMapIcon", &ChapterLevelDialog::mOtherMapIcon);
  s.Field("mOtherBossIcon", &ChapterLevelDialog::mOtherBossIcon);
  s.Field("mChapterName", &ChapterLevelDialog::mChapterName);
  s.Field("mMonsterWave", &ChapterLevelDialog::mMonsterWave);
  s.Field("mUnlcokDes", &ChapterLevelDialog::mUnlcokDes);
  s.Field("mLeftButton", &ChapterLevelDialog::mLeftButton);
  s.Field("mRightButton", &ChapterLevelDialog::mRightButton);
  s.Field("mBoxLight", &ChapterLevelDialog::mBoxLight);
  s.Field("mBoxUnlockDes", &ChapterLevelDialog::mBoxUnlockDes);
  s.Field("mAnimRoot1", &ChapterLevelDialog::mAnimRoot1);
  s.Field("mAnimRoot2", &ChapterLevelDialog::mAnimRoot2);
  s.Field("mUnlockedRoot", &ChapterLevelDialog::mUnlockedRoot);
  s.Field("mLockedRoot", &ChapterLevelDialog::mLockedRoot);
  s.Field("mPassLevelRoot", &ChapterLevelDialog::mPassLevelRoot);
  s.Field("mLeftDoor", &ChapterLevelDialog::mLeftDoor);
  s.Field("mRightDoor", &ChapterLevelDialog::mRightDoor);
  s.Field("mDoorKey", &ChapterLevelDialog::mDoorKey);
  s.Field("mDoorLock", &ChapterLevelDialog::mDoorLock);
  s.Field("mFightPowerRecommendValue", &ChapterLevelDialog::mFightPowerRecommendValue);
  s.Field("mFightPowerEvaluate", &ChapterLevelDialog::mFightPowerEvaluate);
  s.Field("mFightPowerEvaluateSprites", &ChapterLevelDialog::mFightPowerEvaluateSprites);
  s.Action("ButtonClick", &ChapterLevelDialog::ButtonClick);
  s.Action("PlayUnlockedAnim", &ChapterLevelDialog::PlayUnlockedAnim);
}

void ChapterLevelDialog::OnStart() {
  MessageManager::Instance->AddListener(Constant::MSG_UPDATE_PROPS, this);
  // Stamina that comes back on the clock sends no message, so the cost's colour looks again each second.
  StartScheduler([this] { MessageCallbackHandler(Constant::MSG_UPDATE_PROPS, {}); }, 1, kForever);
}

// Reads neither argument, which is why the timer can call it with an empty payload. Only the cost
// is redrawn, so a slide or fade in progress is not disturbed.
void ChapterLevelDialog::MessageCallbackHandler(const std::string& /*route*/, const std::any& /*msg*/) {
  if (const auto* chapter = StaticChapter::GetChapter(mSelectChapterID)) ShowStaminaCost(*chapter);
}

// The slots are assigned before `Init`, because `ShowPictures` draws into `mNewSlots` straight
// away. The first chapter therefore lands in `mMapIcon` and `mBossIcon`.
void ChapterLevelDialog::InitUI(int chapterLevelID) {
  mOldSlots = {mOtherMapIcon, mOtherBossIcon};
  mNewSlots = {mMapIcon, mBossIcon};
  Init(chapterLevelID);
}

void ChapterLevelDialog::Init(int chooseLevel) {
  constexpr float kFirstFadeAt = 0.05f;
  constexpr float kSecondFadeAt = 0.15f;
  constexpr float kFadeTime = 0.2f;
  // A player who has finished everything may ask for a chapter past the end: with 30 as the last,
  // 31 shows 30.
  mSelectChapterID = std::min(chooseLevel, StaticChapter::GetLastChapterID());
  InitChapterLevel(0);
  InitBox();
  // Both halves start invisible and fade in one shortly after the other, the second ending at 0.35
  // seconds.
  mAnimRoot1->alpha = 0;
  mAnimRoot2->alpha = 0;
  Tweens::Sequence(this)
      .Insert(kFirstFadeAt, Tweens::Fade(mAnimRoot1, 1, kFadeTime))
      .Insert(kSecondFadeAt, Tweens::Fade(mAnimRoot2, 1, kFadeTime));
}

// `offIndex` is the direction browsed: -1 or 1 slides the pictures and locks the buttons, 0
// redraws in place. `isForceLocked` shows the chapter as locked even if the player has reached it.
void ChapterLevelDialog::InitChapterLevel(int offIndex, bool isForceLocked) {
  const auto* chapter = StaticChapter::GetChapter(mSelectChapterID);
  // Only a slide blocks the buttons, so a missing row leaves a card that can still be closed.
  mIsTouch = !chapter || offIndex == 0;
  if (!chapter) return;
  mChapterName->text = chapter->Name;
  ShowStaminaCost(*chapter);
  ShowPictures(*chapter, offIndex);
  ShowProgress(*chapter);
  ShowEvaluation(*chapter);
  ShowLock(isForceLocked);
  const int chapterLevelCount = Count(StaticChapter::GetAllDatas(ChapterLevelType::Level)) - 1;
  mLeftButton->SetActive(mSelectChapterID > 1);
  // The arrow goes one short of the row count: with 31 rows it is hidden from chapter 30 on.
  mRightButton->SetActive(mSelectChapterID < chapterLevelCount);
}

void ChapterLevelDialog::ShowStaminaCost(const Static_Chapter_t& chapter) {
  mPhysicalValue->text = std::to_string(chapter.TicketConsume);
  mPhysicalValue->color = CanAfford(chapter) ? kAffordableColor : kShortColor;
}

// Works with two sets of pictures, so the old chapter can leave while the new one enters. With
// `offIndex` 1 the new map starts at 580 and moves to 0 while the old one moves from 0 to -580;
// with -1 both directions are reversed.
void ChapterLevelDialog::ShowPictures(const Static_Chapter_t& chapter, int offIndex) {
  constexpr float kSlideDistance = 580;
  constexpr float kSlideTime = 0.2f;
  EngineHelper::UpdateSpriteAtNativeSize("UI/ChapterMapIcon/" + chapter.BackgroundIcon, mNewSlots.map);
  EngineHelper::UpdateSpriteAtNativeSize("UI/ChapterMonsterIcon/" + chapter.BossIcon, mNewSlots.boss);
  if (offIndex != 0) {
    const float entryX = offIndex * kSlideDistance;
    mNewSlots.map->GetNode()->SetLocalPosition(Vec3(entryX, 0, 0));
    Tweens::Sequence(this)
        .Append(Tweens::LocalMoveX(mNewSlots.map->GetNode(), 0, kSlideTime))
        .Join(Tweens::LocalMoveX(mOldSlots.map->GetNode(), -entryX, kSlideTime))
        .OnComplete([this] { mIsTouch = true; });
  }
  // What was just drawn becomes the old set, and the other set is free for the next chapter. The
  // swap must come after the tweens are built, since they take their nodes from the slots.
  std::swap(mOldSlots, mNewSlots);
}

// Compares the selected chapter with the one reached. An earlier one shows the passed mark, the
// reached one shows the current wave, and the unlock text appears for a chapter not yet passed
// that has such a text.
void ChapterLevelDialog::ShowProgress(const Static_Chapter_t& chapter) {
  const UserModel& user = *UserModel::Instance;
  const bool isPassed = mSelectChapterID < user.mChapterId;
  mMonsterWave->text = fmt::format("当前波次：{0}", user.mChapterMonsterWaveIndex);
  mMonsterWave->GetNode()->Parent()->SetActive(mSelectChapterID == user.mChapterId);
  mPassLevelRoot->SetActive(isPassed);
  mUnlcokDes->text = chapter.UnlockDescribe;
  mUnlcokDes->GetNode()->Parent()->SetActive(!isPassed && !chapter.UnlockDescribe.empty());
}

// Rates the chapter by its recommended power divided by the hero's own. A recommended 1200 against
// 1000 gives 1.2; with thresholds of 0.8, 1 and 1.5 the third band is the first to hold it, so
// picture 2 is used. The thresholds must rise for this search to find the right band, and there
// should be a picture for each.
void ChapterLevelDialog::ShowEvaluation(const Static_Chapter_t& chapter) {
  mFightPowerRecommendValue->text = GameFunction::GetScienceNumber(chapter.TargetAttributeScore);
  const RoleInfoPtr hero = GameFunction::GetOnWarRole();
  const int64_t power = hero ? GameFunction::GetRoleFightPower(hero->ID, hero->level) : 0;
  // No hero in battle, or one without power, would mean dividing by zero.
  if (power == 0) return;
  const float ratio = static_cast<float>(chapter.TargetAttributeScore) / static_cast<float>(power);
  const std::vector<float> thresholds = StaticConfig::GetFloatArrayDataById("TargetAttributeScoreSection");
  const auto band = std::ranges::find_if(thresholds, [ratio](float threshold) { return ratio <= threshold; });
  if (band == thresholds.end()) return;
  const size_t index = band - thresholds.begin();
  if (index >= mFightPowerEvaluateSprites.size()) return Log::Error("the difficulty band {} has no picture", index);
  mFightPowerEvaluate->picture = mFightPowerEvaluateSprites[index];
}

void ChapterLevelDialog::ShowLock(bool isForceLocked) {
  const bool isLocked = isForceLocked || UserModel::Instance->mChapterId < mSelectChapterID;
  mUnlockedRoot->SetActive(!isLocked);
  mLockedRoot->SetActive(isLocked);
  // A forced lock leaves the door parts untouched; the reset below belongs to an ordinary redraw.
  if (isForceLocked) return;
  // `PlayUnlockedAnim` leaves these parts moved aside and transparent. Each redraw makes them
  // opaque and brings them back to x 0, keeping their height, so that the next locked chapter
  // shows a closed door.
  for (Image* part : {mDoorKey, mDoorLock, mLeftDoor, mRightDoor}) {
    part->color = Color::White();
    part->GetNode()->SetLocalPosition(Vec2(0, part->GetNode()->LocalPosition().y));
  }
}

// Must be called again after a claim, as nothing else in this class updates the box's light and
// hint.
void ChapterLevelDialog::InitBox() {
  const bool isReady = ChapterOf(GameFunction::GetChapterBox()) != 0;
  mBoxLight->SetActive(isReady);
  mBoxUnlockDes->text = isReady ? "可开启" : NextBoxHint();
  mBoxUnlockDes->color = isReady ? kBoxReadyColor : kBoxHintColor;
}

void ChapterLevelDialog::ButtonClick(const std::string& parameter) {
  PlayClickSound();
  // The click still sounds during a slide or the unlock animation, but no action follows, not even
  // closing.
  if (!mIsTouch) return;
  if (parameter == "left") return Browse(-1);
  if (parameter == "right") return Browse(1);
  if (parameter == "entryBattle") return EnterBattle();
  if (parameter == "receiveBox") return ReceiveBoxes();
  if (parameter == "close" || parameter == "CloseBtn") GetNode()->Destroy();
}

// Does not check the range itself: it relies on `InitChapterLevel` hiding the arrows at either
// end.
void ChapterLevelDialog::Browse(int offIndex) {
  mSelectChapterID += offIndex;
  InitChapterLevel(offIndex);
}

// Stamina is checked before the request, so a player who is short gets the refill offer and
// nothing is sent.
void ChapterLevelDialog::EnterBattle() const {
  const auto* chapter = StaticChapter::GetChapter(mSelectChapterID);
  if (!chapter) return;
  if (!CanAfford(*chapter)) return OfferStamina();
  ApiHelper::EntryGamelevel(mSelectChapterID, [](ApiErrCode code) {
    if (code != ApiErrCode::Ok) return;
    // The battle type is set before the scene changes, so it is in place when the battle scene
    // loads. After a failed request the dialog simply stays open.
    RunningManager::Instance->CurChapterLevelType = ChapterLevelType::Level;
    LeaveForScene(Constant::BattleScene);
  });
}

void ChapterLevelDialog::ReceiveBoxes() {
  // Asked afresh at each call, as is the box to claim below, so a claim uses the box waiting at
  // that moment and not the one seen at the click.
  const auto isBoxWaiting = [] { return GameFunction::GetChapterBox() != 0; };
  if (!isBoxWaiting()) {
    // With nothing to collect, the same button opens the reward list of the reached chapter.
    const Params reachedChapter{{"chapterID", UserModel::Instance->mChapterId}};
    return DialogManager::Instance->CreateDialog(Constant::ChapterRewardDialog, reachedChapter);
  }
  ClaimAll(isBoxWaiting, [](const auto& done) { ApiHelper::ReceiveChapterBox(GameFunction::GetChapterBox(), done); });
  InitBox();
}

// Opens the door in overlapping stages: key and lock part first, the two door halves follow. The
// chapter's content is revealed at the end, and the buttons stay locked until then.
void ChapterLevelDialog::PlayUnlockedAnim() {
  struct Departure {
    Image* part;
    float distance;
    float moveAt;
    float moveTime;
    float fadeAt;
    float fadeTime;
  };
  // Negative distances go left, and times are in seconds from the start. The key moves from 0 to
  // 0.15 and fades from 0.2 to 0.35; the doors move from 0.1 to 0.4 and fade from 0.3 to 0.5,
  // which ends the sequence.
  const Departure departures[] = {{mDoorKey, -90, 0, 0.15f, 0.2f, 0.15f},
                                  {mDoorLock, 90, 0, 0.15f, 0.2f, 0.15f},
                                  {mLeftDoor, -300, 0.1f, 0.3f, 0.3f, 0.2f},
                                  {mRightDoor, 300, 0.1f, 0.3f, 0.3f, 0.2f}};
  mIsTouch = false;
  const Tween opening = Tweens::Sequence(this);
  for (const Departure& departure : departures) {
    Node* node = departure.part->GetNode();
    // The end point is relative to where the part stands now, so the parts should be at their
    // closed positions when this starts.
    const float endX = node->LocalPosition().x + departure.distance;
    // `Insert` places each tween at its own time, so the four parts overlap instead of queuing.
    opening.Insert(departure.moveAt, Tweens::LocalMoveX(node, endX, departure.moveTime));
    opening.Insert(departure.fadeAt, Tweens::Fade(departure.part, 0, departure.fadeTime));
  }
  opening.OnComplete([this] {
    mUnlockedRoot->SetActive(true);
    mIsTouch = true;
  });
}
