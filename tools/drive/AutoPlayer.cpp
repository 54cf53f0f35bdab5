/*
 * Plays a battle through touches alone and offers this to scripts as the commands "fight" and
 * "autoplay" and the condition "wave". EnterFight brings the game into a battle, after which Play
 * repeats Act until the time is up, the battle is left or the game is finished. Act does one thing
 * at a time: it answers the last open dialog, fights, or taps to wake a line that waits. Fight
 * plans a line in battlefield coordinates from what it sees, blurs it by the pace's aim error and
 * hands it to DrawThrough, which turns it into touches for the Driver.
 */
#include "tools/drive/AutoPlayer.h"

#include "app/LoadingComponent.h"
#include "battle/flow/CurrentBattle.h"
#include "battle/objects/BattleEffectObjectData.h"
#include "battle/objects/BattleSkillData.h"
#include "battle/scene/BattleTutorial.h"
#include "data/Constant.h"
#include "data/tables/ChapterTables.h"
#include "engine/render/Camera.h"
#include "model/api/ChapterApi.h"
#include "model/api/TowerApi.h"
#include "model/state/UserModel.h"
#include "tools/drive/ScreenReader.h"
#include "tools/drive/Script.h"
#include "ui/DialogManager.h"
#include "ui/EngineHelper.h"

namespace {

constexpr float kThinkingSeconds = 0.2f;
constexpr float kDialogSeconds = 0.6f;
constexpr float kLongestLine = 26;
/// A line runs on this far past its last target, out of the crowd.
constexpr float kFollowThrough = 2.5f;
constexpr float kLoopRadius = 2;
constexpr int kLoopPoints = 16;
/// The part of the screen in which a touch always begins a line.
const Rect kDrawingArea{{40, 400}, {1040, 1600}};

/// The enemies, and what is worth picking up.
std::vector<Vec2> Targets() {
  std::vector<Vec2> targets;
  for (const BattleObjectPtr& object : Battle().mBattleObjectList) {
    const BattleUnitObjectData* fighter = object->AsFighter();
    const auto* effect = dynamic_cast<const BattleEffectObjectData*>(object.get());
    if (fighter && !fighter->mIsPlayer && fighter->IsEnableAttacked()) targets.push_back(fighter->BodyPos());
    if (effect && (effect->mEffectType == EffectUnitType::EXP || effect->mEffectType == EffectUnitType::ITEM)) {
      targets.push_back(effect->Pos());
    }
  }
  return targets;
}

/// From one target to the nearest next, for as long as a line may be. A lone target is crossed twice.
std::vector<Vec2> PlanLine(std::vector<Vec2> targets) {
  // From a hero at (0, 0), targets at (3, 0) and (10, 0) give the line (3, 0), (10, 0), (12.5, 0).
  // With the target at (3, 0) alone, it runs on to (5.5, 0) and then back through the target to
  // (-2, 0).
  std::vector<Vec2> line;
  Vec2 at = Hero().Pos();
  Vec2 heading{1, 0};
  // The length is tested before a target is added, so the last hop may go beyond the limit: a line
  // of 25 still takes a target 5 further on and ends at 30.
  for (float length = 0; !targets.empty() && length < kLongestLine;) {
    const auto next = std::ranges::min_element(targets, {}, [at](Vec2 target) { return glm::distance(at, target); });
    length += glm::distance(at, *next);
    // A target at the very spot of the last one gives no direction, as a zero vector cannot be
    // normalised, so the earlier heading is kept.
    if (*next != at) heading = Normalized(*next - at);
    at = line.emplace_back(*next);
    targets.erase(next);
  }
  line.push_back(at + heading * kFollowThrough);
  // Two points mean one target and its follow-through. The way back is twice as long, so that it
  // ends as far behind the target as it first went beyond it.
  if (line.size() == 2) line.push_back(at - heading * (2 * kFollowThrough));
  return line;
}

/// A circle from the hero and back, on the side of the field's centre.
std::vector<Vec2> PlanLoop() {
  const Vec2 hero = Hero().Pos();
  // The direction from the hero to the origin, in degrees. A hero at (0, 3) gets -90, so the
  // circle's centre is (0, 1). Its last point, at i = 16, is a full turn on and lands on the hero
  // again.
  const float inwards = std::atan2(-hero.y, -hero.x) * kRadToDeg;
  const Vec2 centre = hero + UnitVector(inwards) * kLoopRadius;
  std::vector<Vec2> loop;
  for (int i = 1; i <= kLoopPoints; ++i)
    loop.push_back(centre - UnitVector(inwards + 360.f * i / kLoopPoints) * kLoopRadius);
  return loop;
}

const ScriptCommand kFight("fight",
                           [](Driver& driver, Arguments& arguments) { EnterFight(driver, arguments.Integer()); });

const ScriptCommand kAutoplay("autoplay", [](Driver& driver, Arguments& arguments) {
  if (!IsInBattle()) throw std::runtime_error("there is no battle to play");
  AutoPlayer(driver).Play(arguments.Number());
});

const ScriptCondition kWave("wave", [](Driver&, Arguments& arguments) {
  // The number is read once, when the condition is made, and each later test compares with the
  // copy. IsInBattle comes first because Battle() needs a battle.
  return [wave = arguments.Integer()] { return IsInBattle() && Battle().mCurWave == wave; };
});

}  // namespace

