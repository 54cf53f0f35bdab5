/*
 * Launches the game and follows it up to the first change of scene, including starts with a faulty
 * table or a damaged store. `Launch` is given the scene to enter, while `StartUp` brings the game
 * to the point where it can be entered. Files and `options` are prepared before the launch that is
 * to read them, and a test that provokes a failure names it to `Allow` beforehand.
 */
#include <fstream>

#include "battle/flow/RunningManager.h"
#include "engine/scene/Scenes.h"
#include "model/state/UserModel.h"
#include "services/sdk/StandInSdk.h"
#include "tests/support/GameTest.h"
#include "ui/EngineHelper.h"
#include "ui/overlays/TransitionScene.h"

namespace {

/// A platform that has an exit dialog of its own.
class SdkWithExitDialog : public StandInSdk {
 public:
  explicit SdkWithExitDialog(int& opened) : mOpened(opened) {}
  bool IsSupportExit() override { return true; }
  void OpenExitGame() override { ++mOpened; }

 private:
  // The count lives in the test, because the object itself is given away to
  // `PublisherSdk::Install`. The variable has to outlive the last call of `OpenExitGame`.
  int& mOpened;
};

class StartSceneTest : public GameTest {
 protected:
  static bool IsCovered() { return Node::Find("mCutTranf") != nullptr; }
};

TEST_F(StartSceneTest, ATestSceneIsEnteredAfterTheStartUp) {
  Launch("TestRoom");
  // Though the launch names the test room, the start scene comes first and the room is entered by
  // its button.
  EXPECT_EQ(Scenes::ActiveName(), "StartScene");
  Run("until button enterGame\npress enterGame\nuntil scene TestRoom");
  EXPECT_TRUE(IsCovered());
  Wait(1.4f);
  EXPECT_FALSE(IsCovered());
  Run("expect text 试验场\nexpect no text 进入游戏");
}

TEST_F(StartSceneTest, ANewPlayerHeadsForTheTutorialBattleAndAReturningOneForHome) {
  for (const bool isNew : {true, false}) {
    StartUp();
    if (!isNew) Run("reach 2");
    // Calling the click handler directly lets the destination be read at once, before any scene
    // has loaded.
    Node::Find("Loading")->GetComponent("LoadingComponent")->Call("ButtonClickEvent", "enterGame");
    EXPECT_EQ(RunningManager::Instance->CurScene, isNew ? "BattleScene" : "MainScene");
    EXPECT_EQ(RunningManager::Instance->IsActiveGuide, isNew);
  }
}

TEST_F(StartSceneTest, TheMaskStaysUntilTheNewSceneOpensIt) {
  StartUp();
  bool staleCallbackRan = false;
  bool loaded = false;
  // The change of scene starts before this callback is due and has to drop it, or it would act on
  // a scene that is being left. Three seconds later the new scene is loaded and the mask is still
  // there.
  TransitionScene::Instance->DoMaskOut([&] { staleCallbackRan = true; });
  EngineHelper::LoadSceneAsync("TestRoom", [&] { loaded = true; });
  Wait(3);
  EXPECT_TRUE(loaded && IsCovered() && !staleCallbackRan);
}

TEST_F(StartSceneTest, AFailedSceneChangeGivesTheScreenBack) {
  Allow("Nowhere");
  StartUp();
  EngineHelper::LoadSceneAsync("Nowhere", [] { FAIL(); });
  Wait(1);
  EXPECT_FALSE(IsCovered());
  Run("expect button enterGame");
}

TEST_F(StartSceneTest, TheBackKeyOpensThePlatformsOwnExitDialogWhereThereIsOne) {
  StartUp();
  int opened = 0;
  PublisherSdk::Install(std::make_unique<SdkWithExitDialog>(opened));
  // Two presses have to open the platform's dialog twice, so the first must not leave a state
  // behind that swallows the second.
  Run("back\nwait 0.5\nexpect no text 是否退出游戏\nexpect no quit\nback\nwait 0.1");
  EXPECT_EQ(opened, 2);
}

TEST_F(StartSceneTest, AFaultyTableStopsTheStartUpVisibly) {
  Allow("Tips");
  const TemporaryFolder overrides;
  std::filesystem::create_directory(overrides.Path() / "CSV");
  // The third column is declared `int` but its one row says "many", so the table cannot be read.
  std::ofstream(overrides.Path() / "CSV/Tips.csv") << "-\nId,Text,OpenMod\nstring,string,int\n1,text,many\n";
  // At the front of the roots, the faulty copy is found before the regular table.
  options.resourceRoots.insert(options.resourceRoots.begin(), overrides.Path());
  Launch("StartScene");
  Run("until text 游戏数据有误\nwait 1\nexpect no button enterGame");
  EXPECT_FALSE(UserModel::Instance.Exists());
}

TEST_F(StartSceneTest, AStoreThatCannotBeReadIsToldOfOnceAndTheGameStartsAnew) {
  Allow("the store is damaged");
  StartUp();
  // Some progress is made first, so that the empty guide list further down can only come from a
  // new start.
  Run("reach 2\nquit");
  std::ofstream(options.dataFolder / "store.db") << "this is not a database";
  Launch("StartScene");
  Run("until text 存档损坏 30\nexpect text store.db.damaged-1\nexpect text 游戏将重新开始\npress ok\nexpect button enterGame");
  EXPECT_TRUE(UserModel::Instance->mFinishedGuideGroupList.empty());
  // This start finds the store that was made anew, so the damage must not be told of a second
  // time.
  StartUp();
  Run("expect no text 存档损坏");
}

}  // namespace
