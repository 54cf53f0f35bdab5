// That the tutorial can be played: the steps in the layouts against the guide table, and what the first battle needs.
#include <map>

#include "battle/flow/BattleManager.h"
#include "data/tables/ChapterTables.h"
#include "data/tables/GuideTables.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Element.h"
#include "engine/scene/Resources.h"
#include "tools/check/Rules.h"

namespace {

using Names = std::vector<std::string_view>;

/// The groups that the battle and the talent choice know by number.
constexpr int kKnownGroups[] = {9, 18, 25, 26, 1003, 1005, 1006};
// The first save depends on a start group from 1 up to this number, which CheckGroups compares
// with the group the guide table yields.
constexpr int kLastStartGroup = 8;
/// What stands for the player's progress in the tutorial battle, and the progress before chapter 1.
constexpr int kTutorialLevel = 10;
// The tutorial battle's progress lies below this value, so a SkipStageID from 10 to 999 separates
// the tutorial from the campaign.
constexpr int kFirstChapterLevel = 1000;
constexpr int kNoFeature = -1;

// A step that waits for one of these plays in the tutorial battle, so CheckLessons puts its whole
// group through CheckTutorialGroup. A new tutorial trigger belongs in this list and not in the
// next, or its group would miss those checks.
const Names kTutorialTriggers = {"EnterBattle",
                                 "NotifyTriggerMpExplain",
                                 "NotifyTriggerExpExplain",
                                 "NotifyTriggerTry",
                                 "NotifyTriggerExit",
                                 "NotifyTriggerGuideBattleSelectTalent2",
                                 "NotifyTriggerGuideBattleSelectTalent3"};
// These are accepted as triggers but put no tutorial limits on the step's group.
const Names kLaterTriggers = {"NotifyTriggerMpIsNotEnough",   "NotifyTriggerRage",         "NotifyClickTreasure",
                              "NotifyTriggerUnlockedNewRole", "NotifyShowFirstFishReward", "NotifyShowSecondFishReward"};
const Names kPostedFinishes = {"StartBattle",         "MoveToTargetPos",       "SummonEnemy",
                               "KillAllEnemy",        "SummonEnemyToDrawLine", "DrawLineToKillEnemy",
                               "ReadyToGetExpGuide",  "FinishGetExpGuide",     "ReadyToSelectTalent",
                               "FinishChangeRole",    "NotifyFirstFinishFish", "NotifySecondFinishFish"};

bool IsAmong(const Names& names, std::string_view name) { return std::ranges::count(names, name) > 0; }

// The walk goes on below a step that it has found, so a step nested in another is collected too.
// Each one is stored as a copy and outlives the layout it was read from.
void CollectSteps(const Element& element, std::vector<Element>& steps) {
  if (element.Find("mGuideID")) steps.push_back(element);
  for (const Element& child : element.children) CollectSteps(child, steps);
}

/// The steps as they are written, so that a layout which is used in several places counts once.
std::vector<Element> PlacedSteps() {
  std::vector<Element> steps;
  for (const std::string& file : Resources::ListFiles("", ".xml")) {
    // Searching the raw text first spares parsing layouts that hold no step. A file that cannot be
    // read counts as empty and is passed over.
    if (Resources::ReadFile(file).value_or("").find("mGuideID") != std::string::npos) CollectSteps(Element::Read(file), steps);
  }
  return steps;
}

// Each rule is tested on its own, so one step can give several reports. They point to the step's
// place in its layout, not to the guide table.
void CheckPlacedStep(Report& report, const Element& step) {
  const auto expect = [&](bool holds, std::string_view reason) {
    if (!holds) report.Add({.file = step.place, .reason = fmt::format("step {} {}", step.Get("mGuideID"), reason)});
  };
  // A step that names no type is a Click, and so must have an image to tap.
  const std::string type = step.Find("mGuideType") ? step.Get("mGuideType") : "Click";
  const std::string trigger = step.Get("mTriggerCommand");
  const std::string finish = step.Get("mFinishedCommand");
  expect(StaticGuide::Contains(step.Get("mGuideID")), "has no row in the guide table");
  expect(trigger.empty() || IsAmong(kTutorialTriggers, trigger) || IsAmong(kLaterTriggers, trigger),
         "waits for a trigger that nothing posts");
  expect(finish.empty() || IsAmong(kPostedFinishes, finish), "waits for a finish command that nothing posts");
  // A tap can end a Click step, but Draw and Custom steps end only by a command. Without one the
  // tutorial would wait on them forever.
  expect(!finish.empty() || (type != "Draw" && type != "Custom"), "takes no tap, so it needs a finish command");
  expect(type != "Click" || step.Find("mClickImage"), "has nothing to tap");
  expect(type != "Draw" || (step.Find("mDrawStart") && step.Find("mDrawEnd")), "needs both ends of its line");
}

// The trigger sits on one step, but every step of its group has to pass, since a single one that
// is shut out would break the lesson.
void CheckTutorialGroup(Report& report, int group) {
  constexpr const char* kShutOut = "keeps the step out of the tutorial battle";
  for (const Static_Guide_t* step : StaticGuide::GetGuideGroup(group)) {
    CELL(*step, RequireLevel).Expect(step->RequireLevel <= kTutorialLevel, kShutOut);
    // The stage must be strictly below the tutorial's progress, unlike the level above: 10 passes
    // as RequireLevel but fails as RequireStage.
    CELL(*step, RequireStage).Expect(step->RequireStage < kTutorialLevel, kShutOut);
    CELL(*step, OpenMod).Expect(step->OpenMod == kNoFeature, kShutOut);
    // The lower bound keeps the step from being skipped in the tutorial battle, and the upper
    // bound has it skipped from chapter 1 on.
    CELL(*step, SkipStageID)
        .Expect(step->SkipStageID >= kTutorialLevel && step->SkipStageID < kFirstChapterLevel,
                "must be 10 to 999, so that the step plays in the tutorial battle and in no other");
  }
}

void CheckRow(Report& report, const Static_Guide_t& step, int placings) {
  // A row placed nowhere arrives with 0 and fails just as one placed twice does.
  CELL(step, GuideID).Expect(placings == 1, fmt::format("is placed {} times in the layouts, not once", placings));
  // Comparing addresses finds duplicates. If two rows share an ID and Index, the lookup can return
  // only one of them, and the other is reported.
  CELL(step, Index).Expect(StaticGuide::GetGuideData(step.ID, step.Index) == &step, "another step has this place");
  const std::string speaker = step.RoleIcon.empty() ? "default" : step.RoleIcon;
  // Every speaker needs two pictures, one for the face and one for the name. An empty RoleIcon
  // uses the pair called default.
  for (const std::string& picture : {"Common/GuideRoleIcon/" + speaker, "Common/GuideRoleIcon/name_" + speaker}) {
    CELL(step, RoleIcon).Expect(Sprites::Find(picture) != nullptr, "there is no picture " + picture);
  }
}

void CheckGroups(Report& report) {
  for (const int group : kKnownGroups) {
    report.Expect<StaticGuide>(!StaticGuide::GetGuideGroup(group).empty(), fmt::format("the game needs a group {}", group));
  }
  const int startGroup = StaticGuide::GetStartGuideGroupID();
  report.Expect<StaticGuide>(startGroup <= kLastStartGroup, "the first save needs a group from 1 to 8");
}

/// The lesson on experience needs the first wave's orb, and a level from it.
void CheckTutorialBattle(Report& report) {
  ExpectRows<StaticGuideTask>(report, {"2001", "3001", "4001", "5001"});
  // The task is judged only if it exists; this check does not report its absence.
  if (const auto* task = StaticGuideTask::Find("1001")) {
    CELL(*task, TaskType)
        .Expect(task->TaskType != static_cast<int>(GuideTaskType::FINISH_WAVE), "would be done as the wave begins");
  }
  report.Expect<StaticChapterLevelExp>(StaticChapterLevelExp::GetChapterLevelExp(1) == 1,
                                       "level 1 must cost the tutorial's one orb");
  const Static_Chapter_t* chapter = StaticChapter::Find(BattleManager::kTutorialChapter);
  // Waves is a list split by semicolons: "101;102" gives "101". With no semicolon, find returns
  // npos and substr takes the whole text.
  const auto* wave = chapter ? StaticChapterWave::Find(chapter->Waves.substr(0, chapter->Waves.find(';'))) : nullptr;
  // Without a chapter or a first wave there are no enemies to look at, so the last check is left
  // out.
  if (!wave) return;
  const Cell enemies = CELL(*wave, Enemys);
  enemies.Expect(std::ranges::count(enemies.Pieces(), BattleManager::kGuideEnemyId) == 0, "a straw dummy drops no orb");
}

}  // namespace

// The layouts are read to the end before any row is checked, because a row's number of placings is
// final only then.
void CheckLessons(Report& report) {
  std::map<std::string, int> placings;
  for (const Element& step : PlacedSteps()) {
    CheckPlacedStep(report, step);
    const Static_Guide_t* row = StaticGuide::Find(step.Get("mGuideID"));
    // CheckPlacedStep has already reported a step without a row, and there is nothing to count it
    // under.
    if (!row) continue;
    ++placings[row->GuideID];
    if (IsAmong(kTutorialTriggers, step.Get("mTriggerCommand"))) CheckTutorialGroup(report, row->ID);
  }
  // Looking up a GuideID that no layout used adds it to the map with 0, which is how a row that
  // was never placed reaches CheckRow.
  for (const auto& step : StaticGuide::GetAllDatas()) CheckRow(report, step, placings[step.GuideID]);
  CheckGroups(report);
  CheckTutorialBattle(report);
}