Pace Pace::Human() {
  return {.reactionSeconds = 0.5f,
          .fewestLineSeconds = 1,
          .mostLineSeconds = 1.5f,
          .restedMp = 0,
          .aimError = 0.5f,
          .needsAceLesson = true};
}

// The order matters: the manager must exist before Battle() can be asked for its scene and its
// player.
bool IsInBattle() { return BattleManager::Instance.Exists() && Battle().mScene && Battle().mPlayerData; }

void EnterFight(Driver& driver, int chapter) {
  if (!UserModel::Instance.Exists())
    throw std::runtime_error("the player is not loaded yet; wait for the enter button");
  // Read directly after the API call, so the call has to run the callback before it returns; an
  // answer that came later would count as a refusal.
  bool isEntered = false;
  const auto note = [&](ApiErrCode code) { isEntered = code == ApiErrCode::Ok; };
  if (chapter > StaticChapter::kMaxCampaignID) {
    ApiHelper::StartClimbTower(chapter, note);
  } else {
    ApiHelper::EntryGamelevel(chapter, note);
  }
  if (!isEntered) throw std::runtime_error(fmt::format("chapter {} cannot be entered", chapter));

  // Tells the old scene from the new one when a battle is already running. IsInBattle alone would
  // hold at once for the old battle, so the wait below also needs this reference to have become
  // null.
  const Ref<BattleScene> previous = IsInBattle() ? Battle().mScene : nullptr;
  DialogManager::Instance->DestroyAllDialog();
  EngineHelper::LoadSceneAsync(Constant::BattleScene, [] { LoadingComponent::Instance->Hide(); });
  if (!driver.WaitUntil([&] { return !previous && IsInBattle(); }))
    throw std::runtime_error("the battle did not start");
}

// Folds the two halves of the 64-bit seed into the 32 bits that the generator takes, so that both
// count. A seed below 2^32 stays as it is.
AutoPlayer::AutoPlayer(Driver& driver, const Pace& pace)
    : mDriver(driver), mPace(pace), mChance(static_cast<uint32_t>(driver.options.seed ^ (driver.options.seed >> 32))) {}

// The time is looked at only between two acts, so a line or a wait that has begun may end a little
// after it.
void AutoPlayer::Play(float seconds) {
  const double end = Clock::UnscaledNow() + seconds;
  while (Clock::UnscaledNow() < end && IsInBattle() && !Battle().mIsGameFinish) Act();
}

void AutoPlayer::Act() {
  if (const std::vector<std::string> dialogs = ScreenReader::Dialogs(); !dialogs.empty()) {
    // Lets the dialog stand for a moment first. Its buttons are looked up only after that, when
    // TryPress searches for them by name.
    mDriver.Wait(kDialogSeconds);
    Answer(dialogs.back());
  } else if (Battle().mIsNeedResume || Battle().CanDrawLine()) {
    Fight();
  } else if (Battle().mBattleState == BattleState::DRAW) {
    // A dialog opened while it was drawing, and the line waits for the next touch.
    mDriver.Tap(kVirtualScreen / 2.f);
  }
  // Runs frames even when nothing was done. Without it, Play could repeat the same decision on an
  // unchanged game.
  mDriver.Wait(kThinkingSeconds);
}

bool AutoPlayer::TryPress(const std::string& name) {
  const auto button = ScreenReader::FindButton(name);
  // Missing and covered buttons both give false and leave the choice to the caller, whereas
  // Driver::Press throws for them.
  if (!button || !button->tapPoint) return false;
  mDriver.Tap(*button->tapPoint);
  return true;
}

void AutoPlayer::Answer(const std::string& dialog) {
  // When the first card cannot be pressed, the talent dialog is treated like any other and left by
  // one of the buttons below.
  if (dialog == Constant::SelectTalentDialog && TryPress("Card1")) return;
  if (dialog == Constant::SelectTreasureDialog) return Shop();
  // It never watches an advert.
  for (const char* wayOut : {"Exit", "NoNeedBtn", "Cancel", "Ok", "Resume", "Close"}) {
    // The first name that can be pressed wins, so the order of the list is the order of
    // preference.
    if (TryPress(wayOut)) return;
  }
}

