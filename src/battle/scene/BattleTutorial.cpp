/*
 * Runs the lessons of the battle. The guide's steps arrive by id at StartGuideEvent and
 * EndGuideEvent, which look up their handlers in one table. A handler shows markers, pauses the
 * battle or sets a flag that says which line the player must draw. JudgeLine reads those flags
 * when a line is released and decides whether it counts. BattleUpdate runs beside this: it shows a
 * hint to an idle player and asks for the lessons that depend on the chapter, wave and time.
 */
#include "battle/scene/BattleTutorial.h"

#include <algorithm>

#include "battle/flow/CurrentBattle.h"
#include "battle/objects/BattleMath.h"
#include "battle/scene/BattleCamera.h"
#include "battle/scene/LineInput.h"
#include "battle/views/BattleBaseObjectUnit.h"
#include "battle/views/BattleUnitConfig.h"
#include "data/Constant.h"
#include "engine/motion/Tween.h"
#include "engine/widgets/Text.h"
#include "guide/GuideCtrl.h"
#include "guide/GuideManager.h"
#include "model/state/UserModel.h"
#include "ui/DialogManager.h"

namespace {

// How near a lesson's line must come.
constexpr float kTargetReach = 1;
constexpr float kOrbReach = 2;
constexpr float kDummyReach = 1;
// Large enough to stand for "without limit", both as a range and as an amount of mana or rage.
constexpr float kPlenty = 99999;
const Vec2 kOrbPlace{3.85f, 0};

constexpr float kIdleSecondsBeforeHint = 5;
constexpr int kHintTargets = 5;
constexpr float kHandSpeed = 5;

constexpr int kRageChapter = 2;
constexpr int kRageGroup = 18;
constexpr int kTryOutGroup = 25;
constexpr int kTryOutWave = 4;
constexpr float kTryOutSeconds = 15;
constexpr int kRetreatGroup = 26;
constexpr int kRetreatWave = 5;
constexpr float kRetreatSeconds = 10;
constexpr float kFarewellFade = 0.5f;
// Counted from the start of the sequence: the text begins to fade at second 4 and is gone at 4.5.
constexpr float kFarewellEnd = 4;

void Pause(BattleTutorial&) { Battle().Pause(); }
void Resume(BattleTutorial&) { Battle().Resume(); }
void ForbidDrawing(BattleTutorial&) { Battle().mIsGuideDrawLine = false; }

// The flag passed in tells JudgeLine which test the next line has to pass. Drawing is allowed
// along with it, and ForbidDrawing takes that back when the step ends.
void AwaitLine(bool& wait) {
  wait = true;
  Battle().mIsGuideDrawLine = true;
}

void ShowAtHero(Node& marker) {
  // The marker is put at the hero's present place and does not follow him afterwards.
  marker.SetPosition(Hero().Pos());
  marker.SetActive(true);
}

/// A line that ends at the marker takes it, and the hint that leads there, away.
bool Reaches(Vec2 release, float reach, Node& marker, Node& hint) {
  // A line that ends exactly at the reach still counts. One that misses leaves both nodes up, so
  // the player can see where to try again.
  if (PlanarDistance(release, marker.Position()) > reach) return false;
  marker.SetActive(false);
  hint.SetActive(false);
  return true;
}

/// The HUD is in place, no line is under way, and no dialog holds a pause that a lesson's end would lift.
bool IsCalm() {
  const BattleManager& battle = Battle();
  return battle.mBattleState == BattleState::COMMON && !battle.mIsPause && !battle.mIsGameFinish &&
         Hero().GetCurHp() > 0;
}

}  // namespace

/// What happens when a step with this id begins and when it ends; either may be nothing.
struct BattleTutorial::GuideEvent {
  using Handler = void (*)(BattleTutorial&);

  const char* id;
  Handler start = nullptr;
  Handler end = nullptr;
};

void BattleTutorial::Describe(Schema<BattleTutorial>& s) {
  s.Field("mGuideNoviceMoveObject", &BattleTutorial::mGuideNoviceMoveObject);
  s.Field("mGuideTargetPosObject", &BattleTutorial::mGuideTargetPosObject);
  s.Field("mGuideNoviceKillObject", &BattleTutorial::mGuideNoviceKillObject);
  s.Field("mGuideNoviceKillObject2", &BattleTutorial::mGuideNoviceKillObject2);
  s.Field("mGuideNoviceExpObject", &BattleTutorial::mGuideNoviceExpObject);
  s.Field("mGuideExpPosObject", &BattleTutorial::mGuideExpPosObject);
  s.Field("mGuideSeeMpObject", &BattleTutorial::mGuideSeeMpObject);
  s.Field("mGuideLineHand", &BattleTutorial::mGuideLineHand);
  s.Field("mGuideYanshi", &BattleTutorial::mGuideYanshi);
  s.Field("mMpPanel", &BattleTutorial::mMpPanel);
  s.Field("mTransitionPanel", &BattleTutorial::mTransitionPanel);
  s.Field("mTransitionText", &BattleTutorial::mTransitionText);
  s.Field("mInterruptions", &BattleTutorial::mInterruptions);
}

