/*
 * Plays the tutorial by asking, over and over, which step waits for the player and answering it
 * with the gesture its type calls for. `Follow` repeats `Act`, which hands a waiting step to
 * `Obey`, lets the fighter play a battle between steps, or waits a moment. `Obey` turns to `Trace`
 * when a custom step shows a paw on the battlefield. Scripts reach this through the `follow`
 * command and the `step` and `guiding` conditions.
 */
#include "tools/drive/GuideFollower.h"

#include "data/Constant.h"
#include "engine/platform/Screen.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/PointerEvents.h"
#include "guide/GuideCtrl.h"
#include "guide/GuideManager.h"
#include "tools/drive/Script.h"
#include "ui/DialogManager.h"

namespace {

constexpr float kGlanceSeconds = 0.1f;
constexpr float kReadingSeconds = 0.5f;
/// A paw that moves further than this in one frame has gone back to the start of its path.
constexpr float kPawJump = 1;
constexpr float kPathSpacing = 0.5f;
constexpr float kLongestPathSeconds = 5;

Vec2 OnScreen(const Node& node) { return PointerEvents::ScreenRect(node).Center(); }

/// The paw that shows a path on the battlefield, if there is one.
const Node* FindTracingPaw() {
  for (const DrawList::Item& item : DrawList::Instance->Refresh()) {
    const Node* node = item.visual->GetNode();
    if (node->name == "Paw" && node->GetComponent<SpriteRenderer>()) return node;
  }
  return nullptr;
}

const ScriptCommand kFollow("follow", [](Driver& driver, Arguments& arguments) {
  const float seconds = arguments.Number();
  const std::string lastStep = arguments.IsEmpty() ? "" : arguments.Word();
  GuideFollower(driver).Follow(seconds, lastStep);
  // `Follow` also returns when time runs out, the scene changes or the battle ends, so the step is
  // checked again here.
  if (!lastStep.empty() && GuideFollower::WaitingStep() != lastStep) {
    throw std::runtime_error("the tutorial did not come to the step " + lastStep);
  }
});

const ScriptCondition kStep("step", [](Driver&, Arguments& arguments) {
  return [id = arguments.Word()] { return GuideFollower::WaitingStep() == id; };
});

const ScriptCondition kGuiding("guiding", [](Driver&, Arguments&) {
  return [] { return GuideManager::Instance && GuideManager::Instance->IsGuiding(); };
});

}  // namespace

std::string GuideFollower::CurrentStep() {
  const GuideItem* step = GuideManager::Instance ? GuideManager::Instance->GetCurGuideItem() : nullptr;
  return step ? step->mGuideID : "";
}

std::string GuideFollower::WaitingStep() {
  return GuideManager::Instance && GuideManager::Instance->IsAwaitingPlayer() ? CurrentStep() : "";
}

void GuideFollower::Follow(float seconds, const std::string& lastStep) {
  const std::string scene = Scenes::ActiveName();
  // The time is checked only between acts, so an act under way, such as tracing a paw, can run
  // past the end.
  const double end = Clock::UnscaledNow() + seconds;
  while (Clock::UnscaledNow() < end && Scenes::ActiveName() == scene) {
    if (DialogManager::Instance->IsDialogExist(Constant::GameOverDialog)) return;
    if (!lastStep.empty() && WaitingStep() == lastStep) return;
    Act();
  }
}

void GuideFollower::Act() {
  const GuideManager& guide = *GuideManager::Instance;
  if (const std::string step = WaitingStep(); !step.empty()) {
    // A step that ends by itself within this time needs no answer; the next `Act` looks afresh.
    if (mDriver.WaitUntil([&] { return WaitingStep() != step; }, kReadingSeconds)) return;
    // A copy, because the step ends while it is obeyed.
    Obey(GuideItem(*guide.GetCurGuideItem()));
  } else if (!guide.IsGuiding() && IsInBattle()) {
    mFighter.Act();
  } else {
    mDriver.Wait(kGlanceSeconds);
  }
}

void GuideFollower::Obey(const GuideItem& step) {
  switch (step.mGuideType) {
    case GuideType::Dialogue: return mDriver.Tap(Vec2(Screen::kWidth, Screen::kHeight) / 2.f);
    case GuideType::Click: return mDriver.Tap(OnScreen(*step.mClickImage));
    case GuideType::Draw: return mDriver.Draw({OnScreen(*step.mDrawStart), OnScreen(*step.mDrawEnd)});
    // With neither a paw nor a battle nothing is done, but `Act` has already let time pass, so
    // `Follow` still comes to its end.
    case GuideType::Custom:
      if (const Node* paw = FindTracingPaw()) return Trace(*paw);
      if (IsInBattle()) mFighter.Act();
  }
}

// It waits for the paw to begin its path, watches it to the end, and then draws the same.
void GuideFollower::Trace(const Node& paw) {
  const std::string step = WaitingStep();
  std::vector<Vec2> path{paw.Position()};
  const auto watch = [&] {
    // Measured from the last point kept, not from the last frame: 0.4 is ignored, 0.6 adds a
    // point, and 1.2 ends the watch.
    const float distance = glm::distance(path.back(), Vec2(paw.Position()));
    if (distance > kPawJump || WaitingStep() != step) return true;
    if (distance >= kPathSpacing) path.emplace_back(paw.Position());
    return false;
  };
  mDriver.WaitUntil(watch, kLongestPathSeconds);
  // The first watch may have begun midway, so its points are dropped and the path starts anew
  // where the paw now stands.
  path = {paw.Position()};
  mDriver.WaitUntil(watch, kLongestPathSeconds);
  // If the step ended meanwhile, the line would land on whatever came after it.
  if (WaitingStep() == step) mFighter.DrawThrough(path);
}
