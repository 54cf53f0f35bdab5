// The lessons of the courtyard's features, met as the chapters are won, neither collide nor strand the player.

#include <random>

#include "battle/flow/RunningManager.h"
#include "data/Constant.h"
#include "data/tables/GuideTables.h"
#include "guide/GuideManager.h"
#include "model/api/ChapterApi.h"
#include "tests/support/PlayerTest.h"
#include "tools/drive/GuideFollower.h"
#include "tools/drive/ScreenReader.h"
#include "ui/DialogManager.h"
#include "ui/EngineHelper.h"

namespace {

/// The groups of the features are numbered within this range.
constexpr int kFirstFeatureGroup = 30;
constexpr int kLastFeatureGroup = 999;
/// Winning this chapter opens the last feature that has a lesson.
constexpr int kLastOpeningChapter = 6;
/// Longer than any gap within a lesson.
constexpr float kQuietSeconds = 8;
constexpr int kMostActionsPerStep = 100;

class FeatureLessonsTest : public PlayerTest {
 protected:
  FeatureLessonsTest() {
    Run("reach 1\npress enterGame\nuntil button LevelBtn");
    std::erase_if(User().mFinishedGuideGroupList, IsFeatureGroup);
    // The tower would otherwise ask for a name first.
    User().mNickName = "橘子";
  }

  static bool IsFeatureGroup(int group) { return group >= kFirstFeatureGroup && group <= kLastFeatureGroup; }
  static bool IsGuiding() { return GuideManager::Instance->IsGuiding(); }

  static std::vector<std::string> StepsNotLearned() {
    std::vector<std::string> steps;
    for (const Static_Guide_t& row : StaticGuide::GetAllDatas()) {
      if (std::ranges::count(User().mFinishedGuideGroupList, row.ID) == 0) steps.push_back(row.GuideID);
    }
    return steps;
  }

  /// Leaves the state as a won battle does.
  static void WinChapter() {
    constexpr int kPastEveryWave = 99;
    ApiHelper::EntryGamelevel(User().mChapterId);
    ApiHelper::ExitGameLevel(kPastEveryWave, 0);
    RunningManager::Instance->PassLevel = true;
    RunningManager::Instance->IsOpenFiveStar = true;
  }

  void ComeHome() {
    DialogManager::Instance->DestroyAllDialog();
    EngineHelper::LoadSceneAsync(Constant::MainScene);
    Wait(0.5f);
  }

  /// Meanwhile it accepts the rewards and the cats that arrive.
  bool AwaitStep() {
    if (WaitUntil(IsGuiding, kQuietSeconds)) return true;
    for (const char* label : {"收下", "欢迎回家"}) {
      const auto accept = ScreenReader::FindButton(label);
      if (!accept || !accept->tapPoint) continue;
      Tap(*accept->tapPoint);
      return AwaitStep();
    }
    return false;
  }

  /// Follows every lesson that comes by itself, and tells whether there was one.
  bool Learn() {
    bool hasLearned = false;
    while (AwaitStep()) {
      const std::string step = GuideFollower::CurrentStep();
      mMeddle();
      for (int action = 0; GuideFollower::CurrentStep() == step; ++action) {
        if (action == kMostActionsPerStep) throw std::runtime_error("stranded at the step " + step);
        GuideFollower(*this).Act();
      }
      hasLearned = true;
    }
    EXPECT_EQ(User().mGuideGroupID, 0) << "the lesson broke off before its step " << User().mGuideIndexID;
    return hasLearned;
  }

  /// Comes home again and again, until the courtyard has nothing more to teach.
  void LearnAllAtHome() {
    ComeHome();
    Learn();
    do {
      ComeHome();
    } while (Learn() && !HasFailure());
  }

  /// These teach only those who walk in, with something to spend.
  void VisitThePlacesThatDoNotCall() {
    Run("give NeiGongTalentPoint 5\ngive RecastingHammer 5");
    const std::vector<std::string> ways[] = {
        {"inborn"}, {"EndlessTowerBtn"}, {"EquipmentBtn"}, {"EquipmentBtn", "Worn1", "Recasting"}};
    for (const auto& way : ways) {
      ComeHome();
      Run("settle");
      for (const std::string& button : way) {
        Wait(1);
        Press(button);
      }
      Learn();
    }
  }

  /// Runs as each step begins.
  Action mMeddle = [] {};
};

TEST_F(FeatureLessonsTest, OneChapterAtATime) {
  while (User().mChapterId <= kLastOpeningChapter) {
    WinChapter();
    LearnAllAtHome();
  }
  VisitThePlacesThatDoNotCall();
  EXPECT_THAT(StepsNotLearned(), testing::IsEmpty());
}

TEST_F(FeatureLessonsTest, AllAtOnce) {
  while (User().mChapterId <= kLastOpeningChapter) WinChapter();
  LearnAllAtHome();
  VisitThePlacesThatDoNotCall();
  // By now the player has outgrown the lessons on quests.
  EXPECT_THAT(StepsNotLearned(), testing::Each(testing::StartsWith("Quest")));
}

TEST_F(FeatureLessonsTest, WithImpatientTapsOnWhateverCanBeReached) {
  constexpr int kTapsPerStep = 12;
  std::mt19937 random(options.seed);
  mMeddle = [&] {
    for (int tap = 0; tap < kTapsPerStep && (IsGuiding() || User().mGuideGroupID != 0); ++tap) {
      auto buttons = ScreenReader::Buttons();
      std::erase_if(buttons, [](const auto& button) { return !button.tapPoint; });
      if (!buttons.empty()) Tap(*buttons[random() % buttons.size()].tapPoint);
      Step(random() % kTapsPerStep);
    }
  };
  while (User().mChapterId <= kLastOpeningChapter) {
    WinChapter();
    LearnAllAtHome();
  }
  VisitThePlacesThatDoNotCall();
}

TEST_F(FeatureLessonsTest, AStepThatPointsAtABuildingOutlastsADialogOverIt) {
  Run("reach 6\nunlearn 72\nuntil step PassOpen");
  DialogManager::Instance->CreateDialog(Constant::SignInDialog);
  Run("wait 1\npress Close\nwait 1\nexpect step PassOpen\nexpect no button RoleBtn");
}

}  // namespace