bool BattleTutorial::IsLessonFinished(int group) {
  return std::ranges::count(UserModel::Instance->mFinishedGuideGroupList, group) > 0;
}

// Gives null for an id that has no row, which is no error: a step may need nothing from the
// battle. The table is built once, and its lambdas capture nothing, so each handler is handed the
// tutorial that it acts on.
const BattleTutorial::GuideEvent* BattleTutorial::FindEvent(const std::string& guideID) {
  using Self = BattleTutorial&;
  constexpr GuideEvent::Handler markMp = [](Self self) { ShowAtHero(*self.mGuideSeeMpObject); };
  static const GuideEvent kEvents[] = {
      {"FirstBattle",
       [](Self self) {
         // This flag stays up over the steps of the first battle and is cleared when
         // ReadyToSelectTalent ends. The mana is hidden here while it is without limit.
         Battle().mIsGuide = true;
         Battle().mIsGuideInfiniteMp = true;
         self.ShowMp(false);
       }},
      {"MoveToTargetPos",
       [](Self self) {
         self.mGuideNoviceMoveObject->SetActive(true);
         self.mGuideTargetPosObject->SetActive(true);
         AwaitLine(Battle().mIsGuideWaitMoveToTargetPos);
       },
       ForbidDrawing},
      {"SummonEnemy", [](Self) { Battle().SummonGuideEnemy(); }},
      {"KillEnemy",
       [](Self self) {
         ShowAtHero(*self.mGuideNoviceKillObject);
         Battle().StartGuideKillEnemy();
       },
       [](Self) { Battle().FinishGuideKillEnemy(); }},
      {"SummonDrawLineEnemy",
       [](Self self) {
         Battle().SummonGuideLineAttackEnemy();
         ShowAtHero(*self.mGuideNoviceKillObject2);
       }},
      {"FinishLineAttack", [](Self) { AwaitLine(Battle().mIsGuideWaitDrawLineAttack); }, ForbidDrawing},
      {"FinishBattleGuide", nullptr, [](Self) { Battle().FinishBattleGuide(); }},

      {"NotifyTriggerMpExplain",
       [](Self self) {
         // The marker is placed first, then the battle stops. The end of the step resumes it; a
         // start that pauses needs such a counterpart or another way on.
         ShowAtHero(*self.mGuideSeeMpObject);
         Battle().Pause();
       },
       Resume},
      {"SeeMp", markMp},
      {"SeeMpWhenNoMp", markMp},
      {"NoMpGuide", Pause, Resume},
      {"SeeAce",
       [](Self) {
         Battle().Pause();
         // The rage is filled up so that the lesson can show the ace no matter how the fight has
         // gone so far.
         Hero().RecoveryRage(kPlenty);
       },
       Resume},

      {"ReadyToGetExp",
       [](Self self) {
         // The marker leaves the hero here and goes to the fixed place of the orb.
         self.mGuideSeeMpObject->SetLocalPosition(kOrbPlace);
         Battle().ReadyToGetExpGuide();
         // The handler reports the command itself as soon as its work has been set going.
         // ReadyToSelectTalent and ChangeRole do the same.
         GuideManager::Instance->FinishedCommand(GuideCommand::ReadyToGetExpGuide);
       }},
      {"FocusExp", nullptr,
       [](Self self) {
         // This happens when the step ends, so the line is asked for only after the orb has been
         // in focus.
         self.mGuideNoviceExpObject->SetActive(true);
         self.mGuideExpPosObject->SetActive(true);
         AwaitLine(Battle().mIsGuideWaitMoveToGetExp);
       }},
      {"ReadyToSelectTalent", [](Self) { GuideManager::Instance->FinishedCommand(GuideCommand::ReadyToSelectTalent); },
       [](Self) { Battle().mIsGuide = false; }},

      {"guideClickAutioFight", Pause},
      {"guideClickTreasure", Pause},

      {"TryRoleStartTalk", Pause},
      {"TryRoleEndTalk", nullptr,
       [](Self) {
         // No resume is paired with the pause of TryRoleStartTalk in this table; the talk's end
         // opens a dialog instead.
         DialogManager::Instance->CreateDialog(Constant::MysticalTreasureDialog, {{"MysticalTreasureId", "3001"}});
       }},
      {"ChangeRole", [](Self) { GuideManager::Instance->FinishedCommand(GuideCommand::FinishChangeRole); }},
      {"CancelChangeRole", Pause,
       [](Self) {
         // The model is changed back and the effects of the change are cancelled while the battle
         // still stands, so the fight goes on with the hero already restored.
         Scene().ChangeHeroModel("role101");
         Hero().CancelChangeRoleEffect();
         Battle().Resume();
       }},
      {"Retreat", Pause, [](Self self) { self.Retreat(); }},
  };
  const auto found = std::ranges::find(kEvents, guideID, &GuideEvent::id);
  // The end of the table means that the id is unknown, and both callers test for null.
  return found == std::end(kEvents) ? nullptr : found;
}

