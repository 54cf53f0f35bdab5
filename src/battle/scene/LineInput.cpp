/*
 * Builds the hero's line point by point, from a finger or from a list of auto-fight targets. By
 * hand, a press opens the line and reaches for the finger, holding extends it and a release ends
 * it; auto fight goes through the same stages within one call. Both routes share StartLine,
 * AddPoint and FinishDrawLine, and MP for a stretch to the finger or a target is paid before its
 * point is added. The points are kept twice, by the battle and as ink on the screen, and AddPoint
 * keeps the two in step.
 */
#include "battle/scene/LineInput.h"

#include "battle/flow/BattleConfigData.h"
#include "battle/flow/CurrentBattle.h"
#include "battle/objects/BattleMath.h"
#include "battle/scene/BattleTutorial.h"
#include "battle/scene/Battlefield.h"
#include "engine/motion/Tween.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Polyline.h"
#include "guide/GuideManager.h"
#include "model/state/UserModel.h"
#include "ui/AudioManager.h"
#include "ui/DialogManager.h"
#include "util/RandomHelper.h"

namespace {

// The dead zones, in screen pixels: a band at the top and at the bottom, and two corners on the right. The top ones
// are measured from the top of the safe area, below which the HUD's bar lies.
constexpr float kBandHeight = 200;
constexpr float kCornerWidth = 220;
constexpr float kButtonCornerHeight = 380;
constexpr float kAdvertCornerHeight = 300;

constexpr float kAllMp = 1000000;
/// A line that leaves less of the MP than this has used it all up.
constexpr float kSpentMpShare = 0.1f;
constexpr float kMpFlashSeconds = 2;
/// A flash timer from here on belongs to the tutorial.
constexpr float kTutorialMpFlashFrom = 10000;
constexpr float kStainAlpha = 0.45f;
constexpr float kStainSeconds = 1.6f;

constexpr float kAutoTargetRange = 100;
constexpr float kAutoRestSeconds = 1;
/// Around the field's centre, where auto fight heads when it already stands on its target.
constexpr float kAutoSidestep = 2;


void FlashEmptyMp() {
  // A timer of 10000 or more is left alone, so that an empty bar during the tutorial does not cut
  // its flash down to 2 seconds.
  if (Hero().mNoMpPaintTimer < kTutorialMpFlashFrom) Hero().mNoMpPaintTimer = kMpFlashSeconds;
}

void RefuseForLackOfMp() {
  GuideManager::Instance->TriggerCommand(GuideCommand::NotifyTriggerMpIsNotEnough);
  AudioManager::Instance->PlaySound("Sound/nengliangbuzu");
  DialogManager::Instance->ShowTip("能量不足！");
  FlashEmptyMp();
}

/// The nearest first. A staff fights through the element items that it drops.
std::vector<Vec2> AutoTargets() {
  // Nothing is sorted here: the order is the one in which the battle's queries return their
  // results, and the callers start from the front.
  std::vector<Vec2> targets;
  if (Hero().GetWeaponType() == WeaponType::Staff) {
    for (const BattleObjectPtr& item : Battle().GetEffectElementItem(kAutoTargetRange)) targets.push_back(item->Pos());
  } else {
    for (const auto& enemy : Battle().GetCanAttackBattleEnemyListInRange(kAutoTargetRange, BattleObjectCampType::ENEMY)) {
      targets.push_back(enemy->Pos());
    }
  }
  return targets;
}

// Auto fight passes true both here and when it pays, drawing by hand passes false in both places;
// keep each pair alike.
bool CanAutoReach(float distance) { return distance <= std::abs(Hero().GetCurMpCanDrawMaxDis(true)); }

}  // namespace

void LineInput::Describe(Schema<LineInput>& s) {
  s.Field("mLine", &LineInput::mLine);
  s.Field("mStain", &LineInput::mStain);
  s.Field("lineTex", &LineInput::lineTex);
  s.Field("mLineTexList", &LineInput::mLineTexList);
  s.Field("maxPoints", &LineInput::maxPoints);
  s.Field("minPixelMove", &LineInput::minPixelMove);
}

bool LineInput::IsInDeadZone(Vec2 screen) {
  // With a safe area that ends at 1900, touches at y up to 200 or from 1700 are dead across the
  // whole width. In the rightmost 220 pixels the lower limit rises to 380, and the upper one drops
  // to 1600 while the advert box is there.
  const float top = Screen::SafeArea().max.y;
  if (screen.y <= kBandHeight || screen.y >= top - kBandHeight) return true;
  if (screen.x < Screen::kWidth - kCornerWidth) return false;
  const bool hasAdvertBox = UserModel::Instance->mAdsBoxStatus == AdsBoxStatus::Appear;
  return screen.y <= kButtonCornerHeight || (hasAdvertBox && screen.y >= top - kAdvertCornerHeight);
}

