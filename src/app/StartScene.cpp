/*
 * Runs the start-up as one coroutine, StartInit, which moves the loading bar through its stages:
 * world time, preloading, tables, save data and finally the enter button. That button runs
 * EntryGame, which picks the first scene to play. Initialize acts before all this: it sends a
 * launch into another scene through the start scene and leaves the name of a test scene in
 * EnterScene, where EntryGame finds it. A fault in the tables ends the routine before the button
 * appears.
 */
#include "app/StartScene.h"

#include "app/LoadingComponent.h"
#include "battle/flow/RunningManager.h"
#include "data/Constant.h"
#include "data/StaticDataInterface.h"
#include "engine/platform/Application.h"
#include "engine/platform/Store.h"
#include "engine/scene/Scenes.h"
#include "model/state/UserModel.h"
#include "model/time/ReflashDataManager.h"
#include "model/time/WorldTimeManager.h"
#include "services/adverts/AdManager.h"
#include "services/analytics/DataAnalyticsManager.h"
#include "services/platform/PlatformHelper.h"
#include "services/web/NetConfigManager.h"
#include "ui/DialogManager.h"
#include "ui/EngineHelper.h"
#include "ui/ResourceManager.h"
#include "ui/overlays/TransitionScene.h"

namespace {

// Where the bar stands as each stage begins.
constexpr float kProgressOpened = 0.03f;
constexpr float kProgressAskingTime = 0.06f;
constexpr float kProgressPreloading = 0.1f;

/// Lets the screen show one stage before the next one starts.
constexpr float kStagePause = 0.01f;
constexpr int kTutorialChapter = 0;

// The class expected in each folder, by name; PreloadRes looks the names up among the registered
// types.
constexpr std::pair<const char*, const char*> kAssetClassByFolder[] = {{"Data/Skill/", "SkillDataObject"},
                                                                       {"Data/Buff/", "BuffDataObject"},
                                                                       {"Data/Unit/", "UnitDataObject"},
                                                                       {"Data/Prop/", "PropDataObject"}};

/// The loading screen has little to draw, so while it loads its frames need not wait for the screen.
struct Unpaced {
  Unpaced() { Application::SetUnpaced(true); }
  // A copy would switch the pacing back on when it died, while the original still needs it off.
  Unpaced(const Unpaced&) = delete;
  // Being in a destructor, this also runs when the routine is destroyed halfway through the load.
  ~Unpaced() { Application::SetUnpaced(false); }
};

void Report(DataGameInitSetp step) { DataAnalyticsManager::Instance->OnGameInit(step); }

/// A faulty table is shown on the loading screen, since the game cannot go on.
bool LoadTables() {
  // Init returns a description of the fault, or nothing when the tables are good.
  const std::optional<std::string> fault = StaticDataInterface::Init();
  if (!fault) return true;
  Log::Error(*fault);
  LoadingComponent::Instance->SetTip("游戏数据有误，无法启动\n" + *fault);
  return false;
}

/// Once, when the save could not be read. Without a word the tutorial starting again looks as if all were lost.
void TellOfAnUnreadableSave() {
  // Two things can be unreadable: the file of the store, which is named to the player, or the save
  // that UserModel reads. The file comes first, so at most one message is shown.
  if (const auto& kept = Store::DamagedFileKept()) {
    DialogManager::Instance->AddPopDialog(
        fmt::format("存档损坏：存档文件无法读取，已原样保留为 {}，游戏将重新开始。", kept->filename().string()));
  } else if (UserModel::Instance->mIsUnreadableSaveNew) {
    DialogManager::Instance->AddPopDialog("存档损坏：存档无法读取，已另行保留，游戏将重新开始。");
  }
}

void EnterTutorialBattle() {
  RunningManager& run = *RunningManager::Instance;
  // The battle's chapter and type are handed over through RunningManager, not through the load
  // call, so they are set before the scene is asked for.
  run.IsActiveGuide = true;
  run.CurFightChapterID = kTutorialChapter;
  run.CurChapterLevelType = ChapterLevelType::Level;
  DataAnalyticsManager::Instance->LevelEnter(kTutorialChapter);
  EngineHelper::LoadSceneAsync(Constant::BattleScene);
}

}  // namespace

void StartScene::Describe(Schema<StartScene>& s) { s.Field("mResourcesPathList", &StartScene::mResourcesPathList); }