void BattleTutorial::StartGuideEvent(const std::string& guideID) {
  const GuideEvent* event = FindEvent(guideID);
  // An unknown id and a step without a start are treated alike: nothing happens.
  if (event && event->start) event->start(*this);
}

void BattleTutorial::EndGuideEvent(const std::string& guideID) {
  const GuideEvent* event = FindEvent(guideID);
  if (event && event->end) event->end(*this);
}

void BattleTutorial::ShowMp(bool shown) {
  mMpPanel->SetActive(shown);
  // Mana is drawn in two places, on the panel and by the hero's own config, so both have to change
  // together. The hero's view must exist by now; its config may be missing.
  if (BattleUnitConfig* config = Scene().mPlayerUnit->mBattleUnitConfig) config->mNeedPaintMp = shown;
}

void BattleTutorial::Retreat() {
  mTransitionPanel->SetActive(true);
  // The text starts out invisible so that the first fade has something to do.
  mTransitionText->color.a = 0;
  // The text is in after 0.5 seconds and out at 4.5, and only then does the settlement follow. The
  // battle was paused when the step began and is not resumed here.
  Tweens::Sequence(this)
      .Append(Tweens::Fade(mTransitionText, 1, kFarewellFade).SetEase(Ease::Linear))
      .Insert(kFarewellEnd, Tweens::Fade(mTransitionText, 0, kFarewellFade).SetEase(Ease::Linear))
      .OnComplete([] { Scene().FinishSettlement(); });
}

// True lets the line count. The flags are tried one after the other, and a line drawn while no
// lesson waits is accepted as it is.
bool BattleTutorial::JudgeLine(Vec2 release) {
  // This lesson sets no condition for the line: it takes its hint away, and the tests below go on
  // as usual.
  if (Battle().mIsGuideWaitKillAllEnemy) mGuideNoviceKillObject->SetActive(false);
  if (Battle().mIsGuideWaitMoveToTargetPos) {
    return Reaches(release, kTargetReach, *mGuideTargetPosObject, *mGuideNoviceMoveObject);
  }
  if (Battle().mIsGuideWaitMoveToGetExp)
    return Reaches(release, kOrbReach, *mGuideExpPosObject, *mGuideNoviceExpObject);
  return !Battle().mIsGuideWaitDrawLineAttack || JudgeSweep();
}

bool BattleTutorial::JudgeSweep() {
  // An enemy is hit when one point of the line comes within 1 of it. The points are measured and
  // not the stretches between them, so they have to lie close together.
  const auto isOnLine = [](const BattleUnitPtr& enemy) {
    return std::ranges::any_of(Battle().mLineMsg,
                               [&](Vec2 point) { return PlanarDistance(point, enemy->Pos()) <= kDummyReach; });
  };
  if (std::ranges::all_of(Battle().GetCanAttackBattleEnemyListInRange(kPlenty, BattleObjectCampType::ENEMY),
                          isOnLine)) {
    mGuideNoviceKillObject2->SetActive(false);
    return true;
  }
  // The failed line has used mana. It is filled up again so that the player can try once more
  // right away.
  Hero().RecoveryMp(kPlenty);
  DialogManager::Instance->ShowTip("请画线攻击所有敌人！");
  return false;
}

