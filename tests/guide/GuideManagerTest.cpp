/*
 * Checks when a guide step may begin, which taps it lets through, and how it ends or is dropped.
 * The fixture swaps in a small table of steps and puts up a stage with props; Place then adds a
 * step to the stage's GuideCtrl, tied to a row of the table by its id. The manager takes such
 * steps up as frames pass, so tests wait before they look. Progress is read from the user's group,
 * index and list of finished groups.
 */
#include "guide/GuideManager.h"

#include "app/LoadingComponent.h"
#include "battle/flow/RunningManager.h"
#include "data/tables/GuideTables.h"
#include "engine/scene/Resources.h"
#include "engine/widgets/PointerEvents.h"
#include "guide/GuideCtrl.h"
#include "guide/SoftGuide.h"
#include "tests/support/PlayerTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// ID is the group and Index the place within it. Most rows set a single condition, so that a
// refusal can be traced to one column.
constexpr const char* kTable = R"(-
GuideID,ID,Index,IsBegin,Tip,RequireStage,OpenMod,RequireGuideGroupID,SkipGuideGroupID,SkipStageID,RequireLevel,ReleaseOperation,Remark,RoleIcon
-
first,1,1,FALSE,头一句,0,-1,0,0,0,0,,,
second,1,2,FALSE,第二句,0,-1,0,7,0,0,,,
late,2,2,TRUE,,0,-1,0,0,0,0,,,
level,3,1,FALSE,,0,-1,0,0,0,2000,,,
stage,4,1,FALSE,,2000,-1,0,0,0,0,,,
after,5,1,FALSE,,0,-1,1,0,0,0,,,
treasure,6,1,FALSE,,0,12,0,0,0,0,,,
outgrown,8,1,FALSE,,0,-1,0,0,2001,0,,,
)";

/// A table of its own, and a stage with two buttons that light a lamp.
class GuideManagerTest : public PlayerTest {
 protected:
  GuideManagerTest() {
    StaticGuide::Load(kTable);
    LoadingComponent::Instance->Hide();
    RunningManager::Instance->IsActiveGuide = true;
    mStage = Instantiate(Resources::LoadTemplate("Guide/Stage"), nullptr);
  }

  static GuideManager& Guide() { return *GuideManager::Instance; }
  // A pair of zeros means that no group is under way.
  static std::pair<int, int> Position() { return {User().mGuideGroupID, User().mGuideIndexID}; }

  Node* Prop(const std::string& name) const {
    const std::vector<Node*> props = mStage->Children();
    // The result of the search is used unchecked, so the name must be that of a direct child of
    // the stage.
    return *std::ranges::find(props, name, &Node::name);
  }
  Vec2 Middle(const std::string& name) const { return PointerEvents::ScreenRect(*Prop(name)).Center(); }

  /// A step that wants a tap on the target.
  GuideItem& Place(const std::string& id) {
    // The reference points into mGuideList, which the next Place extends, so a step is set up
    // fully before another is placed.
    GuideItem& step = mStage->GetComponentInChildren<GuideCtrl>()->mGuideList.emplace_back();
    step.mGuideID = id;
    step.mClickImage = Prop("Target");
    return step;
  }

  Ref<Node> mStage;
};

TEST_F(GuideManagerTest, AdmitsAStepByItsRow) {
  const struct {
    const char* id;
    int chapter, wave;
    bool isAdmitted;
  } cases[] = {{"first", 1, 0, true},     {"second", 1, 0, false},  {"late", 1, 0, true},     {"level", 1, 9, false},
               {"level", 2, 0, true},     {"stage", 2, 0, false},   {"stage", 2, 1, true},    {"after", 2, 1, false},
               {"treasure", 2, 1, false}, {"treasure", 2, 2, true}, {"outgrown", 2, 1, true}, {"outgrown", 2, 2, false},
               {"outgrown", 2, 1, false}};
  // The cases share one user, so their order matters. Stages compare as chapter times 1000 plus
  // wave: the row stage requires 2000 and is refused at 2-0, but admitted at 2-1, which is 2001.
  // The row outgrown is admitted at 2001 and skipped at 2002. That skip records its group, so
  // going back to 2-1 no longer admits it.
  for (const auto& [id, chapter, wave, isAdmitted] : cases) {
    User().mChapterId = chapter;
    User().mChapterMonsterWaveIndex = wave;
    EXPECT_EQ(Guide().CheckGuide({.mGuideID = id}), isAdmitted) << id << " at " << chapter << "-" << wave;
  }
  EXPECT_THAT(User().mFinishedGuideGroupList, ElementsAre(8));
}