void AutoPlayer::Shop() {
  // The shop never restocks by itself.
  const bool hasBought = std::ranges::any_of(Battle().mCanSelectTreasureDataList, &BattleTreasureData::mIsAlreadySell);
  // TryPress stands last because it taps: the shop is refreshed only after something was sold and
  // when the money suffices.
  if (hasBought && Battle().mTreasureMoney >= Battle().GetRefreshTreasureNeedMoney() && TryPress("Refresh")) {
    mDriver.Wait(kDialogSeconds);
  }
  for (int i = 0; i < Count(Battle().mCanSelectTreasureDataList); ++i) {
    // The offer and the money are read again on each pass, since the purchase before may have
    // changed them. An offer that cost too little a moment ago can be out of reach now.
    const BattleTreasureData& offer = *Battle().mCanSelectTreasureDataList[i];
    if (offer.mIsAlreadySell || offer.GetCostMoney() > Battle().mTreasureMoney) continue;
    TryPress(fmt::format("Buy{}", i + 1));
    mDriver.Wait(kDialogSeconds);
  }
  TryPress("Close");
}

void AutoPlayer::Fight() {
  // The exchange notes the wave even if the button then cannot be pressed, so the shop is tried
  // once per wave. While the treasure system is closed nothing is noted, and a later opening in
  // the same wave still counts.
  if (Battle().IsOpenTreasureSystem() && std::exchange(mShoppedWave, Battle().mCurWave) != Battle().mCurWave) {
    // The visit itself happens in the next Act, which finds the dialog open and sends it to Shop.
    if (TryPress("Treasure")) return;
  }
  const std::vector<Vec2> targets = Targets();
  if (targets.empty()) return;
  // Targets may consist of nothing but things to pick up, and neither the special skill nor the
  // ace is spent on those.
  const bool hasFoes = Battle().GetCanAttackBattleEnemyNum() > 0;
  if (hasFoes && Hero().mSpecialSkill && Hero().mSpecialSkill->CanUse()) TryPress("SpecialSkill");
  // With restedMp at 0.5 and 100 MP at most, it holds back below 50; at 0 it never holds back. A
  // battle that waits to be resumed is drawn in regardless of MP.
  if (!Battle().mIsNeedResume && Hero().GetCurMp() < Hero().GetMaxMp() * mPace.restedMp) return;
  // It looks at the field as long before the line as it takes to react.
  const double lookedAt = Clock::UnscaledNow();
  // Gives up while more than the reaction time is left. With a reaction of 0.5 s and the next line
  // due at 10, it returns at 9.2, but at 9.6 it plans and then waits until 10.1.
  if (lookedAt + mPace.reactionSeconds < mNextLineTime) return;
  std::vector<Vec2> line =
      hasFoes && Hero().mAceSkill && Hero().isFullRage() && KnowsAce() ? PlanLoop() : PlanLine(targets);
  if (mPace.reactionSeconds > 0) {
    mDriver.Wait(static_cast<float>(std::max(lookedAt + mPace.reactionSeconds, mNextLineTime) - lookedAt));
    // Frames have passed during the wait, so a dialog may have opened or drawing may have become
    // impossible since the line was planned.
    if (!ScreenReader::Dialogs().empty() || !(Battle().mIsNeedResume || Battle().CanDrawLine())) return;
  }
  // Set before the line is drawn, so the interval runs from start to start and the time spent
  // drawing is part of it.
  mNextLineTime = Clock::UnscaledNow() +
                  std::uniform_real_distribution<double>(mPace.fewestLineSeconds, mPace.mostLineSeconds)(mChance);
  DrawThrough(Aimed(std::move(line)));
}

bool AutoPlayer::KnowsAce() const { return !mPace.needsAceLesson || BattleTutorial::IsLessonFinished(kAceLessonGroup); }

std::vector<Vec2> AutoPlayer::Aimed(std::vector<Vec2> points) {
  // An exact pace returns before any random number is drawn for the aim.
  if (mPace.aimError <= 0) return points;
  std::uniform_real_distribution<float> share(0, 1);
  for (Vec2& point : points) {
    // Evenly over the disc of the error.
    point += UnitVector(360 * share(mChance)) * (mPace.aimError * std::sqrt(share(mChance)));
  }
  return points;
}

void AutoPlayer::DrawThrough(const std::vector<Vec2>& points) {
  std::vector<Vec2> touches;
  for (const Vec2& point : points) {
    // A point outside the view is moved to the nearest pixel at the edge, the last valid one being
    // a pixel short of the size.
    touches.push_back(glm::clamp(Camera::Main->WorldToScreen(point), Vec2(0), kVirtualScreen - 1.f));
  }
  // Puts a start inside the drawing area ahead of the line: a first touch at (1060, 300) is
  // preceded by one at (1040, 400). It needs at least one point, as front() of an empty list is
  // undefined.
  touches.insert(touches.begin(), glm::clamp(touches.front(), kDrawingArea.min, kDrawingArea.max));
  mDriver.Draw(touches);
}