void BattleTutorial::BattleUpdate(float step) {
  // After a revive the fight waits for a touch, and without the reminder it would look frozen.
  mGuideYanshi->SetActive(mIsDemoShown || Battle().IsAwaitingTouch());
  // A lesson may itself have paused the battle, in which case it is not calm. The second condition
  // keeps the node enabled while a group of steps is running.
  mInterruptions->SetEnabled(IsCalm() || UserModel::Instance->mGuideGroupID != 0);
  if (Battle().mCurSelectChapter == kRageChapter && !IsLessonFinished(kRageGroup) &&
      Scene().mCamera->IsAtDefaultSize()) {
    // The request is repeated on each update until the lesson is recorded as finished or the
    // camera leaves its default size.
    GuideManager::Instance->TriggerCommand(GuideCommand::NotifyTriggerRage);
  }
  if (!Battle().IsTutorial()) return;
  // The list of points is also the state of the hint: empty means that none is shown. So either
  // the idle time is counted or the hand is moved, not both.
  if (mGuideLineMsg.empty()) {
    CheckGuideLine(step);
  } else {
    // The battle is paused during the hint, so the hand moves by the frame's time and not by the
    // battle's step.
    UpdateGuideLineAnim(Clock::DeltaTime());
  }
  UpdateGuideTrigger(step);
}

void BattleTutorial::CheckGuideLine(float step) {
  // The timer stops outside the first wave or without a target, but it keeps what it has counted.
  if (Battle().mCurWave != 1 || Battle().GetCanAttackBattleEnemyNum() == 0) return;
  mCheckGuideLineTimer += step;
  // The hint would take the place of a line that is still in the player's hand or under the hero's feet.
  if (mCheckGuideLineTimer > kIdleSecondsBeforeHint && Battle().mBattleState == BattleState::COMMON)
    StartGuideLineAnim();
}

void BattleTutorial::StartGuideLineAnim() {
  // Paired with the resume in EndGuideLineAnim. The points are read after the pause, so the
  // enemies stay where the line shows them.
  Battle().Pause();
  mCheckGuideLineTimer = 0;
  // The line starts at the hero and goes on to at most five enemies, which makes six points.
  // CheckGuideLine has seen to it that there is an enemy to attack, as the hand heads for the
  // second point at once.
  mGuideLineMsg = {Hero().Pos()};
  for (const BattleUnitPtr& enemy : Battle().GetSomePlayerNearestEnemy(kHintTargets))
    mGuideLineMsg.push_back(enemy->Pos());
  Scene().mLineInput->ShowLine(mGuideLineMsg);
  mCurTargetPosId = 1;
  ShowAtHero(*mGuideLineHand);
}

void BattleTutorial::UpdateGuideLineAnim(float time) {
  const Vec3 hand = mGuideLineHand->Position();
  // The points are flat, so the hand keeps its own depth.
  const Vec3 target(mGuideLineMsg[mCurTargetPosId], hand.z);
  // At 5 units a second, a frame of 0.02 seconds moves the hand by 0.1.
  const Vec3 next = MoveTowards(hand, target, kHandSpeed * time);
  mGuideLineHand->SetPosition(next);
  // The index goes up only when the hand has arrived, as the second test is not run otherwise.
  // MoveTowards ends exactly on its target, so the comparison is reliable. With three points the
  // hand visits 1 and 2; the index then reaches 3, and the hand jumps back to the start.
  if (next != target || ++mCurTargetPosId < Count(mGuideLineMsg)) return;
  mCurTargetPosId = 1;
  mGuideLineHand->SetPosition(mGuideLineMsg.front());
}

void BattleTutorial::EndGuideLineAnim() {
  // Noted before the test below, so a touch counts even when no hint is up.
  NoteTouch();
  // Without this test, a touch would lift a pause that belongs to a dialog or to a lesson.
  if (mGuideLineMsg.empty()) return;
  // The empty list sends BattleUpdate back to counting idle time, which StartGuideLineAnim has set
  // to zero.
  mGuideLineMsg.clear();
  mGuideLineHand->SetActive(false);
  Scene().mLineInput->ShowLine({});
  Battle().Resume();
}

void BattleTutorial::UpdateGuideTrigger(float step) {
  // The two lessons come in order: the time for the retreat does not run until the try-out is
  // recorded as finished.
  if (!IsLessonFinished(kTryOutGroup)) {
    if (Battle().mCurWave != kTryOutWave) return;
    mGuideTimer1 += step;
    // The timer is not set back, so once 15 seconds have passed in wave 4 the request is repeated
    // on each step until the lesson is finished or the wave changes.
    if (mGuideTimer1 >= kTryOutSeconds) GuideManager::Instance->TriggerCommand(GuideCommand::NotifyTriggerTry);
  } else if (!IsLessonFinished(kRetreatGroup) && Battle().mCurWave == kRetreatWave) {
    // This timer is separate from the first and starts at zero, so the ten seconds are counted in
    // wave 5 alone.
    mGuideTimer2 += step;
    if (mGuideTimer2 >= kRetreatSeconds) GuideManager::Instance->TriggerCommand(GuideCommand::NotifyTriggerExit);
  }
}