TEST_F(GuideManagerTest, OnlyTheSpotlightTakesATapAndTheLastStepRecordsTheGroup) {
  Place("first");
  GuideItem& overlaid = Place("second");
  overlaid.mClickImage = Prop("Overlay");
  overlaid.mIsTempArea = true;
  overlaid.mEnablePass = true;
  overlaid.mMaskTouchDelayTime = 1;
  Wait(0.5f);
  // The first step takes a tap on Target alone, so Bystander must not light the lamp.
  Tap(Middle("Bystander"));
  Run("expect step first\nexpect text 头一句\nexpect no text 亮");
  Tap(Middle("Target"));
  Run("expect text 亮");
  EXPECT_EQ(Position(), std::pair(1, 2));

  Prop("Lamp")->SetActive(false);
  // This tap comes before the second step is up and must reach nothing. The same tap afterwards
  // passes through to Bystander and finishes the step as well.
  Tap(Middle("Bystander"));
  Run("expect no text 亮\nuntil step second");
  Tap(Middle("Bystander"));
  Run("expect text 亮\nexpect no guiding");
  EXPECT_FALSE(Prop("Overlay")->IsActive());
  EXPECT_EQ(Position(), std::pair(0, 0));
  // Finishing group 1 also records 7, which the row of the second step names in SkipGuideGroupID.
  EXPECT_THAT(User().mFinishedGuideGroupList, ElementsAre(1, 7));
}

TEST_F(GuideManagerTest, AStepWhoseTargetGoesIsDroppedUnrecorded) {
  // IsBegin lets this step start although it has Index 2 and nothing came before it.
  Place("late");
  Run("until step late\nexpect no button Bystander");
  // The list is cleared first, so that the step cannot be taken up again once its target is gone.
  mStage->GetComponentInChildren<GuideCtrl>()->mGuideList.clear();
  Prop("Target")->Destroy();
  Step(2);
  Run("expect no guiding\nexpect button Bystander");
  EXPECT_THAT(User().mFinishedGuideGroupList, IsEmpty());
}

TEST_F(GuideManagerTest, AStepWhoseSceneGoesFreesThePosition) {
  // Puts the user at the second step directly, without playing the first.
  User().UpdateGuide(1, 2);
  GuideItem& step = Place("second");
  step.mGuideType = GuideType::Dialogue;
  step.mClickImage = nullptr;
  Run("until step second");
  mStage->Destroy();
  Wait(0.5f);
  Run("expect no guiding\nexpect no text 第二句");
  // Nothing may remain over the middle of the screen to swallow taps.
  EXPECT_EQ(PointerEvents::TopHit({540, 960}), nullptr);
  EXPECT_EQ(Position(), std::pair(0, 0));
  EXPECT_THAT(User().mFinishedGuideGroupList, IsEmpty());
}

TEST_F(GuideManagerTest, AStepThatItsStartEventFinishesShowsNothing) {
  GuideItem& step = Place("first");
  step.mFinishedCommand = GuideCommand::FinishChangeRole;
  step.mMaskTouchDelayTime = 5;
  // The command that finishes the step arrives while it is still starting. The delay of 5 is far
  // longer than the wait, so the position moves on only if finishing does not wait for it.
  step.mOnGuideStart.Listen(mStage, [] { Guide().FinishedCommand(GuideCommand::FinishChangeRole); });
  Wait(0.5f);
  EXPECT_EQ(Position(), std::pair(1, 2));
  Run("expect no text 头一句\nexpect button Bystander");
}

TEST_F(GuideManagerTest, ATriggerLivesATenthOfASecondFromItsLatestPosting) {
  const GuideItem step{.mGuideID = "first", .mTriggerCommand = GuideCommand::NotifyTriggerRage};
  EXPECT_FALSE(Guide().CheckGuide(step));
  Guide().TriggerCommand(GuideCommand::NotifyTriggerTry);
  Step(4);
  Guide().TriggerCommand(GuideCommand::NotifyTriggerRage);
  Step(4);
  // Eight frames have passed since the first posting but four since the latest, so the time must
  // run from the latest. Four frames more, and the trigger has lapsed.
  EXPECT_TRUE(Guide().CheckGuide(step));
  Step(4);
  EXPECT_FALSE(Guide().CheckGuide(step));
}

TEST_F(GuideManagerTest, ASoftHintTapsUntilTheNextReleaseOrForcedStep) {
  Node* hint = Guide().GetNode()->FindChild("mGuideUnforceNode");
  Guide().AddUnforceGuide({});
  Step();
  // A hint without a position is reported once and never shown.
  EXPECT_EQ(CountLogged("软引导未设置显示位置"), 1);
  EXPECT_FALSE(hint->IsActive());

  // The hint ends in two ways, each tried on a fresh one: by the release of a tap, or by a forced
  // step that begins.
  for (const bool byForcedStep : {false, true}) {
    Guide().AddUnforceGuide({.mPositionObj = Prop("Bystander")});
    Step(2);
    ASSERT_TRUE(hint->IsActive());
    EXPECT_EQ(Vec2(hint->FindChild("mHand")->Position()), Vec2(Prop("Bystander")->Position()));
    if (byForcedStep) {
      Place("first");
      Run("until step first");
    } else {
      Tap(Middle("Bystander"));
    }
    Step();
    EXPECT_FALSE(hint->IsActive()) << (byForcedStep ? "a forced step" : "a tap");
  }
}

}  // namespace