void StartScene::Initialize() {
  // Taken before the Load below changes the active scene. The two spellings are needed because
  // `find` respects case.
  const std::string launched = Scenes::ActiveName();
  const bool isDemo = launched.find("Demo") != std::string::npos || launched.find("demo") != std::string::npos;
  if (launched == Constant::StartScene || isDemo) return;
  Scenes::Load(Constant::StartScene);
  // Instance is set in OnCreate, so this relies on Load having created the start scene by the time
  // it returns.
  if (launched.starts_with("Test")) Instance->EnterScene = launched;
}

void StartScene::OnCreate() {
  Instance = this;
  Scenes::Keep(GetNode());
}

void StartScene::OnStart() {
  LoadingComponent::Instance->Show();
  StartRoutine(StartInit());
}

Routine StartScene::StartInit() {
  const Ref<LoadingComponent> screen = LoadingComponent::Instance;
  screen->SetProgress(kProgressOpened);
  co_await Seconds(kStagePause);

  Report(DataGameInitSetp::Open);
  AdManager::Instance->Init();
  screen->Init();
  co_await Seconds(kStagePause);

  screen->SetProgress(kProgressAskingTime);
  // The time is asked for before WorldTimeManager and ReflashDataManager are initialized, so the
  // routine waits here for the request to end.
  co_await WorldTimeManager::Instance->UpdateWorldTime();
  co_await NextFrame();

  WorldTimeManager::Instance->Init();
  Report(DataGameInitSetp::InitTime);
  screen->SetProgress(kProgressPreloading);
  NetConfigManager::Instance->Init();
  Report(DataGameInitSetp::LoadRes);
  co_await PreloadRes();
  co_await NextFrame();

  // The routine ends here for good: the save is not initialized, the enter button stays hidden and
  // the tip with the fault remains on the screen.
  if (!LoadTables()) co_return;
  Report(DataGameInitSetp::LoadData);
  screen->SetProgress(1);
  co_await NextFrame();

  Report(DataGameInitSetp::LoadSaveData);
  ReflashDataManager::Instance->Init();
  UserModel::Instance->Init();
  RunningManager::Instance->Init();
  screen->LoadFinish(Guard([this] { EntryGame(); }));
  // Reads a flag of UserModel, so it has to follow the Init of that model.
  TellOfAnUnreadableSave();
  PlatformHelper::OnAfterGameInited();
}

Routine StartScene::PreloadRes() {
  ResourceManager::AssetTypes assetTypes;
  for (const auto& [folder, className] : kAssetClassByFolder) {
    // A name that is not registered is passed over without an error, and its folder then gets no
    // entry.
    if (const TypeInfo* type = TypeRegistry::Find(className)) assetTypes.emplace_back(folder, type);
  }
  ResourceManager::Instance->Init(mResourcesPathList, std::move(assetTypes));
  // Spreads the files over the rest of the bar: 50 of 200 give a share of 0.25, and Lerp(0.1, 1,
  // 0.25) puts the bar at 0.325. With no files the share is 1, which also avoids dividing by zero.
  const ResourceManager::Progress showProgress = [](int finished, int total) {
    const float share = total > 0 ? static_cast<float>(finished) / total : 1;
    LoadingComponent::Instance->SetProgress(Lerp(kProgressPreloading, 1.f, share));
  };
  // Lives in the coroutine's frame across the wait below, so the frames stay unpaced for the whole
  // load.
  const Unpaced unpaced;
  co_await ResourceManager::Instance->LoadAllResource("", showProgress);
  Log::Debug("资源加载完成");
}

void StartScene::EntryGame() {
  Report(DataGameInitSetp::EnterMain);
  LoadingComponent::Instance->Hide();
  // A test scene goes before the game's own choice. After that, an empty list of finished guide
  // groups is what marks a new player, so whoever leaves before a group is recorded gets the
  // tutorial battle again.
  if (!EnterScene.empty()) {
    EngineHelper::LoadSceneAsync(EnterScene);
    // A test scene does not open the mask itself.
    TransitionScene::Instance->DoMaskOut();
  } else if (UserModel::Instance->mFinishedGuideGroupList.empty()) {
    EnterTutorialBattle();
  } else {
    EngineHelper::LoadSceneAsync(Constant::MainScene);
  }
}