Vec2 LineInput::GetMousePos() { return Camera::Main->ScreenToWorld(Input::Position()); }

void LineInput::UpdateDrawLineControll(float step) {
  const bool isDrawing = Battle().mBattleState == BattleState::DRAW;
  // Time costs MP as long as the state is DRAW, even under a resting finger; the price of distance
  // comes on top.
  if (isDrawing) Hero().ConsumeMp(Hero().GetDrawLineTimeConsumeMp() * step);

  if (Input::WasReleased()) {
    // The release does not ask for canDraw, so a line that has reached its point limit is still
    // finished.
    if (!isDrawing || Battle().mIsPause) return;
    Scene().mTutorial->NoteTouch();
    FinishDrawLine();
  } else if (Input::WasPressed()) {
    TouchDown();
  } else if (Input::IsHeld() && canDraw && isDrawing) {
    TouchHeld();
  }
}

void LineInput::ChooseInk() {
  mLine->picture = lineTex;
  // Bounded by the textures too, which keeps the index below in range: with 4 classes and 3
  // textures, only classes 1 to 3 are asked. The loop does not stop at a match, so the highest
  // evolved class gives the ink.
  const int classes = std::min(BattleConfigData::Instance->mTalentClassNum, Count(mLineTexList));
  for (int talentClass = 1; talentClass <= classes; ++talentClass) {
    if (Hero().IsAlreadyEvolution(static_cast<TalentClass>(talentClass))) mLine->picture = mLineTexList[talentClass - 1];
  }
}

void LineInput::TouchDown() {
  // Cleared before any check, so that a press that is refused cannot add points while it is held.
  canDraw = false;
  if (IsInDeadZone(Input::Position())) return;
  Battle().ResumeIfWaiting();
  Scene().mTutorial->EndGuideLineAnim();

  if (Battle().CanDrawLine()) {
    Scene().mBattlefield->StartDrawLineBackgroundAnim(true);
    StartLine();
    ReachForTouch();
    previousPosition = Input::Position();
    canDraw = true;
  } else if (!Hero().isHaveMpToStartDrawLine() && Battle().CanDrawLineExceptMp()) {
    // Reached only when MP is the one thing missing; a press refused for another reason passes
    // without a message.
    RefuseForLackOfMp();
  }
}

void LineInput::StartLine() {
  Hero().mAlreadyDrawLineDis = 0;
  Battle().StartDrawLine();
  // Both copies of the line are emptied before the hero's position goes in, so that the line
  // begins at the hero and the next stretch is measured from there.
  Battle().ClearLineMsg();
  ShowLine({});
  AddPoint(Hero().Pos());
}

// The first stroke leads from the hero to the finger, or as far that way as the MP goes.
void LineInput::ReachForTouch() {
  const Vec2 start = Hero().Pos();
  const Vec2 touch = Scene().ClampToHeroArea(GetMousePos());
  const float distance = PlanarDistance(start, touch);
  const float reach = std::abs(Hero().GetCurMpCanDrawMaxDis(false));
  if (reach < distance) {
    Hero().ConsumeMp(kAllMp);
    // With a distance of 10 and MP for 4, the point lies 4/10 of the way to the finger. The
    // distance is greater than a reach of at least 0 here, so it cannot be a zero divisor.
    AddPoint(Lerp(start, touch, reach / distance));
  } else {
    Hero().UpdateDrawLineDistanceConsumeMp(distance, false);
    AddPoint(touch);
  }
}

void LineInput::TouchHeld() {
  // previousPosition stays at the last point taken, so a slow drag adds up: three moves of 2
  // pixels in one direction make 6 and pass the default of 5.
  if (glm::distance(Input::Position(), previousPosition) <= minPixelMove) return;
  Scene().mTutorial->NoteTouch();
  if (Hero().GetCurMp() == 0) {
    // previousPosition has not moved on yet, so the flash is renewed at each step while the finger
    // stays away from the last point.
    FlashEmptyMp();
    return;
  }
  if (Hero().mAlreadyDrawLineDis > BattleConfigData::Instance->mCanDrawLineMaxDis) return;

  previousPosition = Input::Position();
  // Paid for as far as the line goes: a finger beyond the edge would pay again with every move for a gap that the line
  // never crosses.
  const Vec2 touch = Scene().ClampToHeroArea(GetMousePos());
  Hero().UpdateDrawLineDistanceConsumeMp(PlanarDistance(Battle().GetLastLinePoint(), touch), false);
  AddPoint(touch);
  // The point that fills the line is kept; after it, holding has no effect until the next press.
  canDraw = Count(mLine->points) < maxPoints;
}

