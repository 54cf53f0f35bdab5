/*
 * Tests the game's UI services on a running engine: timers, the message bus, dialogs, sound
 * switches and the caches for templates and pictures. The tests concentrate on awkward moments,
 * such as a handler that throws or leaves during a call, or a dialog destroyed while it closes.
 * Much of the work happens in later frames, so a test acts, lets frames pass with Step or Wait,
 * and then checks. Errors that a test provokes on purpose are announced first with Allow.
 */
#include "engine/platform/Store.h"
#include "engine/widgets/Image.h"
#include "tests/support/GameTest.h"
#include "ui/AudioManager.h"
#include "ui/DialogManager.h"
#include "ui/EngineHelper.h"
#include "ui/MessageManager.h"
#include "ui/ResourceManager.h"
#include "ui/overlays/LoadingCricleComponent.h"

namespace {

using testing::ElementsAre;

using Timers = GameTest;

TEST_F(Timers, FireAsOftenAsAskedAndDropTheirOvershoot) {
  // Zero loops fire once, just like one. An exact beat of 0.09 s would fit 11 times into 1.05 s;
  // 10 shows that the time by which a frame overshoots is not carried over.
  const std::pair<int, int> firingsByLoopTimes[] = {{0, 1}, {1, 1}, {3, 3}, {CustomBehaviour::kForever, 10}};
  for (const auto& [loopTimes, expected] : firingsByLoopTimes) {
    int firings = 0;
    auto* owner = Spawn<CustomBehaviour>();
    owner->StartScheduler([&] { ++firings; }, 0.09f, loopTimes);
    Wait(1.05f);
    EXPECT_EQ(firings, expected) << loopTimes;
    owner->GetNode()->Destroy();
  }
}

TEST_F(Timers, FailureSparesTheOthersAndRemovalTakesEffectNextFrame) {
  Allow("Update:broken");
  auto* owner = Spawn<CustomBehaviour>();
  int firings = 0;
  // Runs in the first frame, removes every timer of its owner and then throws. The second timer
  // still fires in that frame, but not afterwards, so the count stops at 1.
  owner->StartSchedulerOnce([&] {
    owner->RemoveAllScheduler();
    throw std::runtime_error("broken");
  }, 0);
  owner->StartScheduler([&] { ++firings; }, 0, CustomBehaviour::kForever);
  Wait(0.5f);
  EXPECT_EQ(firings, 1);
}

struct Listener : IMessageHandler {
  // Registers itself, so a listener takes part in "route" as soon as it exists.
  explicit Listener(Action action) : react(std::move(action)) { MessageManager::Instance->AddListener("route", this); }
  void MessageCallbackHandler(const std::string&, const std::any&) override { react(); }
  Action react;
};

using Bus = GameTest;

TEST_F(Bus, SurvivesHandlersThatThrowLeaveAndJoin) {
  Allow("broken");
  std::string heard;
  std::unique_ptr<Listener> doomed;
  std::unique_ptr<Listener> late;
  // Called first, this handler destroys a listener that is still due, adds another and throws. The
  // destroyed one must not be called, the new one has to wait for a later message, and the rest
  // must still hear this one.
  Listener first([&] {
    doomed.reset();
    late = std::make_unique<Listener>([&] { heard += "late "; });
    throw std::runtime_error("broken");
  });
  doomed = std::make_unique<Listener>([&] { heard += "doomed "; });
  Listener last([&] { heard += "last"; });
  // This is the second registration of the same listener, yet it is heard once: "last", not
  // "lastlast".
  MessageManager::Instance->AddListener("route", &last);
  MessageManager::Instance->EmitMessage("route");
  EXPECT_EQ(heard, "last");
}

class Dialogs : public GameTest {
 protected:
  static constexpr const char* kPanel = "Gallery/KitDialog";
  static constexpr const char* kPage = "Gallery/RosterDialog";

  Dialogs() { Launch("GalleryDemo"); }