void LineInput::AddPoint(Vec2 point) {
  Battle().AddLineMsg(point);
  // Read back from the battle rather than taken from the argument, so that the ink shows the point
  // as the battle holds it.
  mLine->points.push_back(Battle().GetLastLinePoint());
}

void LineInput::FinishDrawLine() {
  if (Scene().mTutorial->JudgeLine(GetMousePos())) {
    // Must come before Wipe, which empties the points that the stain copies.
    LeaveStain();
    Battle().FinishDrawLine();
  } else {
    Battle().CancelLineAttack();
  }
  // Counted for a cancelled line as well: 9 MP left of 100 is used up, 11 is not.
  if (FractionOf(Hero().GetCurMp(), Hero().GetMaxMp()) < kSpentMpShare) {
    Battle().UpdateGuideTaskProccess(GuideTaskType::USE_ALL_MP, 1, false);
  }
  Wipe();
}

void LineInput::LeaveStain() {
  mStain->points = mLine->points;
  mStain->picture = mLine->picture;
  mStain->color.a = kStainAlpha;
  // A fade still running from the line before would go on thinning the new stain, and its callback
  // would clear the new points early.
  Tweens::Kill(mStain);
  Tweens::Fade(mStain, 0, kStainSeconds).SetEase(Ease::InQuad).OnComplete([this] { mStain->points.clear(); });
}

void LineInput::ShowLine(std::vector<Vec2> points) {
  ChooseInk();
  mLine->points = std::move(points);
}

void LineInput::Wipe() {
  Scene().mBattlefield->StartDrawLineBackgroundAnim(false);
  ShowLine({});
}

void LineInput::UpdateDrawLineAuto(float step) {
  Battle().ResumeIfWaiting();
  // A line begun by hand before auto fight took over would otherwise never end.
  if (Battle().mBattleState == BattleState::DRAW && !Battle().mIsPause) FinishDrawLine();
  // A full rage bar takes precedence: once the ace has started, no line is drawn in this step.
  if (!Battle().CanDrawLine() || StartAutoAce()) return;

  Battle().mWaitAutoDrawTime += step;
  if (Battle().mWaitAutoDrawTime <= kAutoRestSeconds || Battle().GetCanAttackBattleEnemyNum() == 0) return;
  const std::vector<Vec2> targets = AutoTargets();
  // The first target alone decides whether a line is begun; DrawThrough leaves out later ones that
  // the MP does not reach.
  if (!targets.empty() && CanAutoReach(PlanarDistance(Hero().Pos(), targets.front()))) DrawThrough(targets);
}

bool LineInput::StartAutoAce() {
  if (!Hero().mAceSkill || Hero().GetRagePercent() != 1 || Hero().mIsAce) return false;
  // The ace goes straight to the attack state, with no line behind it.
  Battle().mBattleState = BattleState::LINE_ATTACK;
  Battle().SetTargetCampUnitEnterStaticStateExceptPlayer(BattleObjectCampType::ENEMY);
  Hero().StartAce();
  return true;
}

void LineInput::DrawThrough(const std::vector<Vec2>& targets) {
  StartLine();
  Vec2 first = targets.front();
  Hero().UpdateDrawLineDistanceConsumeMp(PlanarDistance(Hero().Pos(), first), true);
  if (first == Hero().Pos()) {
    first.x = RandomHelper::RandomRange(-kAutoSidestep, kAutoSidestep);
    first.y = RandomHelper::RandomRange(-kAutoSidestep, kAutoSidestep);
  }
  AddPoint(first);

  for (size_t i = 1; i < targets.size(); ++i) {
    // Measured from the last point that went in, so after a skipped target the next one is judged
    // from the point before it. Each payment lowers what the following check allows.
    const float distance = PlanarDistance(Battle().GetLastLinePoint(), targets[i]);
    if (!CanAutoReach(distance)) continue;
    Hero().UpdateDrawLineDistanceConsumeMp(distance, true);
    AddPoint(targets[i]);
  }
  // The closing point, picked around the line's end, is added without a payment.
  AddPoint(Battle().GetSafePos(Battle().GetLastLinePoint(), BattleConfigData::Instance->mAutoFightSafePosRange));
  FinishDrawLine();
}