  // The Ref turns false once the dialog is destroyed, and is false from the start when the path
  // could not be opened.
  static Ref<BaseDialog> Open(const char* path, Params parameters = {}) {
    DialogManager::Instance->CreateDialog(path, std::move(parameters));
    return DialogManager::Instance->FindDialog(path);
  }
  static bool IsBlocked() { return LoadingCricleComponent::Instance->IsBlocking(); }
};

TEST_F(Dialogs, ClosingBeforeTheFirstFrameStillDestroysAndUnblocks) {
  const auto dialog = Open(kPanel);
  // No frame has passed since Open, so the dialog closes before its first update. Input stays
  // blocked until the closing has run its course.
  dialog->CloseDialog();
  EXPECT_TRUE(IsBlocked());
  Wait(0.4f);
  EXPECT_FALSE(dialog);
  EXPECT_FALSE(IsBlocked());
}

TEST_F(Dialogs, DestructionInMidCloseLiftsTheBlock) {
  const auto dialog = Open(kPanel);
  Wait(0.5f);
  dialog->CloseDialog();
  // The dialog is gone before its closing can finish, so the block must be lifted by the
  // destruction itself.
  dialog->GetNode()->Destroy();
  Step();
  EXPECT_FALSE(IsBlocked());
}

TEST_F(Dialogs, ReopeningAHiddenDialogShowsItInFrontWithTheNewParameters) {
  Allow("dialog exist:");
  const auto dialog = Open(kPanel, {{"id", 1}});
  Open(kPage);
  // Gives the page time to open fully, after which the panel behind it is inactive.
  Wait(1.2f);
  EXPECT_FALSE(dialog->IsActive());
  // Reopening returns the same dialog object, not a second one; it takes over the new parameters
  // and moves to the end of the open list.
  EXPECT_EQ(Open(kPanel, {{"id", 2}}).Get(), dialog.Get());
  EXPECT_TRUE(dialog->IsActive());
  EXPECT_EQ(dialog->GetParameter<int>("id"), 2);
  EXPECT_THAT(DialogManager::Instance->OpenDialogs(), ElementsAre(kPage, kPanel));
}

TEST_F(Dialogs, BadPathsLeaveNothingBehind) {
  Allow("invail dialog res:");
  Allow("not find dialog script:");
  for (const char* path : {"", "Gallery/Nothing", "UI/Overlays/Busy"}) EXPECT_FALSE(Open(path)) << path;
  EXPECT_EQ(DialogManager::Instance->GetNode()->ChildCount(), 0);
}

TEST_F(Dialogs, SoundSwitchesAreStoredAndJunkCountsAsOn) {
  // Junk such as "maybe" counts as on, while "FALSE" is understood in spite of its capitals.
  // Storing the music switch then replaces the junk with "True".
  Store::SetString(AudioManager::SAVE_KEY_GAME_BGM, "maybe");
  Store::SetString(AudioManager::SAVE_KEY_GAME_SOUND, "FALSE");
  AudioManager::Instance->Init();
  EXPECT_TRUE(AudioManager::Instance->GetBgmEnable());
  EXPECT_FALSE(AudioManager::Instance->mSoundEnable);
  AudioManager::Instance->SetMusicVoice();
  EXPECT_EQ(Store::GetString(AudioManager::SAVE_KEY_GAME_BGM), "True");
}

using ResourceCache = GameTest;

TEST_F(ResourceCache, DestroyedTemplateIsLoadedAndCachedAgain) {
  ResourceManager::Instance->LoadTemplate("Gallery/KitDialog.layout")->Destroy();
  // Lets the destruction take effect; the cache must then load the template afresh instead of
  // handing out the destroyed node.
  Step();
  Node* again = ResourceManager::Instance->LoadTemplate("Gallery/KitDialog");
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(ResourceManager::Instance->LoadTemplate("Gallery/KitDialog"), again);
}

TEST_F(ResourceCache, MissingPictureClearsTheOverrideAndSavedPicturesStayInTheDataFolder) {
  auto* image = Spawn<Image>();
  EngineHelper::UpdateSprite("UI/Kit/star", image);
  EXPECT_TRUE(image->overridePicture);
  EngineHelper::UpdateSprite("UI/Kit/comet", image);
  EXPECT_FALSE(image->overridePicture);
  // The path climbs out of the data folder by its second "..", so the load must end in a logged
  // message, without a picture.
  image->StartRoutine(EngineHelper::LoadTexture("/a/../../outside", image));
  Wait(0.1f);
  EXPECT_EQ(CountLogged("未找到图片:UI/Kit/comet"), 1);
  EXPECT_EQ(CountLogged("cannot read the picture"), 1);
}

}  // namespace
